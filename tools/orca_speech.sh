#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What Orca, Debian's screen reader, says in one program: the program runs in Danish settings on a
# virtual display with a window manager (openbox), on a session bus of its own with Orca running
# (its speech read from its debug output, so no sound device is needed), and the given keys are
# pressed one by one (xdotool). Prints what Orca said when the window came up and after each key.
# Usage: tools/orca_speech.sh BUILD PROGRAM [KEY...]     e.g. ... build/release Kronvala Tab Up Up
# Keys are xdotool's names (Tab, shift+Tab, Up, space). Orca's whole debug output is left in
# ORCA_DEBUG_FILE when that is set. Needs orca, openbox, xdotool, xvfb, dbus, at-spi2-core and
# unshare (util-linux).
set -euo pipefail
if [ -z "${ORCA_SPEECH_OWN_BUS-}" ]; then
  ORCA_SPEECH_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
build=$1
program=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/virtual_display.sh"
. "$here/accessibility_bus.sh"
. "$here/program_windows.sh"
. "$here/program_list.sh"
open_virtual_display 1024x768x24
openbox >/dev/null 2>&1 &
pids+=($!)
wait_for 60 "openbox to manage the display" xprop -root _NET_SUPPORTING_WM_CHECK
switch_on_accessibility

# Orca writes its debug output to a terminal line by line (to a file only in large blocks), so
# it runs on one of script's terminals, whose output script writes out at once.
# It runs in a process namespace of its own, where it sees no other process: it can neither end
# the screen reader a user of the machine is listening to (Orca's --replace would) nor be refused
# because one runs. It ends with the namespace's first process, which ends with the script.
debug=${ORCA_DEBUG_FILE:-$xvfb_dir/orca.debug}
mkdir -p "$xvfb_dir/orca-settings"
# A /proc of its own shows only the namespace's processes; the namespace's copy of /proc is made
# private first, so that the new one stays inside (unshare's --mount-proc would change the
# propagation of /, which fails in a chroot, where / is no mount point).
own_processes="unshare --pid --fork --kill-child --mount --propagation unchanged"
[ "$(id -u)" -eq 0 ] || own_processes+=" --map-root-user"
own_processes+=" sh -c 'mount --make-rprivate /proc && mount -t proc proc /proc && exec \"\$0\" \"\$@\"'"
# Its speech service, which Orca starts and reaches by a socket in the user's runtime folder, is
# its own too, in a runtime folder of the script's; it speaks into ALSA's null device, as without
# a sound server it would wait for one and hold Orca up.
mkdir -p -m 700 "$xvfb_dir/runtime" "$xvfb_dir/config/speech-dispatcher"
printf '%s\n' 'AudioOutputMethod "alsa"' 'AudioALSADevice "null"' 'DefaultModule espeak-ng' \
  >"$xvfb_dir/config/speech-dispatcher/speechd.conf"
XDG_RUNTIME_DIR=$xvfb_dir/runtime XDG_CONFIG_HOME=$xvfb_dir/config script -qfec "$own_processes orca -u '$xvfb_dir/orca-settings' --debug-file /dev/tty" "$debug" \
  </dev/null >/dev/null 2>&1 &
pids+=($!)

spoken_count() { grep -c "SPEECH OUTPUT:" "$debug" || true; }
keys_count() { grep -c "^^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT" "$debug" || true; }
debug_size() { stat -c %s "$debug"; }
# The count has grown past the given number and Orca's output has held still for a while (polled
# ten times in a row alike): Orca has dealt with what the program sent.
orca_done() {  # count command, count before
  [ "$($1)" -gt "$2" ] || return 1
  local size i
  size=$(debug_size)
  for i in 1 2 3 4 5 6 7 8 9 10; do
    sleep 0.1
    [ "$(debug_size)" = "$size" ] || return 1
  done
}
# What Orca said after the given number of lines, quoted, one after another.
speech_after() {  # lines spoken before
  grep "SPEECH OUTPUT:" "$debug" | tail -n +"$(($1 + 1))" |
    sed -e "s/^.*SPEECH OUTPUT: //" -e "s/ *{'established'.*$//" | paste -sd' ' -
}

wait_for 60 "Orca to start" orca_done spoken_count 0
before=$(spoken_count)
LC_ALL=da_DK.UTF-8 QT_QPA_PLATFORM=xcb "$(program_file "$build" "$program")" >/dev/null 2>&1 &
pid=$!
pids+=("$pid")
xdotool windowactivate --sync "$(new_window "$pid")" 2>/dev/null || true
wait_for 60 "Orca to present $program's window" orca_done spoken_count "$before"
echo "(window) $(speech_after "$before")"
# Orca logs every key it is told of, whether it says anything or not.
for key in "$@"; do
  before=$(spoken_count)
  keys_before=$(keys_count)
  xdotool key --clearmodifiers "$key"
  wait_for 60 "Orca to take $key" orca_done keys_count "$keys_before"
  echo "$key: $(speech_after "$before")"
done
