#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The long monkey run: each window under seeded random input in a Danish and an English regional
# setting, in the sanitized build. Usage: tools/monkey.sh <build folder> [--seed N] [--events N]
# Defaults: a seed from the clock, 20000 events per program and locale. Any failure prints its
# seed, its events and the command that replays it; the run goes on to the next program.
set -euo pipefail
build=$(cd "$1" && pwd)
shift
seed=random
events=20000
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) seed=$2; shift 2 ;;
    --events) events=$2; shift 2 ;;
    *) echo "usage: tools/monkey.sh <build folder> [--seed N] [--events N]" >&2; exit 2 ;;
  esac
done
# One seed for the three programs, so that one number replays the whole run.
[ "$seed" = random ] && seed=$(( $(date +%s%N) % 1000000000 ))

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "$0")/.." && pwd)/tests/lsan.supp:print_suppressions=0

. "$(dirname "$0")/program_list.sh"
mapfile -t programs < <(program_names "$build" |
                        while read -r name; do program_installed_name "$build" "$name"; done)

# A failure's full event list is written to the current folder.
cd "$build/tests/monkey"
failed=0
for program in "${programs[@]}"; do
  start=$SECONDS
  "$build/tests/monkey/${program}_monkey" --seed "$seed" --events "$events" --locale both ||
    failed=1
  echo "$program: $((SECONDS - start)) s"
done
exit $failed
