#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each program of a build folder started as on a Wayland-only desktop (WAYLAND_DISPLAY set,
# DISPLAY and QT_QPA_PLATFORM not), on a headless weston of its own: it must run on Qt's Wayland
# platform, hand the compositor its painted window, and end with exit code 0 once it has, as the
# first-paint report makes it.
# Usage: start_on_wayland.sh <build folder> <first-paint preload library>
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/program_list.sh"
. "$here/../../tools/preload_path.sh"
. "$here/../../tools/headless_compositor.sh"
mapfile -t names < <(program_names "$build")
[ ${#names[@]} -gt 0 ] || exit 1
scratch=$(mktemp -d /tmp/start_on_wayland.XXXXXX)
probe=$(preload_path "$2" "$scratch")
trap 'close_headless_compositor; rm -rf "$scratch"' EXIT

# From the client's protocol log (WAYLAND_DEBUG=client; libwayland writes objects as wl_surface@7
# or, from 1.22 on, wl_surface#7): the surface of the window's xdg_surface had a buffer attached
# and then committed, so the compositor was given its picture.
window_picture_committed() {  # protocol log
  local id='[@#][0-9]*' request surface
  request="-> xdg_wm_base$id\\.get_xdg_surface(new id xdg_surface$id, \\(wl_surface$id\\))"
  surface=$(sed -n "s/.*$request.*/\\1/p" "$1" | head -n 1)
  [ -n "$surface" ] || return 1
  awk -v attach="-> $surface.attach(wl_buffer" -v commit="-> $surface.commit()" '
    index($0, attach) { attached = 1 }
    attached && index($0, commit) { found = 1 }
    END { exit !found }' "$1"
}

failures=0
for name in "${names[@]}"; do
  open_headless_compositor 1280x800
  log=$scratch/$name.stderr
  status=0
  shown=$(cd "$scratch" && WAYLAND_DEBUG=client LD_PRELOAD="$probe" \
            timeout 60 "$(program_file "$build" "$name")" 2>"$log") || status=$?
  problems=()
  [ "$status" -eq 0 ] || problems+=("exit code $status")
  case $shown in
    "painted on wayland: "?*) ;;
    *) problems+=("reported '$shown', not a window painted on wayland") ;;
  esac
  window_picture_committed "$log" || problems+=("no picture of its window reached the compositor")
  if [ ${#problems[@]} -eq 0 ]; then
    echo "$name: $shown"
  else
    printf 'FAIL: %s:' "$name"
    printf ' %s;' "${problems[@]}"
    echo
    echo "--- its messages, without the protocol:"
    grep -v '^\[' "$log" || true
    failures=$((failures + 1))
  fi
  close_headless_compositor
done
[ "$failures" -eq 0 ] || exit 1
