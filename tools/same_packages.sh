#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Packs two builds of one commit and configuration, made in two folders at two times, and checks
# that they give the same Debian packages byte for byte. The second is packed under another umask
# and time zone, as a rebuild elsewhere may be. On a difference it shows what differs: with
# diffoscope where it is installed, else the outer archive's member headers, the listings of the
# members that differ and the files in them that differ.
# Usage: same_packages.sh <build folder> <second build folder>
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: same_packages.sh <build folder> <second build folder>" >&2; exit 2; }
first=$1
second=$2
out=$(cd "$second" && pwd)/same_packages
rm -rf "$out"
mkdir -p "$out"

pack() {  # build folder, output folder
  if ! (cd "$1" && cpack -G DEB -B "$2" >"$2.log" 2>&1); then
    cat "$2.log"
    echo "FAIL: cpack in $1"
    exit 1
  fi
}

pack "$first" "$out/first"
(umask 0002; export TZ=XYZ-14; pack "$second" "$out/second")

# The header of each member of a .deb's outer ar archive as stored (name, time, owner, group,
# mode, size), to the second.
ar_headers() {  # .deb
  local offset=8 size header length
  size=$(stat -c %s "$1")
  while [ "$offset" -lt "$size" ]; do
    header=$(tail -c +$((offset + 1)) "$1" | head -c 58)
    echo "$header"
    length=${header:48:10}
    length=${length// /}
    offset=$((offset + 60 + length + length % 2))
  done
}

# What differs: the outer archive's member headers, then each member that differs, unpacked and
# compared down to the files of data.tar.
show_difference() {  # first .deb, second .deb
  if command -v diffoscope >/dev/null; then
    diffoscope --text - "$1" "$2" || true
    return
  fi
  echo "-- member headers, first and second:"
  diff <(ar_headers "$1") <(ar_headers "$2") || true
  local work=$out/unpacked member
  rm -rf "$work"
  mkdir -p "$work/first" "$work/second"
  (cd "$work/first" && ar x "$1") && (cd "$work/second" && ar x "$2")
  for member in $(ar t "$1"); do
    cmp -s "$work/first/$member" "$work/second/$member" && continue
    echo "-- $member differs"
    case $member in
      *.tar*)
        diff <(tar tvf "$work/first/$member" --full-time) \
             <(tar tvf "$work/second/$member" --full-time) || true
        mkdir -p "$work/first/${member%%.*}" "$work/second/${member%%.*}"
        tar xf "$work/first/$member" -C "$work/first/${member%%.*}"
        tar xf "$work/second/$member" -C "$work/second/${member%%.*}"
        diff -r "$work/first/${member%%.*}" "$work/second/${member%%.*}" || true
        ;;
    esac
  done
  rm -rf "$work"
}

package_names() {  # folder
  (shopt -s nullglob; cd "$1" && for deb in *.deb; do echo "$deb"; done)
}
first_debs=$(package_names "$out/first")
second_debs=$(package_names "$out/second")
[ -n "$first_debs" ] || { echo "FAIL: no packages from $first"; exit 1; }
if [ "$first_debs" != "$second_debs" ]; then
  echo "FAIL: the two builds give different packages:"
  diff <(echo "$first_debs") <(echo "$second_debs") || true
  exit 1
fi

failures=0
for deb in $first_debs; do
  a=$out/first/$deb
  b=$out/second/$deb
  if cmp -s "$a" "$b"; then
    echo "same: $(sha256sum "$a" | cut -d' ' -f1)  $deb"
  else
    echo "FAIL: $deb differs between $first and $second"
    sha256sum "$a" "$b"
    show_difference "$a" "$b"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "Both builds give the same packages."
