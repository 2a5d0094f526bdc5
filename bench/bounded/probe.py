# SPDX-FileCopyrightText: 2026 Brelta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Asks the program's desktop player controls (MPRIS, served on its interface thread) for a
property every 20 ms, and reads its resident memory each time; one line per call on stdout:
"monotonic_seconds answer_ms rss_kib" (the clock every process of the machine shares). Ends
when stdin closes.

    probe.py PID"""
import os
import sys
import threading
import time

from gi.repository import Gio, GLib

pid = int(sys.argv[1])
stop = threading.Event()
threading.Thread(target=lambda: (sys.stdin.read(), stop.set()), daemon=True).start()


def rss_kib():
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
args = GLib.Variant("(ss)", ("org.mpris.MediaPlayer2", "Identity"))
while not stop.is_set():
    t0 = time.monotonic()
    try:
        bus.call_sync("org.mpris.MediaPlayer2.brelta", "/org/mpris/MediaPlayer2", "org.freedesktop.DBus.Properties",
                      "Get", args, None, Gio.DBusCallFlags.NONE, 30000, None)
        ms = (time.monotonic() - t0) * 1000
    except GLib.Error:
        ms = -1.0  # no answer (the program not on the bus yet, or gone)
    print("%.3f %.2f %d" % (t0, ms, rss_kib()), flush=True)
    time.sleep(0.02)
