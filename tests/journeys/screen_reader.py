# SPDX-FileCopyrightText: 2026 Brelta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""An accessibility client that reads as much as a screen reader does, as fast as it can.

    screen_reader.py PID

It follows every event the program with that process id sends (a change of state, of children,
of a property, the focus) and reads the object the event is about: its name, role, states,
parent and children, as a screen reader does to say what changed. Between events it walks the
program's whole tree (children, names, states). Nothing is cached on this side, so every read is
a call into the program. It prints "ready" once it listens, and on SIGTERM one line of counts:
"events N reads N failed N".
"""
import signal
import sys

import pyatspi
from gi.repository import Atspi, GLib

EVENTS = ["object:state-changed", "object:children-changed", "object:property-change",
          "object:visible-data-changed", "object:bounds-changed", "focus:", "window:activate"]


class Reader:
    def __init__(self, pid):
        self.pid = pid
        self.events = 0
        self.reads = 0
        self.failed = 0
        self.app = None
        self.walk = []

    def read(self, node, children=True):
        """What a screen reader reads of an object; any of it may fail for an object that went."""
        try:
            self.reads += 1
            node.name
            node.description
            node.getRole()
            node.getState().getStates()
            node.getAttributes()
            node.getRelationSet()
            self.read_interfaces(node)
            # Where it sits: its ancestors up to the window.
            parent = node.parent
            if parent is not None:
                node.getIndexInParent()
            for _ in range(30):
                if parent is None:
                    break
                parent.name
                parent.getRole()
                parent = parent.parent
            if children:
                count = node.childCount
                for i in range(min(count, 30)):
                    child = node.getChildAtIndex(i)
                    if child is not None:
                        child.name
                        child.getRole()
                        child.getState().getStates()
        except Exception:
            self.failed += 1

    @staticmethod
    def read_interfaces(node):
        """Its text, actions, place and value, when it has them."""
        for query, use in (("queryText", lambda t: t.getText(0, -1)),
                           ("queryAction", lambda a: [a.getName(i) for i in range(a.nActions)]),
                           ("queryComponent", lambda c: c.getExtents(pyatspi.DESKTOP_COORDS)),
                           ("queryValue", lambda v: v.currentValue)):
            try:
                use(getattr(node, query)())
            except NotImplementedError:
                pass

    def on_event(self, event):
        self.events += 1
        source = event.source
        try:
            if source is None or source.get_process_id() != self.pid:
                return
        except Exception:
            self.failed += 1
            return
        self.read(source)

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is None or app.get_process_id() != self.pid:
                    continue
            except Exception:
                continue
            try:
                # Every read goes to the program: no answers kept on this side.
                Atspi.Accessible.set_cache_mask(app, Atspi.Cache.NONE)
            except Exception:
                pass
            return app
        return None

    def step(self):
        """A few nodes of the walk over the whole tree, then back to the events."""
        if self.app is None:
            self.app = self.find_app()
            if self.app is None:
                return True
        if not self.walk:
            self.walk = [self.app]
        for _ in range(20):
            if not self.walk:
                break
            node = self.walk.pop()
            self.read(node, children=False)
            try:
                count = node.childCount
                self.walk.extend(c for c in (node.getChildAtIndex(i) for i in range(count)) if c is not None)
            except Exception:
                self.failed += 1
        return True


def main(pid):
    reader = Reader(pid)

    def stop(*_):
        print("events %d reads %d failed %d" % (reader.events, reader.reads, reader.failed), flush=True)
        pyatspi.Registry.stop()

    signal.signal(signal.SIGTERM, stop)
    # A call the program is slow to answer (a loaded machine) ends within 5 s and counts as failed,
    # so the counts come soon after SIGTERM, whatever the call then on its way.
    Atspi.set_timeout(5000, 15000)
    pyatspi.Registry.registerEventListener(reader.on_event, *EVENTS)
    GLib.idle_add(reader.step)
    GLib.idle_add(lambda: print("ready", flush=True) and False)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main(int(sys.argv[1])))
