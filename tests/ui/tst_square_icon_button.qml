// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import Brelta.Ui

// The square icon button: its two looks, its spinner, the tooltip that names it, and its keys.
Item {
    id: root
    width: 400
    height: 300

    Button {
        id: before
        x: 10
        y: 10
        text: "Antes"
    }
    SquareIconButton {
        id: square
        x: 40
        y: 100
        iconName: "shuffle"
        text: "Reproducir en aleatorio"
        property int clicks: 0
        onClicked: clicks++
    }

    TestCase {
        id: tc
        name: "SquareIconButton"
        when: windowShown

        function init() {
            square.look = SquareIconButton.Quiet
            square.tint = Theme.text
            square.borderColor = Theme.white12
            square.busy = false
            square.enabled = true
            square.clicks = 0
            before.forceActiveFocus(Qt.TabFocusReason)
        }

        // Each look: fill at rest and held down, border, rounding of fill and ring, icon colour.
        function test_looks_data() {
            return [
                { tag: "quiet", look: SquareIconButton.Quiet, tint: Theme.text, rest: Theme.white08, down: Theme.white16,
                  border: 1, borderColor: Theme.white12, radius: Theme.radiusCard },
                { tag: "quiet, cancelling", look: SquareIconButton.Quiet, tint: Theme.error, borderColor: Theme.error,
                  rest: Theme.white08, down: Theme.white16, border: 1, radius: Theme.radiusCard },
                { tag: "outlined", look: SquareIconButton.Outlined, tint: Theme.accent, rest: Qt.rgba(0, 0, 0, 0),
                  down: Theme.white10, border: 1.5, borderColor: Theme.accent, radius: Theme.radiusM },
            ]
        }
        function test_looks(d) {
            square.look = d.look
            square.tint = d.tint
            if (d.borderColor !== undefined && d.look === SquareIconButton.Quiet)
                square.borderColor = d.borderColor
            const bg = square.background
            verify(Qt.colorEqual(bg.color, d.rest), "at rest " + bg.color)
            compare(bg.border.width, d.border)
            verify(Qt.colorEqual(bg.border.color, d.borderColor), "border " + bg.border.color)
            compare(bg.radius, d.radius)
            compare(findChild(square, "focusRing").radius, d.radius)
            const icon = findChild(square, "squareIcon")
            verify(Qt.colorEqual(icon.color, d.tint), "icon " + icon.color)
            compare(icon.name, "shuffle")
            mousePress(square)
            verify(Qt.colorEqual(bg.color, d.down), "held down " + bg.color)
            mouseRelease(square)
            compare(square.clicks, 1)
        }

        // While busy a spinner turns round a smaller icon.
        function test_busy_data() {
            return [{ tag: "idle", busy: false, iconSize: 24 }, { tag: "busy", busy: true, iconSize: 18 }]
        }
        function test_busy(d) {
            square.busy = d.busy
            const spinner = findChild(square, "squareBusy")
            compare(spinner.visible, d.busy)
            compare(spinner.running, d.busy)
            compare(findChild(square, "squareIcon").size, d.iconSize)
        }

        // Only an icon shows: its text is its name for screen readers and its tooltip, shown at
        // once with the keyboard focus; Tab reaches it and these keys press it.
        function test_keysAndTip_data() {
            return [{ tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier },
                    { tag: "keypad Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier },
                    { tag: "Space", key: Qt.Key_Space, modifiers: Qt.NoModifier }]
        }
        function test_keysAndTip(d) {
            compare(square.Accessible.role, Accessible.Button)
            compare(square.Accessible.name, "Reproducir en aleatorio")
            keyClick(Qt.Key_Tab)
            verify(square.activeFocus, "Tab lands on the button")
            verify(findChild(square, "focusRing").visible)
            const tip = findChild(square, "squareTip")
            verify(tip, "its tip")
            tryVerify(function() { return tip.item !== null && tip.item.visible })
            compare(tip.item.text, "Reproducir en aleatorio")
            keyClick(d.key, d.modifiers)
            compare(square.clicks, 1)
        }

        function test_disabledIgnoresKeysAndTab() {
            square.enabled = false
            keyClick(Qt.Key_Tab)
            verify(!square.activeFocus)
            square.forceActiveFocus()
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Space)
            compare(square.clicks, 0)
        }
    }
}
