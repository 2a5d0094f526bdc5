#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brelta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the QML module layering: every QML file imports only the program's modules below its own,
and the lowest module (ui) reads no player service. Exit 1 with one line per breach.

  check_layers.py SOURCE_DIR"""
import os
import re
import sys

# Each module and the program's modules it may import.
ALLOWED = {
    "Brelta.Ui": set(),
    "Brelta.Playback": {"Brelta.Ui"},
    "Brelta.Settings": {"Brelta.Ui", "Brelta.Playback"},
    "Brelta.Browse": {"Brelta.Ui", "Brelta.Playback"},
    "Brelta.Collection": {"Brelta.Ui", "Brelta.Playback", "Brelta.Browse"},
    "Brelta": {"Brelta.Ui", "Brelta.Playback", "Brelta.Settings", "Brelta.Browse", "Brelta.Collection"},
}
FOLDERS = {
    "src/ui/qml": "Brelta.Ui",
    "src/playback/qml": "Brelta.Playback",
    "src/settings/qml": "Brelta.Settings",
    "src/browse/qml": "Brelta.Browse",
    "src/collection/qml": "Brelta.Collection",
    "src/app": "Brelta",
}
PLAYER_SERVICES = ("MediaPlayerManager", "VideoPlayerController")
IMPORT = re.compile(r'^import\s+(Brelta(?:\.\w+)?)\b', re.M)
FILE_IMPORT = re.compile(r'^import\s+"([^"]+)"', re.M)


def code_only(text):
    return re.sub(r"//[^\n]*", "", text)


def breaches(source_dir):
    found = []
    for folder, module in FOLDERS.items():
        path = os.path.join(source_dir, folder)
        for name in sorted(os.listdir(path)):
            if not name.endswith(".qml"):
                continue
            rel = os.path.join(folder, name)
            with open(os.path.join(path, name), encoding="utf-8") as f:
                text = f.read()
            for imported in IMPORT.findall(text):
                if imported != module and imported not in ALLOWED[module]:
                    found.append("%s: %s may not import %s" % (rel, module, imported))
            for imported in FILE_IMPORT.findall(text):
                if "/" in imported or imported.startswith("qrc:"):
                    found.append("%s: imports a file of another module (%s); import the module" % (rel, imported))
            if module == "Brelta.Ui":
                for service in PLAYER_SERVICES:
                    if re.search(r"\b%s\b" % service, code_only(text)):
                        found.append("%s: the ui module reads the player (%s)" % (rel, service))
    return found


if __name__ == "__main__":
    problems = breaches(sys.argv[1] if len(sys.argv) > 1 else ".")
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)
