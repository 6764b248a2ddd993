#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Screenshots of the programs, each on a virtual X display (Xvfb), its controls found by their
# accessible names (AT-SPI) and driven with xdotool, captured with ImageMagick.
# Usage: tools/screenshots.sh [build folder] [output folder] [scale factors...]
#   without scale factors: the README's pictures (kronvala.png, tallimo.png, gorvane.png,
#     about.png) into docs/, or the output folder given
#   with scale factors: at each Qt scale factor, every window, the about dialog, the error box
#     and the help page, each alone and on the whole screen (<name>-x<scale>.png,
#     <name>-x<scale>-screen.png), to look at by eye: nothing clipped, overlapping or blurry;
#     into build/hidpi, or the output folder given
set -euo pipefail
build=${1:-build/release}
root=$(cd "$(dirname "$0")/.." && pwd)
out=${2:-}
shift $(($# < 2 ? $# : 2))
scales=("$@")
if [ ${#scales[@]} -eq 0 ]; then
  readme=yes
  scales=(1)
  out=${out:-$root/docs}
  screen=1024x768x24
else
  readme=no
  out=${out:-build/hidpi}
  screen=2560x1600x24
fi
mkdir -p "$out"

. "$(dirname "$0")/virtual_display.sh"
. "$(dirname "$0")/window_settle.sh"
. "$(dirname "$0")/accessibility_bus.sh"
. "$(dirname "$0")/program_windows.sh"
. "$(dirname "$0")/program_list.sh"
open_virtual_display "$screen"
open_accessibility_bus

scale=1
# Starts a program in Danish at the current scale and waits for its window: its process id
# lands in $pid, the window's id in $win.
start() {  # program name
  local file
  file=$(program_file "$build" "$1")
  control_scale=$scale
  if [ "$readme" = yes ]; then
    LC_ALL=da_DK.UTF-8 "$file" >/dev/null 2>&1 &
  else
    LC_ALL=da_DK.UTF-8 QT_SCALE_FACTOR=$scale "$file" >/dev/null 2>&1 &
  fi
  pid=$!
  pids+=("$pid")
  win=$(new_window "$pid")
  settle "$win"
  xdotool windowactivate "$win" 2>/dev/null || true
}

stop_last() {
  kill "${pids[-1]}" 2>/dev/null || true
  wait "${pids[-1]}" 2>/dev/null || true
  unset 'pids[-1]'
}

# Captures one window once it holds still: the README's picture, or the window and the whole
# screen at the scale.
capture() {  # window id, name
  settle "$1"
  if [ "$readme" = yes ]; then
    import -window "$1" "$out/$2.png"
  else
    import -window root "$out/$2-x$scale-screen.png"
    import -window "$1" "$out/$2-x$scale.png"
  fi
}

# Selects what the field holds and types the text in its place.
replace_text() {  # text
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 50 "$1"
}

shoot_kronvala() {
  local win pid box about
  start Kronvala
  if [ "$readme" = no ]; then
    # The focus starts in the distance box; Tab leads on to the time box, the digit missing there
    # makes the box refuse to be left.
    act "$win" xdotool key Tab End BackSpace Tab
    box=$(new_window "$pid" "$win")  # the error box
    capture "$box" error-box
    xdotool key Return  # closes the error box
    wait_for 60 "the error box to close" sh -c "! xdotool search --onlyvisible --pid $pid | grep -qx $box"
    act "$win" xdotool key Escape  # puts the time back
  fi
  act "$win" click_control "$pid" "Beregn"
  capture "$win" kronvala
  if [ "$readme" = no ]; then
    act "$win" xdotool key ctrl+Tab  # the help page
    capture "$win" kronvala-help
    act "$win" xdotool key ctrl+shift+Tab
  fi
  click_control "$pid" "Om programmet..."  # the menu-bar command
  about=$(new_window "$pid" "$win")
  capture "$about" about
  stop_last
}

shoot_tallimo() {
  local win pid
  start Tallimo
  # A pace of 5.30 min/km over 10 km, and 10 km in miles.
  act "$win" click_control "$pid" "Minutter og sekunder pr. kilometer"
  act "$win" click_control "$pid" "Distance i kilometer"
  act "$win" replace_text "10"
  act "$win" click_control "$pid" "Hastighed"
  act "$win" replace_text "5.30"
  act "$win" click_control "$pid" "Værdi der skal omregnes"
  act "$win" replace_text "10"
  act "$win" xdotool key Tab Tab Down  # target unit: miles
  capture "$win" tallimo
  stop_last
}

shoot_gorvane() {
  local win pid
  start Gorvane
  # The focus starts in the energy field; Tab leads on to the fat field: 1700 kJ, 12,5 g.
  act "$win" xdotool type --delay 50 "1700"
  act "$win" xdotool key Tab
  act "$win" xdotool type --delay 50 "12,5"
  capture "$win" gorvane
  stop_last
}

for scale in "${scales[@]}"; do
  shoot_kronvala
  shoot_tallimo
  shoot_gorvane
done
echo "Screenshots in $out"
