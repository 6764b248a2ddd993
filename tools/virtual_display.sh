# SPDX-License-Identifier: MIT
# Sourced by the screenshot scripts: a virtual X display (Xvfb) for the programs they start.
#   open_virtual_display :91 1024x768x24
# A script adds the process id of each program it starts to `pids`; those programs and the
# display end when the script exits.
pids=()
xvfb_pid=

close_virtual_display() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}

open_virtual_display() {  # display, screen geometry
  Xvfb "$1" -screen 0 "$2" >/dev/null 2>&1 &
  xvfb_pid=$!
  trap close_virtual_display EXIT
  export DISPLAY=$1
  unset QT_QPA_PLATFORM
  sleep 1
}
