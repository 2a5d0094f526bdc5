#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brelta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/qml-lint over a small project of its own: a CMake build whose all_qmllint_json target
runs the real qmllint over src/A.qml, as the program's build does over its modules. Each case
writes A.qml, runs the script and checks its exit code and what it says.

    tst_qml_lint.py     exits 1 when a case fails
"""
import os
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
script = os.path.join(os.path.dirname(os.path.dirname(here)), "scripts", "qml-lint")
qmllint = "/usr/lib/qt6/bin/qmllint"
NEW_WARNING = "new qmllint warning(s):"
NEW_UNCOMPILED = "new function(s) or binding(s) not compiled:"

COMPILED = """import QtQuick
Item {
    function twice(n: int): int { return n * 2 }
}
"""
# A function declared after the known ones, its lines moved by a comment: only the new one counts.
UNTYPED = COMPILED.replace("Item {\n", "Item {\n    // The rows.\n    function half(n) { return n / 2 }\n")
# Qt 6.4 compiles no block-scoped declaration in a loop.
UNCOMPILABLE = COMPILED.replace(
    "Item {\n", "Item {\n    function sum(n: int): int { let s = 0; for (let i = 0; i < n; ++i) s += i; return s }\n")
# The binding reads a member of a value of unknown type.
UNCOMPILED_BINDING = COMPILED.replace("Item {\n", "Item {\n    property var record: ({})\n    width: record.size\n")
UNQUALIFIED = COMPILED.replace("Item {\n", "Item {\n    width: nowhere\n")

# (name, A.qml when the lists are written with --update or None, A.qml checked, exit code,
#  substrings the output holds, substrings it does not)
CASES = [
    ("all compiled", COMPILED, COMPILED, 0,
     ["0 warnings; not compiled: 0 functions, 0 bindings; 0 functions untyped"], [NEW_WARNING, NEW_UNCOMPILED]),
    ("a new untyped function", COMPILED, UNTYPED, 1,
     ["1 functions untyped", "2 " + NEW_UNCOMPILED, "src/A.qml:4: Functions without type annotations",
      "src/A.qml:4: Could not compile function half"], [NEW_WARNING]),
    ("a new uncompilable function", COMPILED, UNCOMPILABLE, 1,
     ["not compiled: 1 functions, 0 bindings", "1 " + NEW_UNCOMPILED, "src/A.qml:3: Could not compile function sum"],
     [NEW_WARNING]),
    ("a new uncompiled binding", COMPILED, UNCOMPILED_BINDING, 1,
     ["not compiled: 0 functions, 1 bindings", "src/A.qml:4: Could not compile binding for width"], [NEW_WARNING]),
    ("a known one, its line moved", UNCOMPILABLE, "// The sums.\n" + UNCOMPILABLE, 0,
     ["not compiled: 1 functions", "no new function(s) or binding(s) not compiled (1 known)"],
     ["fixed", NEW_UNCOMPILED]),
    ("a known one fixed", UNCOMPILABLE, COMPILED, 0,
     ["(0 known, 1 fixed: run --update to drop them from the list)"], []),
    # Messages naming the file by its path name it from the checkout's root.
    ("a known binding", UNCOMPILED_BINDING, UNCOMPILED_BINDING, 0,
     ["no new function(s) or binding(s) not compiled (1 known)"], []),
    ("a new qmllint warning", COMPILED, UNQUALIFIED, 1,
     ["1 " + NEW_WARNING, "src/A.qml:3: Unqualified access"], []),
]


def run(args, cwd):
    return subprocess.run(args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def main():
    if not os.path.exists(qmllint) or not all(shutil.which(t) for t in ("cmake", "ninja", "qtpaths6")):
        print("qmllint, cmake, ninja or qtpaths6 missing")
        return 1
    qt_qml = subprocess.run(["qtpaths6", "-query", "QT_INSTALL_QML"], stdout=subprocess.PIPE,
                            text=True).stdout.strip()
    failures = 0
    with tempfile.TemporaryDirectory(prefix="tst-qml-lint-") as root:
        os.makedirs(os.path.join(root, "scripts"))
        os.makedirs(os.path.join(root, "src"))
        os.makedirs(os.path.join(root, "tests", "qmllint"))
        shutil.copy(script, os.path.join(root, "scripts", "qml-lint"))
        qml = os.path.join(root, "src", "A.qml")
        build = os.path.join(root, "build")
        with open(os.path.join(root, "CMakeLists.txt"), "w") as f:
            f.write("cmake_minimum_required(VERSION 3.21)\nproject(lintcase NONE)\n"
                    "add_custom_target(all_qmllint_json COMMAND %s --bare -I %s %s --json %s)\n"
                    % (qmllint, qt_qml, qml, os.path.join(build, "a_qmllint.json")))
        with open(qml, "w") as f:
            f.write(COMPILED)
        configured = run(["cmake", "-G", "Ninja", "-S", root, "-B", build], root)
        if configured.returncode != 0:
            print(configured.stdout)
            return 1
        lint = [sys.executable, os.path.join(root, "scripts", "qml-lint"), build]
        for name, known, checked, code, said, unsaid in CASES:
            with open(qml, "w") as f:
                f.write(known)
            updated = run(lint + ["--update"], root)
            with open(qml, "w") as f:
                f.write(checked)
            result = run(lint, root)
            problems = []
            if updated.returncode != 0:
                problems.append("--update exited %d" % updated.returncode)
            if result.returncode != code:
                problems.append("exit %d, expected %d" % (result.returncode, code))
            problems += ["no %r" % s for s in said if s not in result.stdout]
            problems += ["says %r" % s for s in unsaid if s in result.stdout]
            with open(os.path.join(root, "tests", "qmllint", "known-uncompiled.txt")) as f:
                listed = f.read()
            # The lists name files from the checkout's root, so every checkout shares them.
            if root in listed:
                problems.append("the list holds the checkout's own path")
            print("%s %s%s" % ("FAIL" if problems else "PASS", name,
                               ": " + "; ".join(problems) + "\n" + result.stdout if problems else ""))
            failures += bool(problems)
    print("%d of %d cases failed" % (failures, len(CASES)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
