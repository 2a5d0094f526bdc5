# SPDX-FileCopyrightText: 2026 Brelta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real brelta window through its accessibility tree (AT-SPI), as a person would.

A Session owns a temporary home, the sample catalogue server and the program. Controls are found
by accessible role and name and pressed through their accessible action, or clicked at their
on-screen rectangle when they have none. Every line the program prints is kept; a QML runtime
error in it fails the journey that printed it.
"""
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import pyatspi
from gi.repository import GLib

QML_ERRORS = re.compile(r"TypeError|ReferenceError|is not a function|Cannot read property|Binding loop")


class JourneyFailure(AssertionError):
    pass


class Server:
    """The sample catalogue server on a free loopback port."""

    def __init__(self, binary, data_dir=None):
        args = [binary, "--port", "0"]
        if data_dir:
            args += ["--data", data_dir]
        self.proc = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        line = self.proc.stdout.readline()
        m = re.search(r"http://127\.0\.0\.1:\d+", line)
        if not m:
            raise JourneyFailure("sample server did not start: " + line)
        self.origin = m.group(0)
        threading.Thread(target=self._drain, daemon=True).start()

    def _drain(self):
        for _ in self.proc.stdout:
            pass

    def control(self, what, **query):
        q = "&".join("%s=%s" % (k, urllib.parse.quote(str(v), safe="/*")) for k, v in query.items())
        with urllib.request.urlopen("%s/__control/%s?%s" % (self.origin, what, q), timeout=5) as r:
            return r.read().decode()

    def count(self, prefix):
        return int(json.loads(self.control("count", prefix=prefix)).get("count", 0))

    def log(self):
        return json.loads(self.control("log"))

    def token(self):
        """The alerts token the server hands out now."""
        with urllib.request.urlopen(self.origin + "/tokens/jwl-public.jwt", timeout=5) as r:
            return r.read().decode().strip()

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()


class App:
    """One run of the program, with its console kept."""

    def __init__(self, binary, env):
        self.lines = []
        self._lock = threading.Lock()
        self.proc = subprocess.Popen([binary], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                     text=True, errors="replace")
        threading.Thread(target=self._read, daemon=True).start()
        self.pid = self.proc.pid

    def _read(self):
        for line in self.proc.stdout:
            with self._lock:
                self.lines.append(line.rstrip("\n"))

    def output(self):
        with self._lock:
            return list(self.lines)

    def qml_errors(self):
        return [l for l in self.output() if QML_ERRORS.search(l)]

    def quit(self, timeout=15):
        """Closes the window as a person would (the window manager's close request), and waits
        for the program to end; killed only when it does not."""
        if self.proc.poll() is None:
            close_window(self.pid)
            try:
                self.proc.wait(timeout)
            except subprocess.TimeoutExpired:
                self.lines.append("(did not end after its window was closed; killed)")
                self.proc.kill()
                self.proc.wait()

    def kill(self):
        """Ends the program at once, as a crash or a power cut would."""
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGKILL)
            self.proc.wait()


def close_window(pid):
    """Sends WM_DELETE_WINDOW to the program's top-level windows, as a window manager's close
    button does."""
    from Xlib import X, display, protocol
    d = display.Display()
    try:
        wm_protocols = d.intern_atom("WM_PROTOCOLS")
        wm_delete = d.intern_atom("WM_DELETE_WINDOW")
        net_pid = d.intern_atom("_NET_WM_PID")
        for w in d.screen().root.query_tree().children:
            try:
                prop = w.get_full_property(net_pid, X.AnyPropertyType)
                if not prop or prop.value[0] != pid:
                    continue
                if w.get_attributes().map_state != X.IsViewable:
                    continue
                event = protocol.event.ClientMessage(window=w, client_type=wm_protocols,
                                                     data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
                w.send_event(event)
            except Exception:
                continue
        d.flush()
    finally:
        d.close()


def registered_event_listeners():
    """The accessibility events some client listens to, as the registry knows them:
    [(bus name, event)]."""
    from gi.repository import Gio
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
                                Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    try:
        reply = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                              "GetRegisteredEvents", None, None, Gio.DBusCallFlags.NONE, 5000, None)
        return list(reply.unpack()[0])
    finally:
        bus.close_sync(None)


def wait_until(predicate, timeout=15.0, interval=0.1, what="condition"):
    end = time.monotonic() + timeout
    last = None
    while time.monotonic() < end:
        try:
            last = predicate()
        except Exception:  # a node can vanish between two calls
            last = None
        if last:
            return last
        time.sleep(interval)
    raise JourneyFailure("timed out waiting for " + what)


class Session:
    def __init__(self, build_dir, source_dir, name):
        self.build_dir = build_dir
        self.source_dir = source_dir
        self.name = name
        self.root = tempfile.mkdtemp(prefix="brelta-journey-")
        for d in ("home", "runtime", "localappdata"):
            os.makedirs(os.path.join(self.root, d))
        os.chmod(os.path.join(self.root, "runtime"), 0o700)
        self.server = Server(os.path.join(build_dir, "tools/devserver/brelta-devserver"),
                             os.path.join(source_dir, "tools/devserver/data"))
        self.app = None
        self.all_output = []
        # The desktop's notification service, as a desktop session has one.
        self.notifications_file = os.path.join(self.root, "notifications.jsonl")
        self.notifier = subprocess.Popen(["/usr/bin/python3", os.path.join(os.path.dirname(__file__), "notifications.py"),
                                          self.notifications_file], stdout=subprocess.PIPE, text=True)
        self.notifier.stdout.readline()  # "ready" once the name is on the bus

    # ---- the program ------------------------------------------------------------------------

    def env(self, **extra):
        env = dict(os.environ)
        home = os.path.join(self.root, "home")
        env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.root, "runtime"),
            "LOCALAPPDATA": os.path.join(self.root, "localappdata"),
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "LANG": "es_ES.UTF-8",
            "LANGUAGE": "es",
            "LC_ALL": "",
            "BRELTA_CATALOG_ORIGIN": self.server.origin,
            "BRELTA_ALERTS_ORIGIN": self.server.origin,
            "BRELTA_ARTWORK_ORIGIN": self.server.origin,
            "BRELTA_SITE_ORIGIN": self.server.origin,
            "BRELTA_PRODUCT_URL": self.server.origin + "/product",
            "BRELTA_PROBE_HOST": "localhost",
            # What the player manager does, one line per change, for the journeys to read.
            "QT_MESSAGE_PATTERN": "%{message}",
            "QT_LOGGING_RULES": "brelta.playback.state.debug=true;qt.qpa.*=false",
        })
        env.pop("QT_QPA_PLATFORM", None)
        env.update(extra)
        return env

    def start(self, **env):
        assert self.app is None
        # The accessibility bus and its registry are up before the program looks for them.
        pyatspi.Registry.getDesktop(0).childCount
        self.app = App(os.path.join(self.build_dir, "brelta"), self.env(**env))
        self.window = wait_until(self._find_window, 30, 0.2, "the Brelta window in the accessibility tree")
        # The keyboard goes to the window, as after a click on it (there is no window manager).
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid), "--name", "Brelta"],
                             capture_output=True, text=True, timeout=10).stdout.split()
        for wid in ids:
            subprocess.run(["xdotool", "windowfocus", wid], check=False, timeout=10)
        return self.app

    def stop(self):
        if self.app:
            self.app.quit()
            self.all_output += self.app.output()
            errors = self.app.qml_errors()
            self.app = None
            if errors:
                raise JourneyFailure("QML runtime errors:\n" + "\n".join(errors))

    def restart(self, **env):
        self.stop()
        return self.start(**env)

    def close(self):
        try:
            self.stop()
        finally:
            self.server.stop()
            self.notifier.terminate()
            self.notifier.wait()
            shutil.rmtree(self.root, ignore_errors=True)

    def check_console(self):
        errors = self.app.qml_errors() if self.app else []
        if errors:
            raise JourneyFailure("QML runtime errors:\n" + "\n".join(errors))

    def _find_window(self):
        desktop = pyatspi.Registry.getDesktop(0)
        try:
            desktop.clear_cache()  # a registration may have come without its event
        except Exception:
            pass
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None:
                continue
            try:
                if app.get_process_id() != self.app.pid:
                    continue
            except Exception:
                continue
            for j in range(app.childCount):
                w = app.getChildAtIndex(j)
                if w is not None and w.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
                    return w
        if self.app.proc.poll() is not None:
            raise JourneyFailure("brelta exited with %s:\n%s" % (self.app.proc.returncode, "\n".join(self.app.output())))
        return None

    # ---- paths ------------------------------------------------------------------------------

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def preferences(self):
        for base, _, files in os.walk(self.path("home")):
            if "preferences.json" in files:
                with open(os.path.join(base, "preferences.json")) as f:
                    return json.load(f)
        return {}

    def wait_console(self, text, timeout=15.0):
        """Waits for a line of the program's console that contains text; answers the line."""
        return wait_until(lambda: next((l for l in self.app.output() if text in l), None), timeout, 0.1,
                          "the console line %r" % text)

    def player_lines(self):
        return [l for l in self.app.output() if l.startswith("player:")]

    # ---- the accessibility tree ---------------------------------------------------------------

    def nodes(self, root=None):
        """Every node that is on screen, depth first, in reading order."""
        stack = [root or self.window]
        while stack:
            node = stack.pop()
            try:
                states = node.getState()
                if node is not self.window and not states.contains(pyatspi.STATE_SHOWING):
                    continue
                yield node
                count = node.childCount
                children = [node.getChildAtIndex(i) for i in range(count)]
            except Exception:
                continue
            stack.extend(c for c in reversed(children) if c is not None)

    def find_all(self, name=None, role=None, root=None, contains=False):
        found = []
        for node in self.nodes(root):
            try:
                if role is not None and node.getRole() != role:
                    continue
                if name is not None:
                    n = node.name or ""
                    if isinstance(name, re.Pattern):
                        if not name.search(n):
                            continue
                    elif (name not in n) if contains else (n != name):
                        continue
            except Exception:
                continue
            found.append(node)
        return found

    def find(self, name=None, role=None, root=None, contains=False, timeout=15.0):
        """The first node on screen with that name (and role), waiting for it to appear."""
        what = "%r%s" % (name, "" if role is None else " (%s)" % str(role))
        return wait_until(lambda: (self.find_all(name, role, root, contains) or [None])[0],
                          timeout, 0.2, what)

    def scroll_to(self, name=None, role=None, root=None, contains=False, timeout=20.0, down_steps=12):
        """Scrolls the page under the pointer with the wheel, as a person would, until the control
        is on screen: down_steps times down, then up."""
        end = time.monotonic() + timeout
        x, y, w, h = self.extents(self.window)
        direction = 5  # wheel down first, then up
        steps = 0
        def first():
            return (self.find_all(name, role, root, contains) or [None])[0]
        while time.monotonic() < end:
            found = first()
            if found:
                return found
            subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 3), "click", "--repeat", "3",
                            "--delay", "30", str(direction)], check=True)
            # The page moves: it may bring the control while it settles, else it is scrolled on.
            try:
                return wait_until(first, min(0.3, max(0.0, end - time.monotonic())), 0.05, repr(name))
            except JourneyFailure:
                pass
            steps += 1
            if steps == down_steps:
                direction = 4
        raise JourneyFailure("could not scroll to %r" % (name,))

    def absent(self, name=None, role=None, root=None, contains=False, timeout=15.0):
        wait_until(lambda: not self.find_all(name, role, root, contains), timeout, 0.2,
                   "%r to disappear" % (name,))

    def shown(self, name=None, role=None, contains=False):
        return bool(self.find_all(name, role, contains=contains))

    def texts(self, root=None):
        return [n.name for n in self.nodes(root) if n.name]

    def press(self, name=None, role=None, root=None, contains=False, timeout=15.0):
        """Presses a control: its accessible action, else a click at its centre.

        name is the control's name (or pattern), the control itself, or a function that finds
        it. Found by name or by a function, a control that is gone before the press reaches it
        (a list rebuilding its rows) was not pressed at all: it is looked up again and pressed."""
        if isinstance(name, pyatspi.Accessible):
            node = name
            if not self._press_node(node):
                raise JourneyFailure("%r was gone before it could be pressed" % (node,))
            return node
        finder = name if callable(name) and not isinstance(name, re.Pattern) else \
            (lambda: self.find(name, role, root, contains, max(0.1, end - time.monotonic())))
        end = time.monotonic() + timeout
        while True:
            node = finder()
            if self._press_node(node):
                return node
            if time.monotonic() >= end:
                raise JourneyFailure("%r kept going before it could be pressed" % (name,))

    def _press_node(self, node):
        """Presses one node; False when the node no longer exists (nothing was done)."""
        try:
            action = node.queryAction()
        except NotImplementedError:
            action = None
        if action is not None:
            for i in range(action.nActions):
                if action.getName(i) in ("press", "Press", "click", "toggle", "Toggle"):
                    try:
                        action.doAction(i)
                    except GLib.GError as e:
                        # The program took the press but was busy past the bus's reply time (the
                        # first sound or video starting on a loaded machine); what follows checks
                        # the outcome, so a second press would only do harm.
                        if "Did not receive a reply" not in str(e):
                            raise
                        print("press of %r: no reply in time (%s)" % (node.name, e), file=sys.stderr)
                    return True
        try:
            self.click(node)
        except NotImplementedError:
            return False  # neither an action nor a place on screen: the node is gone
        return True

    def extents(self, node):
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def click(self, node, button=1, dx=0.5, dy=0.5):
        x, y, w, h = self.extents(node)
        cx, cy = int(x + w * dx), int(y + h * dy)
        subprocess.run(["xdotool", "mousemove", str(cx), str(cy), "click", str(button)], check=True)

    def move_pointer(self, x, y):
        """Moves the pointer to a place on screen, and a little on, so that what lies there sees
        it move."""
        subprocess.run(["xdotool", "mousemove", str(int(x)), str(int(y)), "mousemove_relative", "--", "3", "3"],
                       check=True)

    def long_press(self, node, seconds=1.0):
        x, y, w, h = self.extents(node)
        subprocess.run(["xdotool", "mousemove", str(int(x + w / 2)), str(int(y + h / 2)), "mousedown", "1",
                        "sleep", str(seconds), "mouseup", "1"], check=True)

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(keys), check=True)

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)

    def focused(self):
        """The control with the keyboard focus (focus scopes around it report it too: the
        deepest one is the control)."""
        found = None
        for node in self.nodes():
            try:
                if node.getState().contains(pyatspi.STATE_FOCUSED):
                    found = node
            except Exception:
                pass
        return found

    def checked(self, node):
        return node.getState().contains(pyatspi.STATE_CHECKED)

    def dump(self, root=None):
        out = []

        def walk(node, depth):
            try:
                st = node.getState()
                if depth and not st.contains(pyatspi.STATE_SHOWING):
                    return
                out.append("%s%s %r" % ("  " * depth, node.getRoleName(), node.name))
                for i in range(node.childCount):
                    walk(node.getChildAtIndex(i), depth + 1)
            except Exception:
                pass
        walk(root or self.window, 0)
        return "\n".join(out)

    def notifications(self):
        """The desktop notifications the program asked for, in order."""
        try:
            with open(self.notifications_file) as f:
                return [json.loads(line) for line in f if line.strip()]
        except FileNotFoundError:
            return []

    def seed_preferences(self, **values):
        """Writes preferences before a start, as an earlier session would have left them."""
        folder = os.path.join(self.root, "home", ".config", "brelta")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "preferences.json")
        current = {}
        if os.path.exists(path):
            with open(path) as f:
                current = json.load(f)
        current.update(values)
        with open(path, "w") as f:
            json.dump(current, f)

    def media_files(self):
        """The downloaded media files (not artwork, not the stored indexes)."""
        found = []
        for base, _, files in os.walk(self.path("localappdata")):
            for name in files:
                if name.endswith((".mp3", ".mp4")):
                    found.append(os.path.join(base, name))
        return sorted(found)

    def downloads_index(self):
        for base, _, files in os.walk(self.path("localappdata")):
            if "downloaded_items.json" in files:
                with open(os.path.join(base, "downloaded_items.json")) as f:
                    return json.load(f)
        return None

    def mark(self):
        """A place in the program's output; wait_player(since=mark) then looks only at later reports."""
        return len(self.app.output())

    def player(self, kind, since=None):
        """The player manager's last report for "audio" or "video" as a dict (id, title, playing...);
        with since, every report after that mark as a list, oldest first."""
        lines = self.app.output()
        if since is not None:
            return [self._player_report(l[len("player: " + kind + " "):]) for l in lines[since:]
                    if l.startswith("player: " + kind + " ")]
        lines = [l for l in lines if l.startswith("player: " + kind + " ")]
        if not lines:
            return None
        return self._player_report(lines[-1][len("player: " + kind + " "):])

    @staticmethod
    def _player_report(text):
        if text.startswith("none"):
            return {"id": None}
        out = {}
        m = re.match(r"id=(.*?) title=(.*?) playing=(\w+) index=(-?\d+) (\w+)=(\w+)$", text)
        if m:
            out = {"id": m.group(1), "title": m.group(2), "playing": m.group(3) == "true",
                   "index": int(m.group(4)), m.group(5): m.group(6) == "true"}
        return out

    def wait_player(self, kind, timeout=20, since=None, **expected):
        """Waits for the last report to match; with since, for any report after that mark to
        match, so a short sample that ends before the check still counts as having played."""
        def matches(p):
            return p and all(p.get(k) == v for k, v in expected.items())

        def ok():
            if since is not None:
                return next((p for p in self.player(kind, since) if matches(p)), None)
            p = self.player(kind)
            return p if matches(p) else None
        return wait_until(ok, timeout, 0.2, "the %s player to report %r (last: %r)" % (kind, expected, None))

    def value(self, node):
        return node.queryValue().currentValue

    def focus(self, node):
        """Moves the keyboard focus to a control, as Tab would."""
        try:
            if node.queryComponent().grabFocus():
                return wait_until(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), 5, 0.1, "the focus")
        except NotImplementedError:
            pass
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == "SetFocus":
                action.doAction(i)
                return wait_until(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), 5, 0.1, "the focus")
        raise JourneyFailure("cannot focus %r" % node.name)

    def menu_key(self, node):
        """Opens a control's menu from the keyboard (the Menu key on the focused control)."""
        self.focus(node)
        self.key("Menu")
