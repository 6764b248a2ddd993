# SPDX-License-Identifier: MIT
# Sourced after virtual_display.sh by the scripts that find controls by their accessible names
# (accessible_control.py): a session bus of the script's own with accessibility switched on, so
# that every program started after it registers with AT-SPI, as it would for a screen reader.
#   open_accessibility_bus
# The bus joins `pids` and ends with the script; the accessibility bus it starts ends with it.

open_accessibility_bus() {
  local address=$xvfb_dir/session-bus
  dbus-daemon --session --nofork --print-address=3 3>"$address" >/dev/null 2>&1 &
  pids+=($!)
  wait_for 60 "the session bus to start" test -s "$address"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address")
  export DBUS_SESSION_BUS_ADDRESS
  # The first call starts the accessibility bus (D-Bus activation) and waits for its answer.
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
}
