#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A SOURCE_DATE_EPOCH the caller sets is the time of everything in the packages: each member of
# the outer archive and each file and folder in the control and data archives carries it, not
# the commit's time the build uses when none is set.
# Usage: caller_epoch.sh <build folder> <scratch folder>
set -euo pipefail
build=$1
scratch=$2
epoch=1700000000  # 2023-11-14 22:13:20 UTC, long before any commit of the suite
rm -rf "$scratch"
mkdir -p "$scratch"
if ! (cd "$build" && SOURCE_DATE_EPOCH=$epoch cpack -G DEB -B "$scratch/debs" \
        >"$scratch/cpack.log" 2>&1); then
  cat "$scratch/cpack.log"
  echo "FAIL: cpack"
  exit 1
fi

# Every time in one .deb, one line each: "<seconds> <where>".
times_in() {  # .deb
  local deb=$1 offset=8 size header length member
  size=$(stat -c %s "$deb")
  # The outer ar archive's member headers: name (16 bytes), then the time (12).
  while [ "$offset" -lt "$size" ]; do
    header=$(tail -c +$((offset + 1)) "$deb" | head -c 58)
    member=${header:0:16}
    echo "${header:16:12} member ${member%% *}" | tr -s ' '
    length=${header:48:10}
    length=${length// /}
    offset=$((offset + 60 + length + length % 2))
  done
  for member in $(ar t "$deb"); do
    case $member in
      *.tar*) ar p "$deb" "$member" >"$scratch/$member"
              tar -t -v --full-time -f "$scratch/$member" |
                while read -r _ _ _ day time name; do
                  echo "$(TZ=UTC date -d "$day $time UTC" +%s) $member $name"
                done ;;
    esac
  done
}

shopt -s nullglob
debs=("$scratch"/debs/*.deb)
[ ${#debs[@]} -gt 0 ] || { echo "FAIL: no packages from $build"; exit 1; }
failures=0
for deb in "${debs[@]}"; do
  others=$(times_in "$deb" | grep -v "^$epoch " || true)
  count=$(times_in "$deb" | wc -l)
  if [ -n "$others" ]; then
    echo "FAIL: $(basename "$deb"): times other than $epoch (SOURCE_DATE_EPOCH):"
    echo "$others" | head -n 20
    failures=$((failures + 1))
  else
    echo "$(basename "$deb"): all $count times are $epoch"
  fi
done
[ "$failures" -eq 0 ]
