#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Screenshots of every window at several Qt scale factors, to look at by eye: nothing clipped,
# overlapping or blurry. Each program runs on a large virtual X display (Xvfb) with
# QT_SCALE_FACTOR set, is driven with keys (xdotool), its menu command found by its accessible
# name (AT-SPI), and captured whole-screen with ImageMagick, plus a crop of the window itself.
# Usage: tools/hidpi_screenshots.sh [build folder] [output folder] [scale factors...]
set -euo pipefail
build=${1:-build/release}
out=${2:-build/hidpi}
shift $(($# < 2 ? $# : 2))
scales=("$@")
[ ${#scales[@]} -gt 0 ] || scales=(1 1.5 2)
mkdir -p "$out"

. "$(dirname "$0")/virtual_display.sh"
. "$(dirname "$0")/window_settle.sh"
. "$(dirname "$0")/accessibility_bus.sh"
. "$(dirname "$0")/program_windows.sh"
. "$(dirname "$0")/program_list.sh"
open_virtual_display 2560x1600x24
open_accessibility_bus

scale=1
# Starts a program at the current scale and waits for its window: its process id lands in $pid,
# the window's id in $win.
start() {  # program name
  local file
  file=$(program_file "$build" "$1")
  control_scale=$scale
  LC_ALL=da_DK.UTF-8 QT_SCALE_FACTOR=$scale "$file" >/dev/null 2>&1 &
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

# Presses the keys, then types the text.
keys_then_type() {  # keys (split at blanks), text
  # shellcheck disable=SC2086
  xdotool key $1
  xdotool type --delay 30 "$2"
}

# The whole screen, and the given window alone.
capture() {  # window id, name
  settle "$1"
  import -window root "$out/$2-x$scale-screen.png"
  import -window "$1" "$out/$2-x$scale.png"
}

shoot_kronvala() {
  local win pid box about
  start Kronvala
  # The focus starts in the distance box; Tab leads on to the time box, the digit missing there
  # makes the box refuse to be left.
  act "$win" xdotool key Tab End BackSpace Tab
  box=$(new_window "$pid" "$win")         # the error box
  capture "$box" error-box
  xdotool key Return                     # closes the error box
  wait_for 60 "the error box to close" sh -c "! xdotool search --onlyvisible --pid $pid | grep -qx $box"
  act "$win" xdotool key Escape Tab space  # restores the time; on to "Beregn"
  capture "$win" kronvala
  act "$win" xdotool key ctrl+Tab        # the help page
  capture "$win" kronvala-help
  act "$win" xdotool key ctrl+shift+Tab
  click_control "$pid" "Om programmet..."  # the menu-bar command
  about=$(new_window "$pid" "$win")
  capture "$about" about
  stop_last
}

shoot_tallimo() {
  local win pid
  start Tallimo
  # 10 km at 12 km/h; 10 km in miles.
  act "$win" keys_then_type ctrl+a "10"
  act "$win" keys_then_type "Tab ctrl+a" "12"
  act "$win" keys_then_type "Tab ctrl+a" "10"
  act "$win" xdotool key Tab Tab Down
  capture "$win" tallimo
  stop_last
}

shoot_gorvane() {
  local win pid
  start Gorvane
  act "$win" xdotool type --delay 30 "1700"
  act "$win" keys_then_type Tab "12,5"
  capture "$win" gorvane
  stop_last
}

for scale in "${scales[@]}"; do
  shoot_kronvala
  shoot_tallimo
  shoot_gorvane
done
echo "Screenshots in $out"
