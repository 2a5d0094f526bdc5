// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import Brelta.Ui

// The wide action button: its three looks, the keys that press it and what screen readers read.
Item {
    id: root
    width: 600
    height: 300

    Button {
        id: before
        x: 10
        y: 10
        text: "Antes"
    }
    ActionButton {
        id: button
        objectName: "actionButton"
        x: 20
        y: 80
        width: 400
        height: 50
        text: "Reproducir"
        iconName: "play_arrow"
        property int clicks: 0
        onClicked: clicks++
    }

    TestCase {
        id: tc
        name: "ActionButton"
        when: windowShown

        function init() {
            button.look = ActionButton.Filled
            button.enabled = true
            button.clicks = 0
            before.forceActiveFocus(Qt.TabFocusReason)
        }

        function icon() {
            return findChild(button, "actionIcon")
        }
        function label() {
            return findChild(button, "actionLabel")
        }

        // Each look: the fill at rest and held down, the border, and the colour of icon and label.
        function test_looks_data() {
            return [
                { tag: "filled", look: ActionButton.Filled, rest: Theme.accent, down: Qt.darker(Theme.accent, 1.2),
                  border: 0, foreground: Theme.text },
                { tag: "outlined", look: ActionButton.Outlined, rest: Qt.rgba(0, 0, 0, 0),
                  down: Theme.withAlpha(Theme.accent, 0.2), border: 1.5, borderColor: Theme.accent, foreground: Theme.accent },
                { tag: "quiet", look: ActionButton.Quiet, rest: Theme.white07, down: Theme.white14,
                  border: 0.5, borderColor: Theme.white12, foreground: Theme.text },
            ]
        }
        function test_looks(d) {
            button.look = d.look
            const bg = button.background
            verify(Qt.colorEqual(bg.color, d.rest), "at rest " + bg.color)
            compare(bg.border.width, d.border)
            if (d.borderColor !== undefined)
                verify(Qt.colorEqual(bg.border.color, d.borderColor), "border " + bg.border.color)
            compare(bg.radius, Theme.radiusCard)
            button.cornerRadius = Theme.radiusM
            compare(bg.radius, Theme.radiusM)
            button.cornerRadius = Theme.radiusCard
            verify(Qt.colorEqual(icon().color, d.foreground), "icon " + icon().color)
            verify(Qt.colorEqual(label().color, d.foreground), "label " + label().color)
            mousePress(button, 30, 25)
            verify(button.down)
            verify(Qt.colorEqual(bg.color, d.down), "held down " + bg.color)
            mouseRelease(button, 30, 25)
            compare(button.clicks, 1)
        }

        // The label reads the text as plain text, the icon its ligature, in the sizes given.
        function test_content_data() {
            return [
                { tag: "Home", text: "Términos y Condiciones", icon: "description", iconSize: 20, labelSize: Theme.fontItem },
                { tag: "category page", text: "Reproducir", icon: "play_arrow", iconSize: 24, labelSize: Theme.fontLabel },
                { tag: "markup stays text", text: "<b>Ir</b> a Configuración", icon: "settings", iconSize: 20, labelSize: Theme.fontItem },
            ]
        }
        function test_content(d) {
            button.text = d.text
            button.iconName = d.icon
            button.iconSize = d.iconSize
            button.labelSize = d.labelSize
            compare(label().text, d.text)
            compare(label().textFormat, Text.PlainText)
            compare(label().font.pixelSize, d.labelSize)
            verify(label().font.bold)
            compare(icon().text, d.icon)
            compare(icon().size, d.iconSize)
            // Icon and label sit together in the middle of the button.
            const row = label().parent
            fuzzyCompare(row.mapToItem(button, row.width / 2, 0).x, button.width / 2, 1)
            button.text = "Reproducir"
            button.iconName = "play_arrow"
            button.iconSize = 20
            button.labelSize = Theme.fontItem
        }

        // Icon and label in the middle, or from the left after the padding.
        function test_alignment_data() {
            return [{ tag: "middle", alignment: Qt.AlignHCenter, padding: 0 },
                    { tag: "left", alignment: Qt.AlignLeft, padding: Theme.spaceS },
                    { tag: "left, no padding", alignment: Qt.AlignLeft, padding: 0 }]
        }
        function test_alignment(d) {
            button.alignment = d.alignment
            button.leftPadding = d.padding
            const row = label().parent
            if (d.alignment === Qt.AlignLeft)
                compare(row.mapToItem(button, 0, 0).x, d.padding)
            else
                fuzzyCompare(row.mapToItem(button, row.width / 2, 0).x, button.width / 2, 1)
            compare(row.mapToItem(button, 0, row.height / 2).y, button.height / 2)
            button.alignment = Qt.AlignHCenter
            button.leftPadding = 0
        }

        // Tab reaches it with a ring that shows where the keyboard is; each of these keys presses it.
        function test_keysPressIt_data() {
            return [{ tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier },
                    { tag: "keypad Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier },
                    { tag: "Space", key: Qt.Key_Space, modifiers: Qt.NoModifier }]
        }
        function test_keysPressIt(d) {
            keyClick(Qt.Key_Tab)
            verify(button.activeFocus, "Tab lands on the button")
            verify(findChild(button, "focusRing").visible)
            keyClick(d.key, d.modifiers)
            compare(button.clicks, 1)
        }

        function test_disabledIgnoresKeysAndTab() {
            button.enabled = false
            keyClick(Qt.Key_Tab)
            verify(!button.activeFocus)
            button.forceActiveFocus()
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Space)
            compare(button.clicks, 0)
        }

        // Screen readers read a push button named by its text.
        function test_readAsAButtonByItsText() {
            compare(button.Accessible.role, Accessible.Button)
            compare(button.Accessible.name, "Reproducir")
            button.text = "Descargar todo"
            compare(button.Accessible.name, "Descargar todo")
            button.text = "Reproducir"
        }
    }
}
