// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// The inside of a list row 76 high (a delegate's contentItem): a 56-pixel picture at the left,
// the title on one line with a grey line under it, and a chevron at the right that says the row
// opens a page. The delegate around it is the control: it carries the name, role and keys.
//   ItemDelegate {
//       id: row; text: name; Accessible.name: text
//       contentItem: ListRowContent { title: row.text; detail: "3 ítems"; SmartImage { anchors.fill: parent } }
//   }
Item {
    id: content
    property string title: ""
    property string detail: ""
    // The picture's own items, laid out in its 56-pixel square.
    default property alias picture: thumb.data

    Item {
        id: thumb
        x: 10
        width: 56
        height: 56
        anchors.verticalCenter: parent.verticalCenter
    }
    Column {
        anchors.left: thumb.right
        anchors.leftMargin: Theme.gapLarge
        anchors.right: chevron.left
        anchors.rightMargin: Theme.spaceS
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Label {
            objectName: "rowTitle"
            width: parent.width
            text: content.title
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Label {
            objectName: "rowDetail"
            text: content.detail
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontDetail
        }
    }
    MaterialIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapMedium
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_right"
        color: Theme.secondaryText
    }
}
