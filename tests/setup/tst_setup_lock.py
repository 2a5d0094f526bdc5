# SPDX-FileCopyrightText: 2026 Brelta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/setup waits for another package manager instead of failing on its lock.

apt-get runs in a sandbox of its own (APT_CONFIG: no sources, its own lists, cache and dpkg
folders), so nothing on the machine is touched. Another process holds the package lists' lock
(what "apt-get update" takes) and dpkg's lock (what "apt-get install" takes) for a few seconds,
as a second apt-get would. setup is asked for a package no source has: it must wait for both
locks, then fail only because the package cannot be found.

    tst_setup_lock.py PATH_TO_SETUP
"""
import fcntl
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

LISTS_HELD_S = 3
DPKG_HELD_S = 6
PACKAGE = "brelta-lock-test-no-such-package"


def sandbox(root):
    for d in ("lists/partial", "cache/archives/partial", "dpkg/updates", "dpkg/info", "etc/sources.list.d",
              "etc/preferences.d", "log", "state"):
        os.makedirs(os.path.join(root, d))
    for f in ("dpkg/status", "etc/sources.list"):
        open(os.path.join(root, f), "w").close()
    conf = os.path.join(root, "apt.conf")
    with open(conf, "w") as f:
        f.write("""Dir::State "{r}/state/";
Dir::State::Lists "{r}/lists/";
Dir::State::status "{r}/dpkg/status";
Dir::Cache "{r}/cache/";
Dir::Etc::sourcelist "{r}/etc/sources.list";
Dir::Etc::sourceparts "{r}/etc/sources.list.d/";
Dir::Etc::preferencesparts "{r}/etc/preferences.d/";
Dir::Log "{r}/log/";
""".format(r=root))
    return conf


def hold(path, seconds):
    """Takes the lock apt-get takes on that file (fcntl), and lets it go after that many seconds."""
    fd = os.open(path, os.O_RDWR | os.O_CREAT, 0o640)
    fcntl.lockf(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
    threading.Timer(seconds, os.close, (fd,)).start()


def main(setup):
    if os.geteuid() != 0 or not shutil.which("apt-get"):
        print("skipped: apt-get needs root")
        return 77
    root = tempfile.mkdtemp(prefix="brelta-setup-lock-")
    try:
        conf = sandbox(root)
        env = dict(os.environ, APT_CONFIG=conf, BRELTA_APT_LOCK_WAIT="60", LC_ALL="C")
        hold(os.path.join(root, "lists/lock"), LISTS_HELD_S)
        hold(os.path.join(root, "dpkg/lock-frontend"), DPKG_HELD_S)
        started = time.monotonic()
        run = subprocess.run([setup, PACKAGE], env=env, capture_output=True, text=True, timeout=90)
        took = time.monotonic() - started
        out = run.stdout + run.stderr
        print(out)
        print("setup took %.1f s, exit %d" % (took, run.returncode))
        failures = []
        if "Could not get lock" in out or "Unable to lock" in out:
            failures.append("setup gave up on a lock")
        if "Unable to locate package " + PACKAGE not in out:
            failures.append("apt-get install was not reached")
        if run.returncode == 0:
            failures.append("a package no source has was reported installed")
        if took < DPKG_HELD_S - 0.5:
            failures.append("setup did not wait for the locks (%.1f s)" % took)
        for f in failures:
            print("FAIL: " + f)
        return 1 if failures else 0
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
