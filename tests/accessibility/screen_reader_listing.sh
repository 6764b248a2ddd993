#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a screen reader reads of the three programs through the real accessibility bus, against the
# reviewed listing. Run under dbus-run-session, which gives the test a session bus of its own:
# accessibility is switched on there as a screen reader does it (at-spi-bus-launcher starts the
# accessibility bus), the programs run on a virtual display, and an AT-SPI client
# (screen_reader_listing.py) reads each window; Kronvala's after "Beregn" and on its help page too,
# Tallimo's after typing and ticking, and Gorvane's about dialog.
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

# What a blind user hears as results change: the notices after typing into the fields (as after
# Tab, a field's text is replaced), after "Beregn" and after ticking a target box, which takes no
# focus and is ticked through its accessible action.
{
  listing Kronvala read press Beregn heard read press Vejledning read
  listing Tallimo read type "Distance i kilometer" 10 type Hastighed 12 heard \
    type "Værdi der skal omregnes" 10 heard press "Beregn distancen" heard read
  listing Gorvane read type "Energiindhold i kJ pr. 100 gram" 1700 \
    type "Fedtindhold i gram pr. 100 gram" 30 heard press "Om Zelmora...." read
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
