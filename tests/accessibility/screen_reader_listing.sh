#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a screen reader reads of the three programs through the real accessibility bus, against the
# reviewed listing. Run under dbus-run-session, which gives the test a session bus of its own:
# accessibility is switched on there as a screen reader does it (at-spi-bus-launcher starts the
# accessibility bus), the programs run on a virtual display, and an AT-SPI client
# (screen_reader_listing.py) reads each window; Kronvala's after "Beregn" and on its help page too.
# Usage: dbus-run-session -- screen_reader_listing.sh BUILD_DIR EXPECTED_LISTING
set -euo pipefail
build=$1
expected=$2
here=$(cd "$(dirname "$0")" && pwd)
tools=$here/../../tools
. "$tools/virtual_display.sh"
. "$tools/accessibility_bus.sh"
. "$tools/program_list.sh"
open_virtual_display 1024x768x24
switch_on_accessibility
export QT_QPA_PLATFORM=xcb
work=$xvfb_dir

# Starts the program in Danish settings and prints the listing the client reads after the steps.
listing() {  # program name, client steps...
  local name=$1 pid
  shift
  echo "== $name"
  LC_ALL=da_DK.UTF-8 "$(program_file "$build" "$name")" >>"$work/programs.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  /usr/bin/python3 "$here/screen_reader_listing.py" "$pid" "$@"
  kill "$pid"
}

{
  listing Kronvala read press Beregn read press Vejledning read
  listing Tallimo read
  listing Gorvane read
} >"$work/listing"

# A control without a name is silent to a screen reader, whatever the expected listing says.
if grep -E '^ *[a-z-]+ ""' "$work/listing" >&2; then
  echo "these controls have no name" >&2
  exit 1
fi
if ! diff -u "$expected" "$work/listing" >"$work/differences"; then
  echo "The screen reader reads other than $expected expects:" >&2
  cat "$work/differences" >&2
  echo "-- the programs said:" >&2
  cat "$work/programs.log" >&2
  exit 1
fi
echo "The listing read through AT-SPI is the expected one ($(wc -l <"$work/listing") lines)."
