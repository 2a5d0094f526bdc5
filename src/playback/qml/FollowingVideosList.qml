// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Brelta.Ui

// The video page's list of the videos after the one it plays (its model: the page's MediaItemList).
// Its header and rows are built from components, out of reach of the page's ids: they read the
// page, its video and its list here, through the list (ListView.view). Its end is marked: a line
// under the last row, or a text when nothing follows.
// Qt 6.5: with pragma ComponentBehavior: Bound they read the page's ids, and page, video and
// videoList go.
ListView {
    id: list
    // Arrow keys, Home and End move the focus between its rows (UiHelpers.moveInView).
    keyNavigationEnabled: false
    Keys.onPressed: (event) => UiHelpers.moveInView(list, event)
    property Item page: null
    property var video: null
    property var videoList: []

    objectName: "followingList"
    clip: true
    spacing: Theme.spaceS

    footer: Item {
        id: end
        readonly property ListView view: ListView.view as ListView
        width: view ? view.width : 0
        height: endLabel.implicitHeight + 2 * Theme.spaceL + 24
        Label {
            id: endLabel
            objectName: "followingEnd"
            readonly property bool nothingFollows: end.view !== null && end.view.count === 0
            x: Theme.spaceL
            y: Theme.spaceL
            width: parent.width - 2 * Theme.spaceL
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: nothingFollows ? qsTr("Es el último video de la lista") : qsTr("Fin de la lista")
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }
    }
}
