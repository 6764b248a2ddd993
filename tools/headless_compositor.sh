# SPDX-License-Identifier: MIT
# Sourced by the scripts that start the programs on Wayland: a headless weston with a runtime
# folder of its own, so that its socket name is free and runs side by side never meet.
#   open_headless_compositor 1280x800
# It returns once the compositor answers (wayland-info, package wayland-utils), with
# XDG_RUNTIME_DIR and WAYLAND_DISPLAY exported and DISPLAY and QT_QPA_PLATFORM unset: a
# Wayland-only session. close_headless_compositor ends it; a script calls it in its EXIT trap too.
. "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"  # wait_for
weston_pid=
weston_dir=

close_headless_compositor() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  [ -z "$weston_dir" ] || rm -rf "$weston_dir"
  weston_pid=
  weston_dir=
}

# weston's options for a headless output drawn by the CPU: named as weston 10 (Debian 12) names
# them, or as later ones do, which list a --renderer option.
weston_headless_options() {
  if weston --help 2>&1 | grep -q -- '--renderer='; then
    echo --backend=headless --renderer=pixman
  else
    echo --backend=headless-backend.so --use-pixman
  fi
}

# The compositor answers, or it has ended and there is nothing more to wait for.
weston_ready_or_gone() {
  wayland-info || ! kill -0 "$weston_pid" 2>/dev/null
}

open_headless_compositor() {  # output size, WxH
  if ! command -v weston >/dev/null || ! command -v wayland-info >/dev/null; then
    echo "weston and wayland-info are needed (packages weston, wayland-utils)" >&2
    return 1
  fi
  weston_dir=$(mktemp -d)  # mode 0700, as a runtime folder must be
  export XDG_RUNTIME_DIR=$weston_dir WAYLAND_DISPLAY=wayland-0
  unset DISPLAY QT_QPA_PLATFORM
  # --idle-time=0: the output never blanks.
  # shellcheck disable=SC2046  # the options are words
  weston $(weston_headless_options) --width="${1%x*}" --height="${1#*x}" \
    --socket="$WAYLAND_DISPLAY" --idle-time=0 --log="$weston_dir/log" >/dev/null 2>&1 &
  weston_pid=$!
  if wait_for 60 "weston on $WAYLAND_DISPLAY to answer" weston_ready_or_gone &&
    kill -0 "$weston_pid" 2>/dev/null; then
    return 0
  fi
  echo "weston did not answer:" >&2
  cat "$weston_dir/log" >&2
  return 1
}
