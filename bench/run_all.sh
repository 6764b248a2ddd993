#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every benchmark of a build folder, then times the programs' start-up against the floor
# window and an empty Qt window, and counts their instructions to the first paint against the
# floor's (bench/startup/first_paint.sh, on Xvfb under callgrind). Window benchmarks run
# offscreen; the timed start-up runs on Xvfb when it is installed.
# Every benchmark and program below must have been built: a missing one stops the run before
# anything is measured, rather than leaving a hole in the figures.
set -euo pipefail
build=${1:-build/release}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tools/program_list.sh"
. "$here/../tools/preload_path.sh"

benchmarks=(text/bench_text predictor/bench_predictor calculator/bench_calculator
            fatpercent/bench_fatpercent)
programs=()
while read -r name; do programs+=("$(program_file "$build" "$name")"); done < <(program_names "$build")
[ ${#programs[@]} -gt 0 ] || exit 1
preload=$build/bench/startup/libquit_after_first_paint.so
empty_window=$build/bench/startup/startup_empty
floor_window=$build/bench/startup/startup_floor

missing=()
for b in "${benchmarks[@]}"; do [ -x "$build/bench/$b" ] || missing+=("$build/bench/$b"); done
for p in "${programs[@]}"; do [ -x "$p" ] || missing+=("$p"); done
[ -f "$preload" ] || missing+=("$preload")
[ -x "$empty_window" ] || missing+=("$empty_window")
[ -x "$floor_window" ] || missing+=("$floor_window")
if [ ${#missing[@]} -gt 0 ]; then
  echo "run_all.sh: not built (configure with -DSUITE_BENCHMARKS=ON and build): ${missing[*]}" >&2
  exit 1
fi

for b in "${benchmarks[@]}"; do
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=offscreen "$build/bench/$b" --benchmark_min_time=0.5
done

. "$here/../tools/virtual_display.sh"
if command -v Xvfb >/dev/null; then
  open_virtual_display 1280x1024x24
else
  export QT_QPA_PLATFORM=offscreen
fi
link_dir=$(mktemp -d /tmp/run_all.XXXXXX)
trap 'close_virtual_display; rm -rf "$link_dir"' EXIT
preload=$(preload_path "$preload" "$link_dir")
# hyperfine -N splits each command at blanks as a shell would, so every word is quoted.
quoted() {  # word
  printf "'%s'" "${1//\'/\'\\\'\'}"
}
command_of() {  # program
  echo "env $(quoted "LD_PRELOAD=$preload") $(quoted "$1")"
}
echo "== start-up to first paint ($([ -n "$xvfb_pid" ] && echo Xvfb || echo offscreen))"
commands=("$(command_of "$empty_window")" "$(command_of "$floor_window")")
for p in "${programs[@]}"; do commands+=("$(command_of "$p")"); done
hyperfine -N --warmup 5 --runs 40 "${commands[@]}"
close_virtual_display
rm -rf "$link_dir"
trap - EXIT

bash "$here/startup/first_paint.sh" "$build"
