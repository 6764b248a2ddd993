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

benchmarks=(text/bench_text predictor/bench_predictor calculator/bench_calculator
            fatpercent/bench_fatpercent)
programs=(predictor/Kronvala calculator/Tallimo fatpercent/Gorvane)
preload=$build/bench/startup/libquit_after_first_paint.so
empty_window=$build/bench/startup/startup_empty
floor_window=$build/bench/startup/startup_floor

missing=()
for b in "${benchmarks[@]}"; do [ -x "$build/bench/$b" ] || missing+=("$build/bench/$b"); done
for p in "${programs[@]}"; do [ -x "$build/$p" ] || missing+=("$build/$p"); done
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

preload=$(realpath "$preload")
. "$(dirname "$0")/../tools/virtual_display.sh"
if command -v Xvfb >/dev/null; then
  open_virtual_display 1280x1024x24
else
  export QT_QPA_PLATFORM=offscreen
fi
echo "== start-up to first paint ($([ -n "$xvfb_pid" ] && echo Xvfb || echo offscreen))"
commands=("env LD_PRELOAD=$preload $empty_window" "env LD_PRELOAD=$preload $floor_window")
for p in "${programs[@]}"; do commands+=("env LD_PRELOAD=$preload $build/$p"); done
hyperfine -N --warmup 5 --runs 40 "${commands[@]}"
close_virtual_display
trap - EXIT

bash "$(dirname "$0")/startup/first_paint.sh" "$build"
