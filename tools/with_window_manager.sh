#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a virtual X display of its own managed by a window manager (openbox), which
# frames the windows as a desktop does; all of it ends with the command, whose exit code is the
# script's. Usage: tools/with_window_manager.sh COMMAND [ARGUMENTS...]
set -euo pipefail
. "$(dirname "$0")/virtual_display.sh"
# Its own settings folder, so that no user's configuration changes the frames.
wm_home=$(mktemp -d)
trap 'close_virtual_display; rm -rf "$wm_home"' EXIT

# A window manager says it runs through a window named on the root window.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
# Or it has ended, and there is nothing more to wait for.
wm_running_or_gone() { wm_running || ! kill -0 "$wm_pid" 2>/dev/null; }

# On a machine where many X servers start and end at once, openbox has twice been seen to end at
# once ("Failed to open the display") on a display that had just answered; the cause was not
# found. Such a start is given up with what openbox said, and made again on a new display.
for attempt in 1 2 3; do
  open_virtual_display 1024x768x24
  trap 'close_virtual_display; rm -rf "$wm_home"' EXIT
  HOME=$wm_home XDG_CONFIG_HOME=$wm_home openbox --sm-disable >"$wm_home/log" 2>&1 &
  wm_pid=$!
  pids+=("$wm_pid")
  wait_for_xvfb "openbox to manage $DISPLAY" wm_running_or_gone || { cat "$wm_home/log" >&2; exit 1; }
  wm_running && break
  echo "with_window_manager: openbox ended on $DISPLAY (attempt $attempt):" >&2
  cat "$wm_home/log" >&2
  close_virtual_display
  pids=()
  [ "$attempt" -lt 3 ] || exit 1
done
export QT_QPA_PLATFORM=xcb
"$@"
