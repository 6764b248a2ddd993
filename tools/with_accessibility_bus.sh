#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a virtual X display of its own with a session bus on which accessibility is
# switched on, so that Qt's accessibility bridge is active in it, as under a screen reader; all of
# it ends with the command, whose exit code is the script's.
# Usage: tools/with_accessibility_bus.sh COMMAND [ARGUMENTS...]
set -euo pipefail
. "$(dirname "$0")/virtual_display.sh"
. "$(dirname "$0")/accessibility_bus.sh"
open_virtual_display 1024x768x24
open_accessibility_bus
export QT_QPA_PLATFORM=xcb
"$@"
