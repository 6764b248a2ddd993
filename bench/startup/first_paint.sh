#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up cost to the first painted window, for each program against the floor window
# (floor_window.cpp): instructions from exec to the first paint, counted by callgrind, and the
# peak resident memory (VmHWM) at that moment, each also as a ratio to the floor's. The runs take
# place on a virtual X display of their own, in a fixed environment with Danish regional settings.
# Instructions are counted twice per program; the spread between the two counts is printed.
# Usage: bench/startup/first_paint.sh [build folder]   (from the source tree's root or anywhere)
# The callgrind files stay in <build>/bench/startup/callgrind/ for callgrind_annotate.
set -euo pipefail
build=$(realpath "${1:-build/release}")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/program_list.sh"
. "$here/../../tools/preload_path.sh"

# The floor first, then the programs the build lists.
names=(floor)
declare -A path=([floor]=$build/bench/startup/startup_floor)
while read -r name; do
  names+=("$name")
  path[$name]=$(program_file "$build" "$name")
done < <(program_names "$build")
[ ${#names[@]} -gt 1 ] || exit 1
preload=$build/bench/startup/libquit_after_first_paint.so

missing=()
for n in "${names[@]}"; do [ -x "${path[$n]}" ] || missing+=("${path[$n]}"); done
[ -f "$preload" ] || missing+=("$preload")
for tool in valgrind Xvfb xdpyinfo; do command -v "$tool" >/dev/null || missing+=("$tool"); done
# Debian's valgrind is a script that adds a library path and changes the C++ allocator's
# behaviour for the program; its valgrind.bin is valgrind itself.
valgrind=$(command -v valgrind.bin || command -v valgrind || true)
if [ ${#missing[@]} -gt 0 ]; then
  echo "first_paint.sh: missing: ${missing[*]}" >&2
  exit 1
fi

. "$here/../../tools/virtual_display.sh"
open_virtual_display 1280x1024x24
out=$build/bench/startup/callgrind
rm -rf "$out"
mkdir -p "$out"
runtime_dir=$(mktemp -d /tmp/first_paint.XXXXXX)
rss_file=$(mktemp)
trap 'close_virtual_display; rm -rf "$runtime_dir" "$rss_file"' EXIT
preload=$(preload_path "$preload" "$runtime_dir")

# The same environment for every run, whatever the caller's: the regional settings the tests use,
# no session bus, no settings of the caller's desktop.
fixed_env=(env -i HOME="$HOME" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LC_ALL=da_DK.UTF-8
           XDG_RUNTIME_DIR="$runtime_dir")

# Instructions of one run; the file is named after the process id, which exec keeps, so a
# process that the program forks (Qt's attempt to start a session bus) writes a file of its own.
count_instructions() {  # name, run number
  local file=$out/$1.$2 pid
  "${fixed_env[@]}" "$valgrind" --tool=callgrind --trace-children=yes \
    --toggle-collect=first_paint_reached --collect-atstart=yes \
    --callgrind-out-file="$out/raw.%p" \
    /usr/bin/env LD_PRELOAD="$preload" "${path[$1]}" >/dev/null 2>&1 &
  pid=$!
  wait "$pid"
  mv "$out/raw.$pid" "$file"
  rm -f "$out"/raw.*
  sed -n 's/^totals: *//p' "$file"
}

# Peak resident memory at the first paint in kB: the median of five runs.
peak_rss() {  # name
  : >"$rss_file"
  for _ in 1 2 3 4 5; do
    "${fixed_env[@]}" FIRST_PAINT_REPORT="$rss_file" LD_PRELOAD="$preload" \
      "${path[$1]}" >/dev/null 2>&1
  done
  sort -n "$rss_file" | sed -n 3p
}

# One run of each first, untimed: caches on disk (fontconfig's) are made now if ever.
for n in "${names[@]}"; do
  "${fixed_env[@]}" LD_PRELOAD="$preload" "${path[$n]}" >/dev/null 2>&1
done

echo "== start-up to first paint: instructions (callgrind) and peak RSS, Xvfb, LC_ALL=da_DK.UTF-8"
printf '%-9s %14s %14s %8s %8s %10s %8s\n' program "instructions" "second run" spread "/ floor" \
  "RSS (kB)" "/ floor"
floor_instructions=
floor_rss=
for n in "${names[@]}"; do
  first=$(count_instructions "$n" 1)
  second=$(count_instructions "$n" 2)
  rss=$(peak_rss "$n")
  [ -n "$floor_instructions" ] || { floor_instructions=$(((first + second) / 2)); floor_rss=$rss; }
  awk -v n="$n" -v a="$first" -v b="$second" -v f="$floor_instructions" -v r="$rss" \
      -v fr="$floor_rss" 'BEGIN {
    spread = (a > b ? a - b : b - a) / (a < b ? a : b) * 100
    printf "%-9s %14d %14d %7.2f%% %8.3f %10d %8.3f\n", n, a, b, spread, (a + b) / 2 / f, r, r / fr
  }'
done
echo "(ratio: the mean of the two counts over the floor's; callgrind files in $out)"
