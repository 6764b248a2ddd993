#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Finds a control of a running program by its accessible name, as a screen reader does (AT-SPI),
# and prints where it is on the screen: "x y width height". The screenshot scripts click there.
# Usage: accessible_control.py PROCESS_ID NAME
# Waits up to a minute for the program to register and for a control of that name to show; it
# looks through every window of the program, so a dialog's controls are found too.
# Debian's python3-pyatspi, for /usr/bin/python3.
import sys
import time

import pyatspi

LIMIT_SECONDS = 60


def showing_control(node, name):
    """The first showing accessible below node (node included) with the given name."""
    if node is None:
        return None
    try:
        if node.name == name and node.getState().contains(pyatspi.STATE_SHOWING):
            return node
        children = list(node)
    except Exception:  # the program changed its windows while they were read: look again
        return None
    for child in children:
        found = showing_control(child, name)
        if found is not None:
            return found
    return None


def find(process_id, name):
    for application in pyatspi.Registry.getDesktop(0):
        try:
            if application is None or application.get_process_id() != process_id:
                continue
        except Exception:
            continue
        return showing_control(application, name)
    return None


def main():
    if len(sys.argv) != 3:
        print("usage: accessible_control.py PROCESS_ID NAME", file=sys.stderr)
        return 2
    process_id, name = int(sys.argv[1]), sys.argv[2]
    deadline = time.monotonic() + LIMIT_SECONDS
    while True:
        control = find(process_id, name)
        if control is not None:
            box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box.width > 0 and box.height > 0:
                print(box.x, box.y, box.width, box.height)
                return 0
        if time.monotonic() >= deadline:
            print(f"gave up after {LIMIT_SECONDS}s looking for a control named '{name}' "
                  f"in process {process_id}", file=sys.stderr)
            return 1
        time.sleep(0.1)


if __name__ == "__main__":
    sys.exit(main())
