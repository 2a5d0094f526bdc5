// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import Brelta.Ui

// The pill switch: one tab per label, the thumb under the chosen one, choosing by pointer and keys.
Item {
    id: root
    width: 600
    height: 200

    Button {
        id: before
        x: 10
        y: 10
        text: "Antes"
    }
    PillSwitch {
        id: pill
        x: 20
        y: 80
        width: 408
        height: 44
        labelObjectName: "pillLabel"
        labels: ["Playlists", "Descargas"]
        // The owner keeps the choice, as the pages do.
        onSelected: (index) => { chosen.push(index); currentIndex = index }
        property var chosen: []
    }

    TestCase {
        id: tc
        name: "PillSwitch"
        when: windowShown

        function init() {
            pill.labels = ["Playlists", "Descargas"]
            pill.currentIndex = 0
            pill.chosen = []
            before.forceActiveFocus(Qt.TabFocusReason)
        }

        function segments() {
            const found = []
            for (let i = 0; i < pill.labels.length; ++i) {
                const label = findChild(pill, "pillLabel" + i)
                verify(label, "segment " + i)
                found.push({ label: label, area: label.parent.children[1] })
            }
            return found
        }

        // Each label makes an equal segment, read as a tab that says whether it is chosen.
        function test_segments_data() {
            return [
                { tag: "two", labels: ["Audio (1)", "Video (7)"], current: 1 },
                { tag: "three", labels: ["A", "B", "C"], current: 2 },
                { tag: "one", labels: ["Solo"], current: 0 },
                { tag: "markup stays text", labels: ["<i>x</i>", "y"], current: 0 },
            ]
        }
        function test_segments(d) {
            pill.labels = d.labels
            pill.currentIndex = d.current
            const segs = segments()
            compare(segs.length, d.labels.length)
            const width = (pill.width - 8) / d.labels.length
            for (let i = 0; i < segs.length; ++i) {
                const s = segs[i]
                compare(s.label.text, d.labels[i])
                compare(s.label.textFormat, Text.PlainText)
                compare(s.area.Accessible.role, Accessible.PageTab)
                compare(s.area.Accessible.name, d.labels[i])
                compare(s.area.Accessible.selected, i === d.current)
                compare(s.label.font.bold, i === d.current)
                compare(s.label.parent.width, width)
            }
            const thumb = findChild(pill, "pillThumb")
            tryCompare(thumb, "x", 4 + d.current * width)
            compare(thumb.width, width)
        }

        // A click on a segment reports it; the owner's choice moves the thumb.
        function test_clickChooses_data() {
            return [{ tag: "second", index: 1 }, { tag: "first again", index: 0 }]
        }
        function test_clickChooses(d) {
            pill.currentIndex = 1 - d.index
            const area = segments()[d.index].area
            mouseClick(area)
            compare(pill.chosen, [d.index])
            compare(pill.currentIndex, d.index)
            verify(segments()[d.index].area.Accessible.selected)
        }

        // Tab walks the segments with a ring; each of these keys chooses the focused one.
        function test_keysChoose_data() {
            return [{ tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier },
                    { tag: "keypad Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier },
                    { tag: "Space", key: Qt.Key_Space, modifiers: Qt.NoModifier }]
        }
        function test_keysChoose(d) {
            const segs = segments()
            keyClick(Qt.Key_Tab)
            verify(segs[0].area.activeFocus, "Tab lands on the first segment")
            keyClick(Qt.Key_Tab)
            verify(segs[1].area.activeFocus, "Tab moves on to the second")
            verify(findChild(segs[1].area, "focusRing").visible)
            keyClick(d.key, d.modifiers)
            compare(pill.chosen, [1])
            compare(pill.currentIndex, 1)
        }

        // The hover light and the ring follow the rounding asked for, half the height unless told.
        function test_segmentRounding_data() {
            return [{ tag: "default", radius: undefined, expected: 18 },
                    { tag: "Home's", radius: Theme.radiusL, expected: 16 }]
        }
        function test_segmentRounding(d) {
            if (d.radius !== undefined)
                pill.segmentRadius = d.radius
            compare(segments()[0].area.ringRadius, d.expected)
            pill.segmentRadius = Qt.binding(function() { return pill.segmentHeight / 2 })
        }
    }
}
