# SPDX-License-Identifier: MIT
# The suite on a desktop: each program installs under GNUInstallDirs with a lower-case file name,
# a desktop entry, AppStream metainfo, its icon as SVG and as PNGs, and the licence and change log
# that a Debian package carries. Everything of one program goes to the install component named
# after it, so that each program can be packaged on its own.
include(GNUInstallDirs)
# The folders an install makes are open to read, whatever the umask of the one who installs or
# packs (CPack takes the same modes).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

find_program(SUITE_RSVG_CONVERT rsvg-convert REQUIRED)  # Debian: librsvg2-bin
find_program(SUITE_GZIP gzip REQUIRED)

# The sizes that desktops look up in the hicolor theme besides the scalable icon.
set(SUITE_ICON_SIZES 16 22 24 32 48 64 128 256)

# The host of the maker's home page: "https://www.zelmora.example/" gives "www.zelmora.example".
function(suite_home_host out address)
  string(REGEX REPLACE "^[A-Za-z]+://" "" host "${address}")
  string(REGEX REPLACE "[/:?#].*$" "" host "${host}")
  string(TOLOWER "${host}" host)
  set(${out} "${host}" PARENT_SCOPE)
endfunction()

# The reverse-DNS prefix of the programs' desktop and AppStream ids, from the maker's home page:
# "www.zelmora.example" gives "example.zelmora". AppStream allows letters, digits and "_" in each
# part, and no digit in front.
function(suite_reverse_dns out address)
  suite_home_host(host "${address}")
  string(REGEX REPLACE "^www\\." "" host "${host}")
  string(REPLACE "-" "_" host "${host}")
  string(REPLACE "." ";" labels "${host}")
  list(REVERSE labels)
  list(JOIN labels "." reversed)
  if(NOT reversed MATCHES "^[a-z_][a-z0-9_]*(\\.[a-z_][a-z0-9_]*)+$")
    message(FATAL_ERROR
            "SUITE_HOME_PAGE \"${address}\" gives no reverse-DNS id (got \"${reversed}\")")
  endif()
  set(${out} "${reversed}" PARENT_SCOPE)
endfunction()

# The maker's name, from the rights notice: "(c) 2026 Zelmora" gives "Zelmora".
function(suite_maker out)
  string(REGEX REPLACE "^\\([cC]\\) *" "" maker "${SUITE_RIGHTS_NOTICE}")
  string(REGEX REPLACE "^[0-9][0-9, -]* +" "" maker "${maker}")
  set(${out} "${maker}" PARENT_SCOPE)
endfunction()

# Who answers for the packages: the maker at its home page's domain.
function(suite_package_contact out)
  suite_home_host(host "${SUITE_HOME_PAGE}")
  string(REGEX REPLACE "^www\\." "" host "${host}")
  suite_maker(maker)
  set(${out} "${maker} <packages@${host}>" PARENT_SCOPE)
endfunction()

# The project's MIT licence as the paragraph of a machine-readable Debian copyright file (each line
# indented, blank lines as " ."), and the holder from the rights notice ("(c) 2026 Zelmora").
function(suite_debian_licence text_out holder_out)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
  string(REGEX REPLACE "^.*(Permission is hereby granted)" "\\1" licence "${licence}")
  string(STRIP "${licence}" licence)
  string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
  string(REGEX REPLACE "\n" "\n " licence "${licence}")
  set(${text_out} " ${licence}" PARENT_SCOPE)
  string(REGEX REPLACE "^\\([cC]\\) *" "" holder "${SUITE_RIGHTS_NOTICE}")
  set(${holder_out} "${holder}" PARENT_SCOPE)
endfunction()

# Installs a program for the desktop, e.g.
#   suite_desktop_program(Kronvala INSTALL_NAME kronvala
#                         SUMMARY "..." DESCRIPTION "...")
# The templates <install name>.desktop.in and <install name>.metainfo.xml.in and the window's keys
# <install name>.keys.man beside the caller, and
# the shared copyright.in, changelog.in and program.1.in, are filled at configure time (@APP_ID@,
# @INSTALL_NAME@, @HOME_URL@, @MAKER@, ...). SUMMARY and DESCRIPTION are the
# Debian package's synopsis and extended description (paragraphs separated by "\n\n", lines of at
# most 80 characters); the manual page says the same.
function(suite_desktop_program target)
  cmake_parse_arguments(ARG "" "INSTALL_NAME;SUMMARY;DESCRIPTION" "" ${ARGN})
  get_target_property(icon ${target} SUITE_ICON)  # the SVG suite_program was given
  suite_reverse_dns(prefix "${SUITE_HOME_PAGE}")
  suite_home_host(host "${SUITE_HOME_PAGE}")
  set(APP_ID "${prefix}.${target}")
  set(INSTALL_NAME "${ARG_INSTALL_NAME}")
  set(HOME_URL "https://${host}/")
  set(PROGRAM "${target}")
  suite_maker(MAKER)
  suite_package_contact(SUITE_PACKAGE_CONTACT)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(component COMPONENT ${target})

  configure_file(${INSTALL_NAME}.desktop.in ${out}/${APP_ID}.desktop @ONLY)
  configure_file(${INSTALL_NAME}.metainfo.xml.in ${out}/${APP_ID}.metainfo.xml @ONLY)
  suite_debian_licence(LICENSE_TEXT COPYRIGHT_HOLDER)
  configure_file(copyright.in ${out}/copyright @ONLY)
  configure_file(changelog.in ${out}/changelog @ONLY)
  string(TOUPPER "${INSTALL_NAME}" MAN_NAME)
  set(SUMMARY "${ARG_SUMMARY}")
  string(REPLACE "\n\n" "\n.PP\n" MAN_DESCRIPTION "${ARG_DESCRIPTION}")
  # The window's keys, field by field, in roff: <install name>.keys.man beside the caller.
  set(keys ${CMAKE_CURRENT_SOURCE_DIR}/${INSTALL_NAME}.keys.man)
  file(READ ${keys} MAN_KEYBOARD)
  string(STRIP "${MAN_KEYBOARD}" MAN_KEYBOARD)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${keys})
  configure_file(program.1.in ${out}/${INSTALL_NAME}.1 @ONLY)

  # Made at build time, so that they always follow the SVG.
  set(made)
  foreach(size IN LISTS SUITE_ICON_SIZES)
    set(png ${out}/icons/${size}x${size}/${APP_ID}.png)
    file(MAKE_DIRECTORY ${out}/icons/${size}x${size})
    add_custom_command(OUTPUT ${png}
                       COMMAND ${SUITE_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon}
                       DEPENDS ${icon} VERBATIM)
    list(APPEND made ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            ${component})
  endforeach()
  # Debian's change logs and manual pages are compressed without a time stamp, so that builds
  # repeat exactly.
  foreach(plain ${out}/changelog ${out}/${INSTALL_NAME}.1)
    add_custom_command(OUTPUT ${plain}.gz COMMAND ${SUITE_GZIP} -9nkf ${plain}
                       DEPENDS ${plain} VERBATIM)
    list(APPEND made ${plain}.gz)
  endforeach()
  add_custom_target(${target}_desktop_files ALL DEPENDS ${made})
  add_dependencies(${target} ${target}_desktop_files)

  # Lower case, as programs are named on the command line; the build tree keeps the program's name.
  install(PROGRAMS $<TARGET_FILE:${target}> DESTINATION ${CMAKE_INSTALL_BINDIR}
          RENAME ${INSTALL_NAME} ${component})
  # install(PROGRAMS) has no --strip of its own; this does what install(TARGETS) would, and drops
  # the compiler's notes as Debian's own packages do.
  set(installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${INSTALL_NAME}")
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                      \"${installed}\")
    endif()" ${component})
  install(FILES ${out}/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          ${component})
  install(FILES ${out}/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          ${component})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${APP_ID}.svg ${component})
  install(FILES ${out}/${INSTALL_NAME}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 ${component})
  install(FILES ${out}/copyright ${out}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${INSTALL_NAME} ${component})

  # The program's identity in code (its ProgramInfo) takes the same name, summary and desktop id:
  # the summary opens its --help, the id ties its windows to the desktop entry.
  get_target_property(window_library ${target} SUITE_WINDOW_LIBRARY)
  target_compile_definitions(${window_library} PRIVATE "SUITE_PROGRAM_NAME=\"${target}\""
                             "SUITE_PROGRAM_SUMMARY=\"${ARG_SUMMARY}\"" "SUITE_DESKTOP_ID=\"${APP_ID}\"")

  set_property(GLOBAL APPEND PROPERTY SUITE_DESKTOP_PROGRAMS ${target})
  set_property(GLOBAL PROPERTY SUITE_INSTALL_NAME_${target} ${INSTALL_NAME})
  set_property(GLOBAL PROPERTY SUITE_SUMMARY_${target} "${ARG_SUMMARY}")
  set_property(GLOBAL PROPERTY SUITE_DESCRIPTION_${target} "${ARG_DESCRIPTION}")
endfunction()
