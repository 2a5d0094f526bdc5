// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// The head of a context menu: what it is about, an icon, a bold name and a grey line under it.
// Not an entry: the keys pass it by.
//   MenuHeader { width: menu.availableWidth; iconName: "playlist_play"; title: "..."; detail: "3 ítems" }
Item {
    id: header
    property string iconName: ""
    property color iconColor: Theme.accent
    property string title: ""
    property string detail: ""

    implicitHeight: 56
    Row {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spaceL
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceL
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spaceM
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: header.iconName
            color: header.iconColor
            size: 26
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 26 - Theme.spaceM
            Label {
                width: parent.width
                text: header.title
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontItem
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                width: parent.width
                visible: text !== ""
                text: header.detail
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontDetail
                elide: Text.ElideRight
            }
        }
    }
}
