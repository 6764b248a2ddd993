#!/bin/sh
# SPDX-License-Identifier: MIT
# The run script hands a locale the machine lacks to the program without a word from the shell:
# its only output for an unknown command is the one usage line.
set -eu
run=$1
status=0
output=$(LC_ALL=xx_XX.UTF-8 "$run" no-such-command 2>&1) || status=$?
lines=$(printf '%s\n' "$output" | wc -l)
case "$output" in
  "usage: ./run "*) usage=yes ;;
  *) usage=no ;;
esac
if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ] || [ "$usage" != yes ]; then
  echo "exit status $status, output:" >&2
  echo "$output" >&2
  exit 1
fi
