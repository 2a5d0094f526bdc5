// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import BreltaCore
import Brelta.Ui
import "CollectionLogic.js" as CL

// A download row in selection mode: check box, artwork (square for music, wide for video),
// title and length. toggled(id) asks the page to flip the row's id.
ItemDelegate {
    id: row
    Accessible.onPressAction: clicked()
    FocusRing { radius: Theme.radiusM }
    focusPolicy: Qt.StrongFocus

    // The download (for its artwork), and what the row shows of it: its list's roles.
    property var record: ({})
    required property string recordId
    required property string title
    required property string detailText
    property bool isAudio: true
    property bool selected: false
    signal toggled(string id)

    height: 76
    padding: 0
    onClicked: toggled(recordId)
    // A check box row for screen readers: the title, and whether it is selected.
    text: title
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Keys.onReturnPressed: toggled(recordId)
    Keys.onEnterPressed: toggled(recordId)

    background: Rectangle {
        radius: Theme.radiusCard
        color: row.selected ? Theme.withAlpha(Theme.accent, 0.22) : Theme.white05
        border.width: row.selected ? 1.5 : 0.5
        border.color: row.selected ? Theme.accent : Theme.white12
    }

    // Built at once, not deferred as the style's own is, since it holds ids.
    contentItem: _body
    readonly property Item _body: Item {
        CheckBox {
            id: box
            objectName: "checkBox"
            // The row speaks for it.
            Accessible.ignored: true
            focusPolicy: Qt.NoFocus
            x: 4
            anchors.verticalCenter: parent.verticalCenter
            checked: row.selected
            Material.accent: Theme.accent
            // The page holds the selection; the box only asks for the change.
            onToggled: {
                checked = Qt.binding(function() { return row.selected })
                row.toggled(row.recordId)
            }
        }
        SmartImage {
            id: art
            anchors.left: box.right
            anchors.verticalCenter: parent.verticalCenter
            width: row.isAudio ? 56 : 96
            height: 56
            address: CollectionActions.imageUrl(row.record)
            fit: row.isAudio ? "cover" : "contain"
            borderRadius: Theme.radiusS
        }
        Column {
            anchors.left: art.right
            anchors.leftMargin: Theme.spaceM
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceM
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Label {
                width: parent.width
                text: row.title
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontItem
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Label {
                text: row.detailText
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
        }
    }
}
