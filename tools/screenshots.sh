#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's screenshots: each program on a virtual X display (Xvfb), driven with
# xdotool, captured with ImageMagick into docs/. Usage: tools/screenshots.sh [build folder]
set -euo pipefail
build=${1:-build/release}
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/docs
mkdir -p "$out"

. "$(dirname "$0")/virtual_display.sh"
. "$(dirname "$0")/window_settle.sh"
open_virtual_display 1024x768x24

# Starts a program in the given locale and waits for its window, whose id lands in $win.
start() {  # locale, program path, window title
  LC_ALL=$1 "$build/$2" >/dev/null 2>&1 &
  pids+=($!)
  win=$(xdotool search --sync --name "$3" | head -n 1)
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

# Clicks at a point given in the window's own coordinates.
click_at() {  # window id, x, y
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

shoot_kronvala() {
  local win
  start da_DK.UTF-8 predictor/Kronvala "Beregn mulige"
  # "Beregn" sits at 288,54 on the page, below the menu bar and the page tabs.
  local beregn_y=$((19 + 28 + 54 + 12))
  act "$win" click_at "$win" $((288 + 37)) $beregn_y
  capture "$win" kronvala.png
  click_at "$win" 40 9                     # the menu-bar command "Om programmet..."
  local about
  about=$(xdotool search --sync --name "Om programmet" | head -n 1)
  capture "$about" about.png
}

shoot_tallimo() {
  local win
  start da_DK.UTF-8 calculator/Tallimo "Lommeregneren"
  # Client positions below the menu bar (18 px): a pace of 5.30 min/km over 10 km, and 10 km
  # in miles.
  local menu=18
  act "$win" click_at "$win" 222 $((menu + 73))    # "Min/km (mm:ss)"
  act "$win" click_at "$win" 132 $((menu + 50))    # distance field
  act "$win" replace_text "10"
  act "$win" click_at "$win" 132 $((menu + 82))    # speed field
  act "$win" replace_text "5.30"
  act "$win" click_at "$win" 116 $((menu + 194))   # value to convert
  act "$win" replace_text "10"
  act "$win" xdotool key Tab Tab Down              # target unit: miles
  capture "$win" tallimo.png
}

shoot_gorvane() {
  local win
  start da_DK.UTF-8 fatpercent/Gorvane "Beregning af fedtprocent"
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
