# SPDX-License-Identifier: MIT
# Run by cpack after it has made the packages (CPACK_POST_BUILD_SCRIPTS). CPack gives the three
# members of a .deb's outer ar archive (debian-binary, control.tar.gz, data.tar.*) the modes of the
# files it wrote them from, which follow the umask of whoever packs; dpkg-deb writes 0644 for each.
# This writes that mode into each member's header in place, so that the bytes do not depend on
# the umask. A header is 60 characters: name 16, time 12, owner 6, group 6, mode 8, size 10, "`\n";
# each member's data follows it, padded to an even length.
set(mode_file "${CPACK_TOPLEVEL_DIRECTORY}/ar_member_mode")
file(WRITE "${mode_file}" "100644  ")
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE "${deb}" size)
  file(READ "${deb}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${deb} is no ar archive")
  endif()
  set(offset 8)
  while(offset LESS size)
    file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 length)
    string(STRIP "${length}" length)
    if(NOT length MATCHES "^[0-9]+$" OR NOT header MATCHES "`\n$")
      message(FATAL_ERROR "${deb}: no ar member header at ${offset}")
    endif()
    math(EXPR mode_at "${offset} + 40")
    execute_process(COMMAND dd "if=${mode_file}" "of=${deb}" bs=1 seek=${mode_at} conv=notrunc
                            status=none RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${deb}: cannot write the mode of the member at ${offset}")
    endif()
    math(EXPR offset "${offset} + 60 + ${length} + ${length} % 2")
  endwhile()
endforeach()
file(REMOVE "${mode_file}")
