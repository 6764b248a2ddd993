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

# The command succeeds, or Xvfb has ended and there is nothing more to wait for.
xvfb_ready_or_gone() {  # command...
  "$@" || ! kill -0 "$xvfb_pid" 2>/dev/null
}

# Waits as wait_for does, but stops at once, with Xvfb's own words, when the server has ended.
wait_for_xvfb() {  # what, command...
  local what=$1
  shift
  if wait_for 60 "$what" xvfb_ready_or_gone "$@" && kill -0 "$xvfb_pid" 2>/dev/null; then
    return 0
  fi
  if kill -0 "$xvfb_pid" 2>/dev/null; then
    cat "$xvfb_dir/log" >&2
  else
    # Its errors, without the usage it prints after a wrong option.
    echo "Xvfb ended while waiting for $what:" >&2
    grep -F '(EE)' "$xvfb_dir/log" | grep -v '^(EE) *$' >&2 || cat "$xvfb_dir/log" >&2
  fi
  return 1
}

open_virtual_display() {  # screen geometry
  trap close_virtual_display EXIT
  xvfb_dir=$(mktemp -d)
  # Xvfb picks a free display itself and writes its number to the file once it listens.
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$xvfb_dir/display" >"$xvfb_dir/log" 2>&1 &
  xvfb_pid=$!
  wait_for_xvfb "Xvfb to name its display" test -s "$xvfb_dir/display" || return 1
  export DISPLAY=:$(head -n 1 "$xvfb_dir/display")
  unset QT_QPA_PLATFORM
  # A sanitized program on X leaves allocations of Qt's X11 platform at its exit (tests/lsan.supp);
  # they can be traced to it, and so suppressed, only when unwound in full.
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
  wait_for_xvfb "the X server on $DISPLAY to answer" xdpyinfo
}
