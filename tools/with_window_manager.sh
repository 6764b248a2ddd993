#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a virtual X display of its own managed by a window manager (openbox), which
# frames the windows as a desktop does; all of it ends with the command, whose exit code is the
# script's. Usage: tools/with_window_manager.sh COMMAND [ARGUMENTS...]
set -euo pipefail
. "$(dirname "$0")/virtual_display.sh"
open_virtual_display 1024x768x24
# Its own settings folder, so that no user's configuration changes the frames.
wm_home=$(mktemp -d)
trap 'close_virtual_display; rm -rf "$wm_home"' EXIT
HOME=$wm_home XDG_CONFIG_HOME=$wm_home openbox --sm-disable >"$wm_home/log" 2>&1 &
pids+=($!)
# A window manager says it runs through a window named on the root window.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for_xvfb "openbox to manage $DISPLAY" wm_running || { cat "$wm_home/log" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
"$@"
