#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/virtual_display.sh stops waiting at once, with Xvfb's own words, when Xvfb ends before it
# answers (here it refuses the screen depth), rather than waiting out its limit and then saying
# only that it gave up.
# Usage: virtual_display_gone.sh TOOLS_DIR
set -uo pipefail
. "$1/virtual_display.sh"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
started=$SECONDS
if (open_virtual_display 640x480x13) 2>"$errors"; then
  echo "FAIL: a virtual display opened with a screen depth Xvfb refuses"
  exit 1
fi
elapsed=$((SECONDS - started))
cat "$errors"
if grep -q 'gave up after' "$errors" || ! grep -q "^Xvfb ended while waiting" "$errors"; then
  echo "FAIL: waited ${elapsed}s for an Xvfb that had ended, instead of stopping at its end"
  exit 1
fi
grep -q 'Couldn.t add screen' "$errors" || { echo "FAIL: Xvfb's own error is not shown"; exit 1; }
echo "Stopped after ${elapsed}s with Xvfb's error."
