#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a virtual X display of its own, which ends with it; the command's exit code
# is the script's. Usage: tools/with_virtual_display.sh COMMAND [ARGUMENTS...]
set -euo pipefail
. "$(dirname "$0")/virtual_display.sh"
open_virtual_display 1024x768x24
export QT_QPA_PLATFORM=xcb
"$@"
