#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets of fuzz/ with clang and runs each one for a fixed time, on both
# paths of the extended arithmetic: the hardware's long double, and the software type that
# 64-bit ARM ships (SUITE_SOFT_EXTENDED=ON).
#   tools/fuzz.sh [seconds per target and path] [build folder]     (defaults: 20, build/fuzz)
# Each path builds into <build folder>/<path>. The committed seeds in fuzz/corpus/<target> are
# only read; what a run finds is kept in <build folder>/corpus/<target>, shared by both paths,
# so later runs go on from there. A violated property or a sanitizer report stops the target,
# leaves its input as <build folder>/crashes/<path>-<target>-* and fails the script; replay it
# with: <build folder>/<path>/<target> <that file>
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-20}
build=${2:-build/fuzz}
paths=(hardware software)

declare -A soft_extended=([hardware]=OFF [software]=ON)
for path in "${paths[@]}"; do
  cmake -S "$root/fuzz" -B "$build/$path" -DCMAKE_CXX_COMPILER=clang++ \
    -DSUITE_SOFT_EXTENDED="${soft_extended[$path]}" >/dev/null
  cmake --build "$build/$path" -j"$(nproc)" >/dev/null
done

targets=()
for seeds in "$root"/fuzz/corpus/*/; do
  targets+=("$(basename "$seeds")")
done

mkdir -p "$build/crashes" "$build/logs"
failed=()
runs_done=0
printf '%-9s %-20s %12s %10s\n' path target executions per-second
for path in "${paths[@]}"; do
  for target in "${targets[@]}"; do
    if [ ! -x "$build/$path/$target" ]; then
      # The differential target needs the x87 format in hardware (x86-64).
      printf '%-9s %-20s %s\n' "$path" "$target" "not built for this processor"
      continue
    fi
    corpus=$build/corpus/$target
    log=$build/logs/$path-$target.log
    mkdir -p "$corpus"
    if "$build/$path/$target" -max_total_time="$seconds" -max_len=1024 -timeout=10 \
         -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/crashes/$path-$target-" \
         "$corpus" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
      runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
      rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
      printf '%-9s %-20s %12s %10s\n' "$path" "$target" "${runs:-?}" "${rate:-?}"
    else
      printf '%-9s %-20s FAILED, log %s\n' "$path" "$target" "$log"
      grep -E 'PROPERTY VIOLATED|ERROR: |runtime error|artifact_prefix|Test unit written' "$log" | head -n 8
      failed+=("$path/$target")
    fi
    runs_done=$((runs_done + 1))
  done
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found failures in: ${failed[*]}" >&2
  exit 1
fi
echo "Fuzzing found nothing: ${runs_done} runs of ${#targets[@]} targets on ${#paths[@]} paths, ${seconds} s each."
