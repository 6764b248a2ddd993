#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's screenshots: each program on a virtual X display (Xvfb), its controls found
# by their accessible names (AT-SPI) and driven with xdotool, captured with ImageMagick into docs/.
# Usage: tools/screenshots.sh [build folder]
set -euo pipefail
build=${1:-build/release}
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/docs
mkdir -p "$out"

. "$(dirname "$0")/virtual_display.sh"
. "$(dirname "$0")/window_settle.sh"
. "$(dirname "$0")/accessibility_bus.sh"
. "$(dirname "$0")/program_windows.sh"
. "$(dirname "$0")/program_list.sh"
open_virtual_display 1024x768x24
open_accessibility_bus

# Starts a program in the given locale and waits for its window: its process id lands in $pid,
# the window's id in $win.
start() {  # locale, program name
  local file
  file=$(program_file "$build" "$2")
  LC_ALL=$1 "$file" >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  win=$(new_window "$pid")
  settle "$win"
  xdotool windowactivate "$win" 2>/dev/null || true
}

# Captures one window once it holds still.
capture() {  # window id, file
  settle "$1"
  import -window "$1" "$out/$2"
}

# Selects what the field holds and types the text in its place.
replace_text() {  # text
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 50 "$1"
}

shoot_kronvala() {
  local win pid about
  start da_DK.UTF-8 Kronvala
  act "$win" click_control "$pid" "Beregn"
  capture "$win" kronvala.png
  click_control "$pid" "Om programmet..."  # the menu-bar command
  about=$(new_window "$pid" "$win")
  capture "$about" about.png
}

shoot_tallimo() {
  local win pid
  start da_DK.UTF-8 Tallimo
  # A pace of 5.30 min/km over 10 km, and 10 km in miles.
  act "$win" click_control "$pid" "Minutter og sekunder pr. kilometer"
  act "$win" click_control "$pid" "Distance i kilometer"
  act "$win" replace_text "10"
  act "$win" click_control "$pid" "Hastighed"
  act "$win" replace_text "5.30"
  act "$win" click_control "$pid" "Værdi der skal omregnes"
  act "$win" replace_text "10"
  act "$win" xdotool key Tab Tab Down              # target unit: miles
  capture "$win" tallimo.png
}

shoot_gorvane() {
  local win pid
  start da_DK.UTF-8 Gorvane
  # The focus starts in the energy field; Tab leads on to the fat field: 1700 kJ, 12,5 g.
  act "$win" xdotool type --delay 50 "1700"
  act "$win" xdotool key Tab
  act "$win" xdotool type --delay 50 "12,5"
  capture "$win" gorvane.png
}

shoot_kronvala
shoot_tallimo
shoot_gorvane
echo "Screenshots in $out"
