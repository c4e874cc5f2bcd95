#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads what a screen reader reads of a running program, through AT-SPI.

  atspi-walk.py walk PID
      One line per object of the program that shows on screen and that the keyboard or a pointer
      can act on (it takes the focus, or it has an action other than taking the focus):
      role, name and description, separated by tabs.
  atspi-walk.py listen PID NAME...
      Prints "ready" once it listens, then waits (20 s at most) for the program to say that an
      object named one of NAME changed its name or came into view; prints "seen EVENT NAME" and
      ends with 0, or ends with 1 when none came.
"""
import sys

import pyatspi
from gi.repository import GLib

# What taking the focus is called: not an action of its own.
FOCUS_ACTIONS = {"setfocus", "focus"}


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                return app
        GLib.usleep(100000)
    sys.exit("no application with pid %d on the accessibility bus" % pid)


def actions(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def walk(obj, out):
    states = obj.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    acts = [a for a in actions(obj) if a.lower() not in FOCUS_ACTIONS]
    if states.contains(pyatspi.STATE_FOCUSABLE) or acts:
        out.append("\t".join([obj.getRoleName(), clean(obj.name), clean(obj.description)]))
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            walk(child, out)


def listen(pid, names):
    def heard(event):
        try:
            if event.source.get_process_id() != pid or event.source.name not in names:
                return
            if event.type.startswith("object:state-changed:showing") and not event.detail1:
                return
        except Exception:
            return
        print("seen %s %s" % (event.type, event.source.name), flush=True)
        pyatspi.Registry.stop()

    application(pid)
    pyatspi.Registry.registerEventListener(
        heard, "object:property-change:accessible-name", "object:state-changed:showing")
    GLib.timeout_add(200, lambda: print("ready", flush=True) and False)
    timed_out = []
    GLib.timeout_add_seconds(20, lambda: timed_out.append(1) or pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    return 1 if timed_out else 0


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "walk":
        out = []
        walk(application(int(sys.argv[2])), out)
        print("\n".join(out), flush=True)
        return 0
    if len(sys.argv) >= 4 and sys.argv[1] == "listen":
        return listen(int(sys.argv[2]), set(sys.argv[3:]))
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main())
