# SPDX-License-Identifier: MIT
# Sourced by the scripts that start the programs: the programs of a build folder, read from the
# list its configuration writes (cmake/SuiteProgramList.cmake), so that no script names them.
#   program_names BUILD                 every program's name ("Kronvala"), one a line
#   program_file BUILD NAME             the program file in the build folder
#   program_installed_name BUILD NAME   the file name it is installed as ("kronvala")
# Each fails, saying why, when the folder is not configured; the last two when the name is unknown.

program_list() {  # build folder
  if [ ! -f "$1/suite_programs.tsv" ]; then
    echo "no $1/suite_programs.tsv: configure the build folder first" >&2
    return 1
  fi
  echo "$1/suite_programs.tsv"
}

program_field() {  # build folder, name, column
  local list
  list=$(program_list "$1") || return 1
  awk -F'\t' -v name="$2" -v column="$3" \
    '$1 == name { print $column; found = 1 } END { exit !found }' "$list"
}

program_names() {  # build folder
  local list
  list=$(program_list "$1") || return 1
  cut -f1 "$list"
}

program_file() {  # build folder, name
  program_field "$1" "$2" 2
}

program_installed_name() {  # build folder, name
  program_field "$1" "$2" 3
}
