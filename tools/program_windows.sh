# SPDX-License-Identifier: MIT
# Sourced after virtual_display.sh and accessibility_bus.sh by the screenshot scripts: windows
# found by the process that shows them, and controls by their accessible names, never by a
# caption or a pixel position.
#   new_window PID [KNOWN ID...]   waits for a shown window of the process that is none of the
#                                  known ones, and prints its id
#   click_control PID NAME         clicks the middle of the control with that accessible name
# Qt 6.4 gives AT-SPI its places in device-independent pixels: a script that starts the programs
# with QT_SCALE_FACTOR sets control_scale to the same factor.
here_program_windows=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
control_scale=1

# Sets found_window to a shown window of the process that is not among the known ones.
find_new_window() {  # pid, known ids...
  local pid=$1 id known
  shift
  found_window=
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    for known in "$@"; do [ "$id" != "$known" ] || continue 2; done
    found_window=$id
    return 0
  done
  return 1
}

new_window() {  # pid, known ids...
  wait_for 60 "a new window of process $1" find_new_window "$@" || return 1
  echo "$found_window"
}

click_control() {  # pid, accessible name
  local box x y width height
  box=$(/usr/bin/python3 "$here_program_windows/accessible_control.py" "$1" "$2") || return 1
  read -r x y width height <<<"$box"
  read -r x y < <(awk -v x="$x" -v y="$y" -v w="$width" -v h="$height" -v s="$control_scale" \
    'BEGIN { printf "%d %d\n", (x + w / 2) * s, (y + h / 2) * s }')
  xdotool mousemove --sync "$x" "$y" click 1
}
