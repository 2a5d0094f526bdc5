// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import Brelta.Ui

// The heading of the glass dialogs: an icon and the title, or the title alone, or a dialog's own.
Item {
    id: root
    width: 800
    height: 600

    Button {
        id: openerButton
        x: 10
        y: 10
        text: "Abrir"
    }

    Component {
        id: dialogComp
        LiquidGlassDialog {
            id: dlg
            destroyOnClose: true
            opener: openerButton
            text: "Texto"
            actions: [
                DialogButton { objectName: "okButton"; text: "Entendido"; onClicked: dlg.close() }
            ]
        }
    }
    Component {
        id: ownTitleComp
        LiquidGlassDialog {
            destroyOnClose: true
            title: "Propio"
            titleContent: [ Label { objectName: "ownTitle"; text: "Propio" } ]
        }
    }

    TestCase {
        id: tc
        name: "DialogHeader"
        when: windowShown

        function open(comp, props) {
            const dlg = comp.createObject(root, props)
            dlg.open()
            tryVerify(function() { return dlg.opened })
            return dlg
        }
        function headerOf(dlg) {
            return findChild(dlg.contentItem, "titleHeader")
        }
        function plainTitleOf(dlg) {
            return findChild(dlg.contentItem, "titleLabel")
        }

        // An icon makes the heading a DialogHeader in the icon's colour and size; without one the
        // title stands alone; either way the dialog is named by the title.
        function test_heading_data() {
            return [
                { tag: "icon", title: "Información", icon: "info_outline", size: 26, color: Theme.accent, header: true },
                { tag: "icon smaller, other colour", title: "Sin Conexión", icon: "wifi_off", size: 24, color: Theme.warning, header: true },
                { tag: "no icon", title: "¿Borrar descarga?", icon: "", header: false },
                { tag: "markup stays text", title: "<b>Atajos</b>", icon: "keyboard", size: 26, color: Theme.accent, header: true },
            ]
        }
        function test_heading(d) {
            const props = { title: d.title, titleIcon: d.icon }
            if (d.size !== undefined)
                props.titleIconSize = d.size
            if (d.color !== undefined)
                props.titleIconColor = d.color
            const dlg = open(dialogComp, props)
            const header = headerOf(dlg)
            const plain = plainTitleOf(dlg)
            compare(header.visible, d.header)
            compare(plain.visible, !d.header)
            compare(dlg.contentItem.Accessible.name, d.title)
            compare(dlg.contentItem.Accessible.role, Accessible.Dialog)
            if (d.header) {
                const icon = findChild(header, "headerIcon")
                const label = findChild(header, "headerLabel")
                compare(icon.name, d.icon)
                compare(icon.size, d.size)
                verify(Qt.colorEqual(icon.color, d.color), "icon colour " + icon.color)
                compare(label.text, d.title)
                compare(label.textFormat, Text.PlainText)
                verify(label.font.bold)
                compare(label.font.pixelSize, Theme.fontTitle)
                // The label takes the rest of the line after the icon and the gap.
                compare(label.x, d.size + Theme.gapMedium)
                compare(label.width, header.width - d.size - Theme.gapMedium)
                compare(header.parent.implicitHeight, header.implicitHeight)
            } else {
                compare(plain.text, d.title)
                compare(plain.textFormat, Text.PlainText)
            }
            // The focus is on the dialog's button, not on the heading; Enter answers it.
            verify(!header.activeFocus && !plain.activeFocus)
            keyClick(Qt.Key_Return)
            tryVerify(function() { return !dlg.visible })
        }

        // A dialog that draws its own heading shows neither.
        function test_ownHeading() {
            const dlg = open(ownTitleComp, {})
            verify(!headerOf(dlg).visible)
            verify(!plainTitleOf(dlg).visible)
            verify(findChild(dlg.contentItem, "ownTitle").visible)
            dlg.close()
            tryVerify(function() { return !dlg.visible })
        }
    }
}
