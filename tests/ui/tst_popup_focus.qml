// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import Brelta.Ui

// Dialogs and menus take the focus as they open, answer Enter as Space, and give the focus back
// to the control that opened them.
Item {
    id: root
    width: 800
    height: 600

    Button {
        id: opener
        objectName: "opener"
        x: 40
        y: 60
        text: "Abrir"
    }
    Button {
        id: other
        x: 300
        y: 60
        text: "Otro"
    }
    Rectangle {
        id: card
        x: 40
        y: 300
        width: 200
        height: 120
        TapArea {
            id: cardArea
            name: "Tarjeta"
            property var heldAt: undefined
            property int taps: 0
            onTapped: taps++
            onHeld: (at) => { heldAt = at }
        }
    }

    Component {
        id: menuComp
        GlassMenu {
            id: menu
            title: "Menú"
            property int chosen: -1
            property var openDialogFrom: null
            // The entry closes the menu before it opens the dialog, as the program's menus do.
            property bool closeFirst: false
            GlassMenuItem { objectName: "first"; text: "Primero"; onTriggered: menu.chosen = 0 }
            GlassMenuItem {
                objectName: "second"
                text: "Segundo"
                onTriggered: {
                    menu.chosen = 1
                    if (menu.closeFirst)
                        menu.close()
                    if (menu.openDialogFrom)
                        UiHelpers.confirm(menu.openDialogFrom, { title: "¿Seguro?", text: "Pregunta" })
                }
            }
        }
    }
    QtObject {
        id: rateHolder
        property real rate: 1
    }
    GlassMenu {
        id: radioMenu
        title: "Velocidad"
        Repeater {
            model: [0.5, 1, 2]
            GlassMenuItem {
                required property var modelData
                objectName: "rate" + modelData
                text: modelData + "x"
                radio: true
                chosen: modelData === rateHolder.rate
                onTriggered: rateHolder.rate = modelData
            }
        }
    }

    TestCase {
        id: tc
        name: "PopupFocus"
        when: windowShown

        function focused() {
            return UiHelpers.activeFocusItem(root)
        }

        function closeAll() {
            const d = UiHelpers.lastDialog
            if (d && UiHelpers.isAlive(d) && d.visible)
                d.close()
            if (radioMenu.visible)
                radioMenu.close()
            tryVerify(function() { return UiHelpers.openPopupCount === 0 }, 3000)
        }

        function init() {
            opener.forceActiveFocus(Qt.TabFocusReason)
        }
        function cleanup() {
            closeAll()
        }

        function openConfirm() {
            let answer = undefined
            UiHelpers.confirm(opener, { title: "¿Borrar descarga?", text: "Se eliminará el archivo.",
                                        noText: "Cancelar", yesText: "Borrar" })
                .then(function(yes) { answer = yes })
            const dlg = UiHelpers.lastDialog
            tryVerify(function() { return dlg.opened })
            return { dlg: dlg, answer: function() { return answer } }
        }

        // The question and its text are what a screen reader reads with the focused button.
        function test_confirmTakesTheFocusAsAnAlert() {
            const c = openConfirm()
            const f = focused()
            verify(UiHelpers.isInside(f, c.dlg.panel), "focus on " + f)
            compare(f.text, "Borrar")
            // The ring shows where Enter will press.
            verify(findChild(f, "focusRing").visible)
            compare(c.dlg.panel.Accessible.role, Accessible.AlertMessage)
            compare(c.dlg.panel.Accessible.name, "¿Borrar descarga?")
            compare(c.dlg.panel.Accessible.description, "Se eliminará el archivo.")
        }

        function test_enterPressesTheFocusedButton_data() {
            return [{ tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier },
                    { tag: "keypad Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier },
                    { tag: "Space", key: Qt.Key_Space, modifiers: Qt.NoModifier }]
        }
        function test_enterPressesTheFocusedButton(d) {
            const c = openConfirm()
            keyClick(d.key, d.modifiers)
            tryVerify(function() { return c.answer() !== undefined })
            compare(c.answer(), true)
        }

        // However it closes, the focus is back on the button that opened it.
        function test_closingGivesTheFocusBack_data() {
            return [{ tag: "Escape", key: Qt.Key_Escape, answer: false },
                    { tag: "Return on the yes button", key: Qt.Key_Return, answer: true },
                    { tag: "Tab to the no button, then Space", key: Qt.Key_Tab, then: Qt.Key_Space, answer: false }]
        }
        function test_closingGivesTheFocusBack(d) {
            const c = openConfirm()
            keyClick(d.key)
            if (d.then !== undefined)
                keyClick(d.then)
            tryVerify(function() { return c.answer() !== undefined })
            compare(c.answer(), d.answer)
            tryVerify(function() { return !c.dlg.visible || !UiHelpers.isAlive(c.dlg) })
            tryCompare(opener, "activeFocus", true)
        }

        // Where the user moves the focus once it is back, it stays, though the dialog is still
        // fading out.
        function test_focusMovedWhileClosingStays() {
            const c = openConfirm()
            keyClick(Qt.Key_Escape)
            tryCompare(opener, "activeFocus", true)
            other.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function() { return UiHelpers.openPopupCount === 0 })
            tryVerify(function() { return !UiHelpers.isAlive(c.dlg) || !c.dlg.visible })
            compare(focused(), other)
        }

        // A menu opens below its button with its first entry focused; Enter chooses.
        function test_menuFocusesItsFirstEntryAndChoosesWithEnter_data() {
            return [{ tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier, chosen: 0 },
                    { tag: "keypad Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, chosen: 0 },
                    { tag: "Down, then Return", down: true, key: Qt.Key_Return, modifiers: Qt.NoModifier, chosen: 1 }]
        }
        function test_menuFocusesItsFirstEntryAndChoosesWithEnter(d) {
            const menu = UiHelpers.openMenu(opener, menuComp, {}, opener)
            tryVerify(function() { return menu.opened })
            compare(focused().objectName, "first")
            const p = opener.mapToItem(null, 0, opener.height)
            compare(menu.x, p.x)
            compare(menu.y, p.y)
            if (d.down)
                keyClick(Qt.Key_Down)
            keyClick(d.key, d.modifiers)
            compare(menu.chosen, d.chosen)
            tryCompare(opener, "activeFocus", true)
        }

        // At the pointer, the menu gives the focus to the element it was opened for.
        function test_menuAtThePointerGivesTheFocusToItsElement() {
            other.forceActiveFocus()
            cardArea.heldAt = undefined
            mouseClick(cardArea, 150, 70, Qt.RightButton)
            const menu = UiHelpers.openMenu(cardArea, menuComp, {}, cardArea.heldAt)
            tryVerify(function() { return menu.opened })
            compare(menu.x, 40 + 150)
            compare(menu.y, 300 + 70)
            keyClick(Qt.Key_Escape)
            tryCompare(cardArea, "activeFocus", true)
        }

        // A dialog chosen in a menu gives the focus back to the menu's button, not to the
        // menu's entry that is gone.
        function test_dialogFromAMenuGivesTheFocusToTheMenusOpener_data() {
            return [{ tag: "the menu closes after the entry", closeFirst: false },
                    { tag: "the entry closes the menu first", closeFirst: true }]
        }
        function test_dialogFromAMenuGivesTheFocusToTheMenusOpener(d) {
            const menu = UiHelpers.openMenu(opener, menuComp, { openDialogFrom: card, closeFirst: d.closeFirst }, opener)
            tryVerify(function() { return menu.opened })
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            const dlg = UiHelpers.lastDialog
            verify(dlg !== menu)
            tryVerify(function() { return dlg.opened })
            tryVerify(function() { return UiHelpers.isInside(focused(), dlg.panel) })
            keyClick(Qt.Key_Escape)
            tryCompare(opener, "activeFocus", true)
        }

        // A right click or a long press holds a card at the pointer; the Menu key at the card.
        function test_cardHeldByRightClickAndMenuKey() {
            cardArea.heldAt = undefined
            mouseClick(cardArea, 20, 30, Qt.RightButton)
            compare(cardArea.heldAt, Qt.point(60, 330))
            compare(cardArea.taps, 0)
            cardArea.heldAt = undefined
            cardArea.forceActiveFocus()
            keyClick(Qt.Key_Menu)
            compare(cardArea.heldAt, null)
            cardArea.heldAt = undefined
            keyClick(Qt.Key_F10, Qt.ShiftModifier)
            compare(cardArea.heldAt, null)
        }

        // One choice of several: radio items with their checked state.
        function test_singleChoiceEntriesAreRadioItems() {
            rateHolder.rate = 1
            UiHelpers.popupMenu(radioMenu, other)
            tryVerify(function() { return radioMenu.opened })
            for (let i = 0; i < radioMenu.count; ++i) {
                const it = radioMenu.itemAt(i)
                compare(it.Accessible.role, Accessible.RadioButton)
                verify(it.checkable)
                compare(it.checked, it.text === "1x")
                compare(findChild(it, "radioMark").visible, true)
            }
            // Choosing another moves the mark; choosing the current one again keeps it.
            keyClick(Qt.Key_Return)
            compare(rateHolder.rate, 0.5)
            verify(radioMenu.itemAt(0).checked)
            verify(!radioMenu.itemAt(1).checked)
            tryCompare(other, "activeFocus", true)
            tryVerify(function() { return !radioMenu.visible })
            UiHelpers.popupMenu(radioMenu, other)
            tryVerify(function() { return radioMenu.opened })
            keyClick(Qt.Key_Return)
            compare(rateHolder.rate, 0.5)
            verify(radioMenu.itemAt(0).checked)
            verify(!radioMenu.itemAt(2).checked)
        }
    }
}
