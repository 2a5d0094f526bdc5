#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brelta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/license-check over a small repository of its own: which files need the header, where
--fix puts it, and that data files are left alone."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "scripts", "license-check")
HEADER = "SPDX-License-Identifier: GPL-3.0-or-later"

CASES = [
    # path, text, needs the header, the line the header's licence line lands on after --fix
    ("src/a.cpp", "int a;\n", True, 1),
    ("src/qml/A.qml", "pragma Singleton\nimport QtQuick\n", True, 1),
    ("src/qml/L.js", ".pragma library\n", True, 1),
    ("src/shaders/s.frag", "#version 440\nvoid main() {}\n", True, 2),
    ("scripts/tool", "#!/usr/bin/env python3\nprint(1)\n", True, 2),
    ("scripts/run.sh", "#!/bin/sh\necho\n", True, 2),
    ("CMakeLists.txt", "project(x)\n", True, 1),
    ("src/b.h", "// SPDX-FileCopyrightText: 2026 Brelta developers\n// " + HEADER + "\n#pragma once\n", False, 1),
    ("tests/data/answer.json", "{}\n", False, None),
    ("tests/data/notes.txt", "text\n", False, None),
    ("docs/other.cpp", "int outside;\n", False, None),
]


class LicenseCheck(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.dir, "scripts"))
        shutil.copy(SCRIPT, os.path.join(self.dir, "scripts", "license-check"))
        for path, text, _, _ in CASES:
            full = os.path.join(self.dir, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        subprocess.run(["git", "init", "-q"], cwd=self.dir, check=True)
        subprocess.run(["git", "add", "-A"], cwd=self.dir, check=True)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def run_check(self, *args):
        return subprocess.run([sys.executable, os.path.join(self.dir, "scripts", "license-check"), *args],
                              cwd=self.dir, capture_output=True, text=True)

    def test_names_every_file_without_the_header(self):
        got = self.run_check()
        self.assertEqual(got.returncode, 1)
        named = {line.split(":")[0] for line in got.stdout.splitlines()}
        want = {p for p, _, needs, _ in CASES if needs}
        # The copied script itself lacks the header too, as any new script would.
        self.assertEqual(named - {"scripts/license-check"}, want)

    def test_fix_puts_the_header_after_a_first_line_that_must_stay_first(self):
        self.assertEqual(self.run_check("--fix").returncode, 0)
        for path, text, needs, line in CASES:
            with open(os.path.join(self.dir, path), encoding="utf-8") as f:
                lines = f.read().split("\n")
            if line is None:
                self.assertNotIn(HEADER, "\n".join(lines), path)
                continue
            self.assertEqual(lines[line].count(HEADER), 1, (path, lines))
            # What the file said before is all still there, in order.
            self.assertEqual("\n".join(l for l in lines if "SPDX-" not in l), text.replace(
                "// SPDX-FileCopyrightText: 2026 Brelta developers\n// " + HEADER + "\n", ""), path)
        self.assertEqual(self.run_check().returncode, 0)


if __name__ == "__main__":
    unittest.main()
