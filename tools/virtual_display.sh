# SPDX-License-Identifier: MIT
# Sourced by every script that needs an X display: a virtual one (Xvfb) on a display number that
# no other server uses, so that runs side by side on one machine never meet.
#   open_virtual_display 1024x768x24
# It returns once the server answers, with DISPLAY exported. A script adds the process id of each
# program it starts to `pids`; those programs and the server end when the script exits.
pids=()
xvfb_pid=
xvfb_dir=

close_virtual_display() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  [ -z "$xvfb_dir" ] || rm -rf "$xvfb_dir"
}

# Waits until the given command succeeds, at most the given number of seconds; a loaded machine
# may take long. Says what it waited for when it gives up.
wait_for() {  # seconds, what, command...
  local limit=$1 what=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "gave up after ${limit}s waiting for $what" >&2
      return 1
    fi
    sleep 0.1
  done
}

open_virtual_display() {  # screen geometry
  trap close_virtual_display EXIT
  xvfb_dir=$(mktemp -d)
  # Xvfb picks a free display itself and writes its number to the file once it listens.
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$xvfb_dir/display" >"$xvfb_dir/log" 2>&1 &
  xvfb_pid=$!
  wait_for 60 "Xvfb to name its display" test -s "$xvfb_dir/display" || {
    cat "$xvfb_dir/log" >&2
    return 1
  }
  export DISPLAY=:$(head -n 1 "$xvfb_dir/display")
  unset QT_QPA_PLATFORM
  wait_for 60 "the X server on $DISPLAY to answer" xdpyinfo
}
