# SPDX-License-Identifier: MIT
# Sourced after virtual_display.sh by the scripts that read the programs through AT-SPI
# (accessible_control.py, the screen-reader listing): accessibility switched on as a screen reader
# switches it on, so that every program started after it registers with AT-SPI.
#   open_accessibility_bus       a session bus of the script's own, then switch_on_accessibility
#   switch_on_accessibility      on the session bus the script already has (dbus-run-session)
# The bus joins `pids` and ends with the script; the accessibility bus it starts ends with it.

open_accessibility_bus() {
  local address=$xvfb_dir/session-bus
  dbus-daemon --session --nofork --print-address=3 3>"$address" >/dev/null 2>&1 &
  pids+=($!)
  wait_for 60 "the session bus to start" test -s "$address"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address")
  export DBUS_SESSION_BUS_ADDRESS
  switch_on_accessibility
}

# The first call starts the accessibility bus (at-spi-bus-launcher, by D-Bus activation) and
# waits for its answer. A screen reader sets both properties; Qt's bridge comes up for either.
switch_on_accessibility() {
  local property
  # The accessibility bus listens on a socket in the user's runtime folder (~/.cache without
  # one), under one name per user: a second run beside this one (ctest -j, another checkout)
  # would take it over, and the first run's programs and client could no longer connect. So the
  # bus launcher this session bus starts gets a runtime folder of the run's own.
  [ -d "$xvfb_dir/runtime" ] || mkdir -m 700 "$xvfb_dir/runtime"
  dbus-update-activation-environment XDG_RUNTIME_DIR="$xvfb_dir/runtime"
  for property in IsEnabled ScreenReaderEnabled; do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$property" \
      variant:boolean:true >/dev/null
  done
}
