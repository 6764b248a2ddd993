#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the programs with debug information (RelWithDebInfo, as Debian's -g builds them) in two
# folders and checks that each program has the same build id in both and holds neither folder's
# path nor the source folder's: the path maps (suite_target) and moc's include paths
# (CMAKE_AUTOMOC_PATH_PREFIX) keep the folders out of the debug information, which an optimised
# build without it cannot show. Only the programs are built, without the tests.
# Usage: same_build_ids.sh <build folder> <second build folder> [parallel jobs]
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: same_build_ids.sh <build folder> <second build folder> [jobs]" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/program_list.sh"
jobs=${3:-$(nproc)}
folders=()
for folder in "$1" "$2"; do
  cmake -S "$root" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_TESTS=OFF \
    -DSUITE_BENCHMARKS=OFF >/dev/null
  mapfile -t programs < <(program_names "$folder")
  if ! cmake --build "$folder" -j"$jobs" --target "${programs[@]}" >"$folder/same_build_ids.log" 2>&1; then
    cat "$folder/same_build_ids.log"
    echo "FAIL: the programs do not build in $folder"
    exit 1
  fi
  folders+=("$(cd "$folder" && pwd)")
done

build_id() {  # binary
  readelf -n "$1" | sed -n 's/^ *Build ID: *//p'
}

failures=0
for name in "${programs[@]}"; do
  first=$(program_file "${folders[0]}" "$name")
  second=$(program_file "${folders[1]}" "$name")
  if ! readelf -S "$first" | grep -q '\.debug_info'; then
    echo "FAIL: $name has no debug information: nothing to compare"
    failures=$((failures + 1))
    continue
  fi
  for path in "$root" "${folders[@]}"; do
    for binary in "$first" "$second"; do
      if grep -q -a -F "$path" "$binary"; then
        echo "FAIL: $binary holds the path $path"
        failures=$((failures + 1))
      fi
    done
  done
  if [ "$(build_id "$first")" != "$(build_id "$second")" ]; then
    echo "FAIL: $name has build id $(build_id "$first") in ${folders[0]}, $(build_id "$second") in ${folders[1]}"
    failures=$((failures + 1))
  else
    echo "same build id: $(build_id "$first")  $name"
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "Both builds with debug information give the same build ids and hold no build path."
