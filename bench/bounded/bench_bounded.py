# SPDX-FileCopyrightText: 2026 Brelta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The walk: start (Home asks for the featured list), a refresh (F5: the whole catalogue again),
open an audio category, play a video and turn its subtitles on, download a video. Run twice:
against the sample server's ordinary answers, and against hostile ones (a featured list of
100,000 items, an endless body for an audio category, an endless subtitle file, 2 GiB of body for
every video file of 30-170 KB).

A probe process asks the program's MPRIS service (served on the interface thread) for a property
every 20 ms and reads its resident memory. The server holds the featured list back 4 s in both
runs, so the program's own start ("start": the window, its first pages) is measured apart from
the list's arrival. The rest of the walk has two kinds of phase: "waiting", while the
program handles the answers and nothing else talks to it (the bench reads the program's console,
the server's log and the files, and waits), and "driving", while the bench finds and presses
controls through the accessibility tree (each look-up is a call the interface thread answers too).
Prints per run: resident memory when the window showed, at the end of each phase and at its peak;
the slowest and 99th-percentile answer of the window per kind of phase; partial files left."""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.environ["BRELTA_SOURCE_DIR"], "tests", "journeys"))
import pyatspi  # noqa: E402
from harness import Session, wait_until  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
AUDIO_CATEGORY = "Melodías de esperanza"  # KingdomMelodies
VIDEO_CATEGORY = "Películas"
VIDEO_TITLE = "Puerta amplio"
CAP_LINE = "passed its cap of"
SETTLE_S = 2.0  # after an outcome: the window as it stays afterwards
FEATURED_DELAY_S = 4.0  # the featured list comes this long after it is asked for, in both runs


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


class Walk:
    def __init__(self, s, hostile):
        self.s = s
        self.hostile = hostile
        self.phases = []  # (name, kind, start, end, rss at end)
        self._start = None

    def begin(self):
        self._start = time.monotonic()

    def end(self, name, kind):
        now = time.monotonic()
        self.phases.append((name, kind, self._start, now, rss_kib(self.s.app.pid)))
        self._start = now

    def caps(self, what):
        return [l for l in self.s.app.output() if CAP_LINE in l and what in l]

    def settle(self):
        time.sleep(SETTLE_S)

    def run(self):
        s = self.s
        # Start: the window comes up while Home's featured list is held back by the server...
        self.begin()
        wait_until(lambda: s.server.count("/mediator/v1/categories/S/recomendados") >= 1, 60, 0.1,
                   "Home's featured list asked for")
        time.sleep(FEATURED_DELAY_S - 0.5)
        self.end("start", "start")
        # ...then the list arrives and Home shows it.
        time.sleep(0.5)
        self.settle()
        self.end("Home's list", "waiting")

        # A refresh: every category, the featured list and the latest again.
        s.key("F5")
        self.begin()
        wait_until(lambda: s.server.count("/mediator/v1/categories/S/LatestVideos") >= 1, 120, 0.1,
                   "the refresh to reach the latest videos")
        self.settle()
        self.end("refresh (F5)", "waiting")

        s.press("Audio", role=pyatspi.ROLE_PAGE_TAB)
        before = len(self.caps("KingdomMelodies"))
        s.press(AUDIO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON, timeout=30)
        self.end("to the audio category", "driving")
        if self.hostile:  # the refresh stored nothing of it: asked again, and cut again
            wait_until(lambda: len(self.caps("KingdomMelodies")) > before, 30, 0.1, "the category's cap")
        self.settle()
        self.end("the audio category", "waiting")
        s.key("Escape")

        s.press("Video", role=pyatspi.ROLE_PAGE_TAB)
        s.press(VIDEO_CATEGORY, role=pyatspi.ROLE_PUSH_BUTTON, timeout=30)
        s.press(s.find(VIDEO_TITLE, role=pyatspi.ROLE_LIST_ITEM, timeout=30))
        s.wait_player("video", title=VIDEO_TITLE, playing=True, timeout=30)
        s.press("Pausar", role=pyatspi.ROLE_PUSH_BUTTON)
        s.press("Subtítulos", role=pyatspi.ROLE_CHECK_BOX)
        self.end("to a video, subtitles on", "driving")
        if self.hostile:
            wait_until(lambda: self.caps("sample.vtt"), 30, 0.1, "the endless subtitles' cap")
        else:
            wait_until(lambda: s.server.count("/media/sample.vtt") >= 1, 30, 0.1, "the subtitles read")
        self.settle()
        self.end("the subtitles", "waiting")

        s.key("Escape")
        s.absent("Siguientes Videos", timeout=30)
        if self.hostile:  # from now on every video file answers 2 GiB
            s.server.control("oversize", path="/media/sample-*", bytes=2 * 1024 ** 3)
        tile = s.find(VIDEO_TITLE, role=pyatspi.ROLE_LIST_ITEM, timeout=30)
        s.press(s.find(re.compile("^Descargar"), role=pyatspi.ROLE_PUSH_BUTTON, root=tile))
        self.end("to the download", "driving")
        if self.hostile:
            wait_until(lambda: self.caps("/media/sample-"), 60, 0.1, "the download's cap")
        else:
            wait_until(lambda: len(s.media_files()) == 1, 60, 0.1, "the download")
        self.settle()
        self.end("the download", "waiting")


def partial_files(s):
    found = []
    for base, _, files in os.walk(s.path("localappdata")):
        found += [os.path.join(base, f) for f in files if f.endswith(".part")]
    return found


def worst(rows, phases, kind):
    spans = [(p[2], p[3]) for p in phases if p[1] == kind]
    ms = sorted(r[1] for r in rows if any(a <= r[0] < b for a, b in spans))
    if not ms:
        return 0.0, 0.0, 0
    return ms[-1], ms[min(len(ms) - 1, len(ms) * 99 // 100)], len(ms)


def one_run(hostile):
    s = Session(os.environ["BRELTA_BUILD_DIR"], os.environ["BRELTA_SOURCE_DIR"], "bench-bounded")
    probe = None
    try:
        s.server.control("delay", path="/mediator/v1/categories/S/recomendados", ms=int(FEATURED_DELAY_S * 1000))
        if hostile:
            for lang in ("S", "E"):
                s.server.control("oversizelist", path="/mediator/v1/categories/%s/recomendados" % lang,
                                 items=100000)
                s.server.control("endless", path="/mediator/v1/categories/%s/KingdomMelodies" % lang)
            s.server.control("endless", path="/media/sample.vtt")
        s.seed_preferences(legal_accept_v1=True, video_quality="360p")
        s.start()
        probe = subprocess.Popen([sys.executable, os.path.join(HERE, "probe.py"), str(s.app.pid)],
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        first_rss = rss_kib(s.app.pid)
        walk = Walk(s, hostile)
        walk.run()
        probe.stdin.close()
        values = probe.stdout.read().split()
        probe.wait()
        rows = [(float(values[i]), float(values[i + 1]), int(values[i + 2]))
                for i in range(0, len(values) - 2, 3)]
        rows = [r for r in rows if r[1] >= 0]
        return {
            "first": first_rss,
            "peak": max([r[2] for r in rows] + [p[4] for p in walk.phases]),
            "phases": walk.phases,
            "per_phase": [worst(rows, [p], p[1]) for p in walk.phases],
            "start": worst(rows, walk.phases, "start"),
            "waiting": worst(rows, walk.phases, "waiting"),
            "driving": worst(rows, walk.phases, "driving"),
            "partial": partial_files(s),
            "media": s.media_files(),
            "caps": [l for l in s.app.output() if CAP_LINE in l],
        }
    finally:
        if probe and probe.poll() is None:
            probe.kill()
        s.close()


def mib(kib):
    return kib / 1024.0


def main():
    results = {"ordinary": one_run(False), "hostile": one_run(True)}
    o, h = results["ordinary"], results["hostile"]
    print("resident memory (MiB)            ordinary   hostile")
    print("  window shown                   %8.1f  %8.1f" % (mib(o["first"]), mib(h["first"])))
    for po, ph in zip(o["phases"], h["phases"]):
        if po[1] == "waiting":
            print("  after %-25s%8.1f  %8.1f" % (po[0], mib(po[4]), mib(ph[4])))
    print("  peak                           %8.1f  %8.1f" % (mib(o["peak"]), mib(h["peak"])))
    print("  growth from the window shown   %8.1f  %8.1f" % (mib(o["peak"] - o["first"]),
                                                          mib(h["peak"] - h["first"])))
    print("  hostile peak over ordinary peak          %8.1f" % mib(h["peak"] - o["peak"]))
    print("window's answer (ms): worst / p99 / calls")
    for kind in ("start", "waiting", "driving"):
        print("  %-8s  ordinary %6.1f / %6.1f / %4d   hostile %6.1f / %6.1f / %4d" % (
            (kind,) + o[kind] + h[kind]))
    print("per phase, worst (ms)            ordinary   hostile")
    for po, wo, wh in zip(o["phases"], o["per_phase"], h["per_phase"]):
        print("  %-8s %-22s%8.1f  %8.1f" % (po[1], po[0], wo[0], wh[0]))
    print("hostile run: %d media file(s) kept, %d partial file(s); console lines at a cap:" % (
        len(h["media"]), len(h["partial"])))
    for line in h["caps"]:
        print("  " + line)
    print("ordinary run: %d media file(s) kept, %d partial file(s), %d lines at a cap" % (
        len(o["media"]), len(o["partial"]), len(o["caps"])))


main()
