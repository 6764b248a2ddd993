# SPDX-License-Identifier: MIT
# Sourced by the screenshot scripts, after virtual_display.sh: waits that end when a window shows
# what an action did, instead of fixed sleeps that a loaded machine outruns.
#   act <window id> <command...>   runs the command, then waits until the window's picture has
#                                  changed and holds still
#   settle <window id>             waits until the window's picture holds still
# Each gives up after a minute and says which window it waited for.

# A digest of the window's pixels; empty while the window cannot be captured.
picture_of() {  # window id
  import -window "$1" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}

# Two captures in a row alike and, when a picture is given, unlike it. The text cursor's
# blinking only delays this: it holds still for half a second at a time.
settle() {  # window id, [picture before the action]
  local win=$1 before=${2:-} deadline=$((SECONDS + 60)) last now
  local empty
  empty=$(printf '' | md5sum | cut -d' ' -f1)
  last=$(picture_of "$win")
  while :; do
    now=$(picture_of "$win")
    if [ "$now" = "$last" ] && [ "$now" != "$empty" ] && [ "$now" != "$before" ]; then
      return 0
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "gave up after 60s waiting for window $win to show the change and hold still" >&2
      return 1
    fi
    last=$now
  done
}

act() {  # window id, command...
  local win=$1 before
  shift
  before=$(picture_of "$win")
  "$@"
  settle "$win" "$before"
}
