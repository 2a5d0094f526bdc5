#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brelta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/plain-text-check over small QML files: what it reports and what it lets through.

    tst_plain_text_check.py     exits 1 when a case fails
"""
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
check = os.path.join(os.path.dirname(os.path.dirname(here)), "scripts", "plain-text-check")

# (name, QML of src/A.qml, allowed.txt, findings expected: one substring each, in order)
CASES = [
    ("label without format", 'Item { Label { text: title } }', "", ["A.qml:1: Label without textFormat"]),
    ("label with plain format", 'Item { Label { text: title; textFormat: Text.PlainText } }', "", []),
    ("label's own enum", 'Label {\n    text: title\n    textFormat: Label.PlainText\n}', "", []),
    ("rich format", 'Text { text: title; textFormat: Text.RichText }', "", ["Text with textFormat: Text.RichText"]),
    ("auto format", 'Text { text: title; textFormat: Text.AutoText }', "", ["Text with textFormat: Text.AutoText"]),
    ("a child's format is not its parent's",
     'Label {\n    text: a\n    Text { text: b; textFormat: Text.PlainText }\n}', "", ["A.qml:1: Label without"]),
    ("a parent's format is not its child's",
     'Label {\n    textFormat: Text.PlainText\n    Text {\n        text: b\n    }\n}', "", ["A.qml:3: Text without"]),
    ("format in a nested object's binding does not count",
     'Text {\n    font { bold: true }\n    Behavior on x { NumberAnimation { } }\n    property var f: ({ textFormat: 1 })\n}',
     "", ["A.qml:1: Text without"]),
    ("inline component", 'Item {\n    component Title: Label { text: "x" }\n}', "", ["A.qml:2: Label without"]),
    ("content item", 'Button {\n    contentItem: Text { text: parent.text }\n}', "", ["A.qml:2: Text without"]),
    ("file's root", 'Text {\n    property string name\n    text: name\n}', "", ["A.qml:1: Text without"]),
    ("words in strings and comments",
     'Item {\n    // Label { text: x }\n    /* Text { } */\n    property string s: "Label { text: y }"\n}', "", []),
    ("control with outside text", 'ItemDelegate { text: model.title }', "",
     ['ItemDelegate shows "text: model.title"']),
    ("control with its own text", 'Button { text: qsTr("Aceptar") }', "", []),
    ("control with a plain content item",
     'SwipeDelegate {\n    text: item.title\n    contentItem: Label { text: "t"; textFormat: Text.PlainText }\n}', "", []),
    ("attached tool tip", 'Item {\n    ToolTip.visible: true\n    ToolTip.text: name\n}', "", ["A.qml:3: attached ToolTip.text"]),
    ("allowed rich text", 'Text { id: cue; textFormat: Text.StyledText }', "src/A.qml: cue  # ours", []),
    ("allowed but no format", 'Text { id: cue; text: markup }', "src/A.qml: cue", ["'cue' is allowed rich text but sets no textFormat"]),
    ("allowed by objectName", 'MenuItem { objectName: "speed"; text: rate + "x" }', "src/A.qml: speed", []),
    ("allowed entry for nothing", 'Item { }', "# reason\nsrc/A.qml: gone", ["'src/A.qml: gone' matches no element"]),
]


def run(qml, allowed):
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "src")
        os.makedirs(src)
        with open(os.path.join(src, "A.qml"), "w", encoding="utf-8") as f:
            f.write(qml + "\n")
        allowed_path = os.path.join(tmp, "allowed.txt")
        with open(allowed_path, "w", encoding="utf-8") as f:
            f.write(allowed + "\n")
        done = subprocess.run([sys.executable, check, "--sources", src, "--allowed", allowed_path],
                              capture_output=True, text=True, timeout=60)
        lines = [l for l in done.stdout.splitlines() if not l.startswith("plain-text-check:")]
        return done.returncode, lines


def main():
    failed = 0
    for name, qml, allowed, expected in CASES:
        code, lines = run(qml, allowed)
        ok = code == (1 if expected else 0) and len(lines) == len(expected) and all(
            e in l for e, l in zip(expected, lines))
        print("%s: %s" % ("PASS" if ok else "FAIL", name))
        if not ok:
            failed += 1
            print("  exit %d, expected %r, got %r" % (code, expected, lines))
    print("%d passed, %d failed" % (len(CASES) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
