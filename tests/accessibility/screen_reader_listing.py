#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Reads a running program's windows through AT-SPI, as a screen reader does, and prints what it
# learns of every focusable control that shows (and of check boxes, radio buttons and menu
# commands, which a screen reader reaches without the focus): role, name, description, the labels
# it is labelled by, whether it is checked and what it can be made to do, and the text or the
# value with its range and step; a table gives its headers and every cell. A window gives its name
# and description, which a screen reader says when it opens.
# Usage: screen_reader_listing.py PROCESS_ID [STEP...]
# The steps run in order: "read" prints the listing; "press NAME" does the first action of the
# showing control of that name (a button is pressed, a page tab shown), and the next "read" waits
# until a window of the program is active and the listing has changed and holds still; "type NAME
# TEXT" puts TEXT into the showing field of that name, as typing it into the field after Tab does;
# "heard" prints the notices the program has told the screen reader since the last "heard" (the
# appearance of an object of the notification role, which a screen reader reads out), once one has
# come and the program has been quiet a while. Waits up to a minute for the program to register
# and for a notice.
# Debian's python3-pyatspi, for /usr/bin/python3.
import sys
import time

import pyatspi
from gi.repository import GLib

LIMIT_SECONDS = 60
# A program that has said nothing more for this long has said all it will for the steps before:
# twice the pause it waits before a notice.
QUIET_SECONDS = 1.2


# Controls read even where they take no focus: a screen reader reaches them all the same (by its
# review keys or the pointer) and can press them.
CHECKABLE = (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON)
REACHABLE = CHECKABLE + (pyatspi.ROLE_MENU_ITEM,)
# In a dialog, where the focus meets few of them, the texts and links a screen reader reads too
# (an empty text says nothing).
TEXTS = (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_LINK)


def role_name(node):
    """The role's name as the AT-SPI library calls it; at-spi2-core 2.56 and later (Debian 13)
    call the push button a "button", earlier ones "push-button": the older name is kept."""
    role = node.getRole()
    if int(role) == int(pyatspi.ROLE_PUSH_BUTTON):
        return "push-button"
    return role.value_nick


class Gone(Exception):
    """The program changed its windows while they were read: read again."""


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def number(value):
    return str(int(value)) if value == int(value) else repr(value)


def table_lines(node, indent):
    table = node.queryTable()
    lines = [f"{indent}  {table.nRows} rows, {table.nColumns} columns"]
    headers = []
    for column in range(table.nColumns):
        header = table.getColumnHeader(column)
        headers.append(header.name if header is not None else table.getColumnDescription(column))
    lines.append(f"{indent}  headers: " + " | ".join(quoted(h) for h in headers))
    rows = []
    for row in range(table.nRows):
        header = table.getRowHeader(row)
        if row == 0 and header is not None and header.description:
            lines.append(f"{indent}  row headers: {quoted(header.description)}")
        cells = [table.getAccessibleAt(row, column) for column in range(table.nColumns)]
        texts = [cell.name if cell is not None else "" for cell in cells]
        lead = quoted(header.name) + ": " if header is not None else ""
        rows.append((lead, texts))
    if all(not text for _, texts in rows for text in texts):
        lines.append(f"{indent}  every cell empty")
    else:
        lines += [f"{indent}  {lead}" + " | ".join(quoted(t) for t in texts) for lead, texts in rows]
    return lines


def control_lines(node, indent):
    interfaces = pyatspi.listInterfaces(node)
    line = f"{indent}{role_name(node)} {quoted(node.name)}"
    if node.description:
        line += f" description={quoted(node.description)}"
    labels = [relation.getTarget(i) for relation in node.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for i in range(relation.getNTargets())]
    if labels:
        line += " labelled-by=" + ",".join(quoted(label.name) for label in labels)
    if node.getRole() in CHECKABLE:
        line += " checked" if node.getState().contains(pyatspi.STATE_CHECKED) else " unchecked"
        if "Action" in interfaces:
            action = node.queryAction()
            names = [action.getName(i).lower() for i in range(action.nActions)]
            line += " actions=" + ",".join(names)
    if "Value" in interfaces:
        value = node.queryValue()
        line += (f" value={number(value.currentValue)}"
                 f" range={number(value.minimumValue)}..{number(value.maximumValue)}"
                 f" step={number(value.minimumIncrement)}")
    if "Text" in interfaces:
        line += f" text={quoted(node.queryText().getText(0, -1))}"
    lines = [line]
    if "Table" in interfaces:
        lines += table_lines(node, indent)
    return lines


def listing(node, indent="", texts=False):
    """The lines for node and the showing, focusable controls below it; a window (a child of the
    application) is named, with its controls below it, and a dialog's texts too."""
    try:
        state = node.getState()
        if not state.contains(pyatspi.STATE_SHOWING):
            return []
        role = node.getRole()
        lines = []
        if node.parent is not None and node.parent.getRole() == pyatspi.ROLE_APPLICATION:
            line = f"{indent}window {quoted(node.name)}"
            if node.description:
                line += f" description={quoted(node.description)}"
            lines.append(line)
            indent += "  "
            texts = role == pyatspi.ROLE_DIALOG
        elif (state.contains(pyatspi.STATE_FOCUSABLE) or role in REACHABLE
              or (texts and role in TEXTS and node.name)):
            lines += control_lines(node, indent)
        if role == pyatspi.ROLE_TABLE:
            return lines  # its cells are in its own lines
        for child in list(node):
            if child is not None:
                lines += listing(child, indent, texts)
        return lines
    except Gone:
        raise
    except Exception as error:
        raise Gone() from error


def application(process_id):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == process_id and app.childCount > 0:
                return app
        except Exception:
            continue
    return None


def showing_named(node, name):
    if node.name == name and node.getState().contains(pyatspi.STATE_SHOWING):
        return node
    for child in list(node):
        found = showing_named(child, name) if child is not None else None
        if found is not None:
            return found
    return None


def has_active_window(app):
    """Whether one of the program's windows is active: the program has shown and activated it,
    which it does once the window is complete."""
    return any(window is not None and window.getState().contains(pyatspi.STATE_ACTIVE)
               for window in list(app))


def current_listing(process_id):
    app = application(process_id)
    if app is None:
        return None
    try:
        if not has_active_window(app):
            return None
        lines = listing(app)
    except Gone:
        return None
    return lines or None


def pause():
    """A tenth of a second in which the notices that arrive are taken."""
    context = GLib.MainContext.default()
    end = time.monotonic() + 0.1
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


class Notices:
    """What the programs tell the screen reader by notices, in the order it came."""

    def __init__(self):
        self.heard = []
        self.last_time = 0.0
        pyatspi.Registry.registerEventListener(self.showing, "object:state-changed:showing")
        # Qt's bridge sends no change of state to a client that listens for nothing else; a
        # screen reader also listens for changes of name, and so does this one.
        pyatspi.Registry.registerEventListener(self.named, "object:property-change:accessible-name")

    def showing(self, event):
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.heard.append(event.source.name)
                self.last_time = time.monotonic()
        except Exception:
            pass

    def named(self, event):
        pass

    def take(self, deadline):
        """The notices since the last take, once one has come and a quiet while has passed."""
        while time.monotonic() < deadline:
            pause()
            if self.heard and time.monotonic() - self.last_time >= QUIET_SECONDS:
                heard, self.heard = self.heard, []
                return heard
        return None


def wait_for_listing(process_id, unlike, deadline):
    """A listing unlike the given one, read twice alike in a row."""
    last = None
    while True:
        now = current_listing(process_id)
        if now is not None and now == last and now != unlike:
            return now
        if time.monotonic() >= deadline:
            return None
        last = now
        pause()


def act(process_id, name, deadline, action):
    """Does action on the showing control of that name, once it shows."""
    while time.monotonic() < deadline:
        app = application(process_id)
        try:
            control = showing_named(app, name) if app is not None else None
            if control is not None:
                action(control)
                return True
        except Exception:
            pass
        pause()
    return False


def main():
    if len(sys.argv) < 2:
        print("usage: screen_reader_listing.py PROCESS_ID "
              "[read | press NAME | type NAME TEXT | heard]...", file=sys.stderr)
        return 2
    process_id, steps = int(sys.argv[1]), sys.argv[2:]
    notices = Notices()
    previous = None
    while steps:
        step = steps.pop(0)
        deadline = time.monotonic() + LIMIT_SECONDS
        if step == "read":
            lines = wait_for_listing(process_id, previous, deadline)
            if lines is None:
                print(f"gave up after {LIMIT_SECONDS}s waiting for a new listing of process "
                      f"{process_id}", file=sys.stderr)
                return 1
            print("\n".join(lines))
            previous = lines
        elif step in ("press", "type") and len(steps) >= (1 if step == "press" else 2):
            name = steps.pop(0)
            if step == "press":
                done = act(process_id, name, deadline, lambda c: c.queryAction().doAction(0))
                told = f"-- pressed {quoted(name)}"
            else:
                text = steps.pop(0)
                done = act(process_id, name, deadline,
                           lambda c: c.queryEditableText().setTextContents(text))
                told = f"-- typed {quoted(text)} into {quoted(name)}"
            if not done:
                print(f"gave up after {LIMIT_SECONDS}s looking for a control named '{name}' "
                      f"in process {process_id}", file=sys.stderr)
                return 1
            print(told)
        elif step == "heard":
            heard = notices.take(deadline)
            if heard is None:
                print(f"gave up after {LIMIT_SECONDS}s waiting for a notice from process "
                      f"{process_id}", file=sys.stderr)
                return 1
            print("-- heard " + " | ".join(quoted(h) for h in heard))
        else:
            print(f"unknown step '{step}'", file=sys.stderr)
            return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
