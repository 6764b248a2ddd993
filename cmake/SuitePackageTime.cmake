# SPDX-License-Identifier: MIT
# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE). CPack's DEB generator stamps every
# file, the archives and their members with SOURCE_DATE_EPOCH; this sets it to the time of the last
# commit, so that one commit packs to the same bytes wherever and whenever it is built. Without its
# git checkout (a source tarball, or no git installed) the time is that of the change log's entry,
# as Debian's own package builds take it. A SOURCE_DATE_EPOCH set by the caller is kept.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()

# Only the source folder's own repository: a tarball unpacked inside another checkout must not
# take that checkout's time.
execute_process(COMMAND git -C "${CPACK_SUITE_SOURCE_DIR}" rev-parse --show-toplevel
                OUTPUT_VARIABLE top RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET)
file(REAL_PATH "${CPACK_SUITE_SOURCE_DIR}" source)
if(NOT failed)
  file(REAL_PATH "${top}" top)
endif()
if(NOT failed AND top STREQUAL source)
  execute_process(COMMAND git -C "${CPACK_SUITE_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE epoch RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET)
  if(NOT failed AND epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    return()
  endif()
endif()

# The entry's trailer line: " -- <maintainer>  Mon, 14 Dec 2026 12:00:00 +0000" (two blanks before
# the date). An empty date would give today's midnight, so none is no date.
file(STRINGS "${CPACK_SUITE_CHANGELOG}" trailer REGEX "^ -- .+  [^ ].*$" LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .+  ([^ ].*)$" "\\1" date "${trailer}")
set(failed 1)
if(date)
  execute_process(COMMAND date -u -d "${date}" +%s OUTPUT_VARIABLE epoch RESULT_VARIABLE failed
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(failed OR NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No time for the packages: no git checkout in ${CPACK_SUITE_SOURCE_DIR}, and "
                      "no date in ${CPACK_SUITE_CHANGELOG}; set SOURCE_DATE_EPOCH")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
