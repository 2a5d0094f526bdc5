// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brelta.Ui

// "Atajos de teclado": every player key, opened with "?" and from the settings page.
//   UiHelpers.openDialog(host, MediaActions.shortcutsDialog, {})
LiquidGlassDialog {
    id: dlg
    objectName: "shortcutsDialog"
    // Its name for screen readers and the heading beside its icon.
    title: qsTr("Atajos de teclado")

    titleIcon: "keyboard"

    Flickable {
        id: scroller
        height: Math.min(contentHeight, (dlg.parent ? dlg.parent.height : 600) - 220)
        contentHeight: table.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: table
            width: scroller.width
            spacing: Theme.spaceS
            Repeater {
                model: PlaybackKeys.rows
                delegate: RowLayout {
                    id: shortcutRow
                    required property var modelData
                    width: parent ? parent.width : 0
                    spacing: Theme.spaceM
                    Accessible.role: Accessible.StaticText
                    Accessible.name: shortcutRow.modelData[0] + ": " + shortcutRow.modelData[1]
                    Rectangle {
                        Layout.preferredWidth: 112
                        Layout.preferredHeight: keyText.implicitHeight + Theme.spaceS
                        radius: 6
                        color: Theme.white10
                        border.color: Theme.white22
                        Label {
                            id: keyText
                            // The row says key and meaning at once: read once, not again here.
                            Accessible.ignored: true
                            anchors.centerIn: parent
                            text: shortcutRow.modelData[0]
                            textFormat: Text.PlainText
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                            font.bold: true
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        Accessible.ignored: true
                        text: shortcutRow.modelData[1]
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    actions: [
        DialogButton {
            objectName: "shortcutsCloseButton"
            text: qsTr("Cerrar")
            textColor: Theme.accent
            onClicked: dlg.close()
        }
    ]
}
