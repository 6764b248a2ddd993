#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Screenshots of every window at several Qt scale factors, to look at by eye: nothing clipped,
# overlapping or blurry. Each program runs on a large virtual X display (Xvfb) with
# QT_SCALE_FACTOR set, is driven with keys (xdotool) and captured whole-screen with ImageMagick,
# plus a crop of the window itself.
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
open_virtual_display 2560x1600x24

scale=1
# Starts a program at the current scale and waits for its window, whose id lands in $win.
start() {  # program path, window title
  LC_ALL=da_DK.UTF-8 QT_SCALE_FACTOR=$scale "$build/$1" >/dev/null 2>&1 &
  pids+=($!)
  win=$(xdotool search --sync --name "$2" | head -n 1)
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

# Clicks at a point given in the window's logical coordinates.
click_at() {  # window id, x, y
  local x y
  x=$(awk -v v="$2" -v s="$scale" 'BEGIN { printf "%d", v * s }')
  y=$(awk -v v="$3" -v s="$scale" 'BEGIN { printf "%d", v * s }')
  xdotool mousemove --window "$1" "$x" "$y" click 1
}

shoot_kronvala() {
  local win box about
  start predictor/Kronvala "Beregn mulige"
  # The focus starts in the distance box; Tab leads on to the time box, the digit missing there
  # makes the box refuse to be left.
  act "$win" xdotool key Tab End BackSpace Tab
  box=$(xdotool search --sync --name "betider$" | head -n 1)  # the error box: the title "Løbetider"
  capture "$box" error-box
  xdotool key Return                     # closes the error box
  wait_for 60 "the error box to close" sh -c "! xdotool search --name 'betider\$'"
  act "$win" xdotool key Escape Tab space  # restores the time; on to "Beregn"
  capture "$win" kronvala
  act "$win" xdotool key ctrl+Tab        # the help page
  capture "$win" kronvala-help
  act "$win" xdotool key ctrl+shift+Tab
  click_at "$win" 40 9                   # the menu-bar command "Om programmet..."
  about=$(xdotool search --sync --name "Om programmet" | head -n 1)
  capture "$about" about
  stop_last
}

shoot_tallimo() {
  local win
  start calculator/Tallimo "Lommeregneren"
  # 10 km at 12 km/h; 10 km in miles.
  act "$win" keys_then_type ctrl+a "10"
  act "$win" keys_then_type "Tab ctrl+a" "12"
  act "$win" keys_then_type "Tab ctrl+a" "10"
  act "$win" xdotool key Tab Tab Down
  capture "$win" tallimo
  stop_last
}

shoot_gorvane() {
  local win
  start fatpercent/Gorvane "Beregning af fedtprocent"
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
