#!/usr/bin/env bash
# Runs every benchmark of a build folder, then times the programs' start-up against an empty
# Qt window. Window benchmarks run offscreen; start-up runs on Xvfb when it is installed.
set -euo pipefail
build=${1:-build/release}
for b in "$build"/bench/*/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=offscreen "$b" --benchmark_min_time=0.5
done

preload=$(realpath "$build/bench/startup/libquit_after_first_paint.so")
programs=("$build/bench/startup/startup_empty")
for p in predictor/Kronvala calculator/Tallimo fatpercent/Gorvane; do
  [ -x "$build/$p" ] && programs+=("$build/$p")
done

xvfb_pid=
if command -v Xvfb >/dev/null; then
  Xvfb :97 -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
  export DISPLAY=:97
  unset QT_QPA_PLATFORM
else
  export QT_QPA_PLATFORM=offscreen
fi
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid"' EXIT
echo "== start-up to first paint ($([ -n "$xvfb_pid" ] && echo Xvfb || echo offscreen))"
commands=()
for p in "${programs[@]}"; do commands+=("env LD_PRELOAD=$preload $p"); done
hyperfine -N --warmup 5 --runs 40 "${commands[@]}"
