// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import Brelta.Ui

// A list row and its inside (picture, title and line under it, chevron): what it is called, and
// how pointer and keys open it or ask for its menu.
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
    ListRow {
        id: row
        x: 20
        y: 80
        width: 420
        text: content.title
        Accessible.description: content.detail
        property int opened: 0
        property var menus: []
        onOpenRequested: opened++
        onMenuRequested: (at) => menus.push(at)
        contentItem: content
        readonly property Item _body: ListRowContent {
            id: content
            title: "Favoritos"
            detail: "3 ítems"
            Rectangle {
                id: picture
                anchors.fill: parent
                color: "red"
            }
        }
    }

    TestCase {
        id: tc
        name: "ListRow"
        when: windowShown

        function init() {
            content.title = "Favoritos"
            content.detail = "3 ítems"
            row.opened = 0
            row.menus = []
            row.editMode = false
            before.forceActiveFocus(Qt.TabFocusReason)
        }

        // Title and detail are plain text; a long title keeps one line, elided before the chevron.
        function test_texts_data() {
            return [
                { tag: "short", title: "Favoritos", detail: "0 ítems", elided: false },
                { tag: "markup", title: "<b>Mi lista</b>", detail: "<i>Categoría</i>", elided: false },
                { tag: "long", title: "Una playlist con un nombre larguísimo ".repeat(6), detail: "12 ítems", elided: true },
                { tag: "empty detail", title: "Canciones", detail: "", elided: false },
            ]
        }
        function test_texts(d) {
            content.title = d.title
            content.detail = d.detail
            const title = findChild(content, "rowTitle")
            const detail = findChild(content, "rowDetail")
            compare(title.text, d.title)
            compare(title.textFormat, Text.PlainText)
            compare(detail.text, d.detail)
            compare(detail.textFormat, Text.PlainText)
            compare(title.truncated, d.elided)
            compare(title.lineCount, 1)
            // The title ends before the chevron.
            const right = title.mapToItem(content, title.width, 0).x
            verify(right <= content.width - Theme.gapMedium - 24 - Theme.spaceS + 0.5, "title ends at " + right)
            // The delegate reads what the content shows.
            compare(row.Accessible.name, d.title)
            compare(row.Accessible.description, d.detail)
        }

        // The picture fills its 56-pixel square, 10 in from the left and centred in the row.
        function test_picture() {
            compare(picture.width, 56)
            compare(picture.height, 56)
            const at = picture.mapToItem(content, 0, 0)
            compare(at.x, 10)
            compare(at.y, (content.height - 56) / 2)
            const title = findChild(content, "rowTitle")
            compare(title.mapToItem(content, 0, 0).x, 10 + 56 + Theme.gapLarge)
        }

        // The parts take neither focus nor keys: Tab lands on the delegate, with a ring round it;
        // these keys open the row or ask for its menu from the keyboard.
        function test_keys_data() {
            return [{ tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier, opened: 1, menus: 0 },
                    { tag: "keypad Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, opened: 1, menus: 0 },
                    { tag: "Space", key: Qt.Key_Space, modifiers: Qt.NoModifier, opened: 1, menus: 0 },
                    { tag: "Menu", key: Qt.Key_Menu, modifiers: Qt.NoModifier, opened: 0, menus: 1 },
                    { tag: "Shift+F10", key: Qt.Key_F10, modifiers: Qt.ShiftModifier, opened: 0, menus: 1 },
                    { tag: "another key does nothing", key: Qt.Key_A, modifiers: Qt.NoModifier, opened: 0, menus: 0 }]
        }
        function test_keys(d) {
            verify(!content.activeFocusOnTab)
            keyClick(Qt.Key_Tab)
            verify(row.activeFocus, "Tab lands on the row")
            compare(row.height, 76)
            const ring = findChild(row, "focusRing")
            verify(ring.visible)
            compare(ring.parent, row)
            compare(ring.radius, Theme.radiusCard)
            keyClick(d.key, d.modifiers)
            compare(row.opened, d.opened)
            compare(row.menus.length, d.menus)
            if (d.menus > 0)
                compare(row.menus[0], undefined)
        }

        // A right click asks for the menu where the pointer is, a long press at the pointer;
        // a left click opens the row; held down, the row lightens.
        function test_pointer_data() {
            return [{ tag: "left", button: Qt.LeftButton, opened: 1, menus: 0 },
                    // (the delegate counts a right click as a click too; what matters is the menu)
                    { tag: "right", button: Qt.RightButton, menus: 1, at: "point" },
                    { tag: "long press", hold: true, opened: 0, menus: 1, at: "pointer" }]
        }
        function test_pointer(d) {
            const bg = findChild(row, "rowBackground")
            verify(Qt.colorEqual(bg.color, Theme.white05))
            if (d.hold) {
                mousePress(row, 200, 30)
                verify(Qt.colorEqual(bg.color, Theme.white10), "held " + bg.color)
                tryVerify(function() { return row.menus.length > 0 }, 3000)
                mouseRelease(row, 200, 30)
            } else {
                mouseClick(row, 200, 30, d.button)
            }
            if (d.opened !== undefined)
                compare(row.opened, d.opened)
            compare(row.menus.length, d.menus)
            if (d.at === "point") {
                const at = row.mapToItem(null, 200, 30)
                compare(row.menus[0].x, at.x)
                compare(row.menus[0].y, at.y)
            } else if (d.at === "pointer") {
                compare(row.menus[0], "pointer")
            }
        }

        // While its list is being edited nothing opens it or its menu.
        function test_editMode_data() {
            return [{ tag: "click", act: function() { mouseClick(row, 200, 30) } },
                    { tag: "right click", act: function() { mouseClick(row, 200, 30, Qt.RightButton) } },
                    { tag: "Return", act: function() { row.forceActiveFocus(); keyClick(Qt.Key_Return) } },
                    { tag: "Menu key", act: function() { row.forceActiveFocus(); keyClick(Qt.Key_Menu) } },
                    { tag: "calls", act: function() { verify(!row.open()); verify(!row.showMenu(undefined)) } }]
        }
        function test_editMode(d) {
            row.editMode = true
            d.act()
            compare(row.opened, 0)
            compare(row.menus.length, 0)
            row.editMode = false
            verify(row.open())
            compare(row.opened, 1)
        }

        // Screen readers read a list item by its text, with the detail as its description.
        function test_readAsAListItem() {
            compare(row.Accessible.role, Accessible.ListItem)
            compare(row.Accessible.name, "Favoritos")
            compare(row.Accessible.description, "3 ítems")
            compare(row.swipe.enabled, false)
        }
    }
}
