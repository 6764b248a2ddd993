#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets of fuzz/ with clang and runs each one for a fixed time.
#   tools/fuzz.sh [seconds per target] [build folder]     (defaults: 20, build/fuzz)
# The committed seeds in fuzz/corpus/<target> are only read; what a run finds is kept in
# <build folder>/corpus/<target>, so later runs go on from there. A violated property or a
# sanitizer report stops the target, leaves its input as <build folder>/crashes/<target>-*
# and fails the script; replay it with: <build folder>/<target> <that file>
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-20}
build=${2:-build/fuzz}

cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

targets=()
for seeds in "$root"/fuzz/corpus/*/; do
  targets+=("$(basename "$seeds")")
done

mkdir -p "$build/crashes" "$build/logs"
failed=()
printf '%-20s %12s %10s\n' target executions per-second
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  log=$build/logs/$target.log
  mkdir -p "$corpus"
  if "$build/$target" -max_total_time="$seconds" -max_len=1024 -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$build/crashes/$target-" \
       "$corpus" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    printf '%-20s %12s %10s\n' "$target" "${runs:-?}" "${rate:-?}"
  else
    printf '%-20s FAILED, log %s\n' "$target" "$log"
    grep -E 'PROPERTY VIOLATED|ERROR: |runtime error|artifact_prefix|Test unit written' "$log" | head -n 8
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found failures in: ${failed[*]}" >&2
  exit 1
fi
echo "Fuzzing found nothing in ${#targets[@]} targets, ${seconds} s each."
