# SPDX-License-Identifier: MIT
# The programs as the scripts see them (run, the benchmarks, the screenshot scripts, the package
# check), written into the build folder from what the programs were declared with, so that no
# script keeps a list of its own: <build>/suite_programs.tsv, one program a line, tab-separated:
#   name (the target, "Kronvala")   program file in this build   installed file name ("kronvala")
# Tabs, because a build folder may have blanks in its path.
get_property(suite_programs GLOBAL PROPERTY SUITE_DESKTOP_PROGRAMS)
set(suite_program_lines "")
foreach(program IN LISTS suite_programs)
  get_property(install_name GLOBAL PROPERTY SUITE_INSTALL_NAME_${program})
  string(APPEND suite_program_lines "${program}\t$<TARGET_FILE:${program}>\t${install_name}\n")
endforeach()
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/suite_programs.tsv CONTENT "${suite_program_lines}")
