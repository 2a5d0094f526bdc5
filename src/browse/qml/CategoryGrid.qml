// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brelta.Ui

// The grid of category cards of the Audio and Video tabs and of a category page with
// subcategories: a spinner while loading, the no-connection message when there is nothing,
// else the cards.
Item {
    id: gridRoot

    property bool loading: true
    property var categories: []
    property bool isAudio: true
    // Look each card's artwork up by its key (video subcategories).
    property bool lookupArtwork: false
    property real bottomSpace: 85
    property real topMargin: Theme.spaceXl
    readonly property alias gridView: grid
    readonly property bool isEmpty: !loading && grid.count === 0
    // The no-connection message offers "Reintentar" (the tabs' grids).
    property bool retryable: false
    signal retryRequested()
    readonly property int columns: UiHelpers.getGridColumnCount(width, height)

    BusyIndicator {
        objectName: "gridSpinner"
        anchors.centerIn: parent
        running: gridRoot.loading
        visible: gridRoot.loading
        Material.accent: Theme.accent
    }

    Column {
        objectName: "noConnection"
        anchors.centerIn: parent
        visible: gridRoot.isEmpty
        spacing: Theme.gapLarge
        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "wifi_off"
            size: 56
            color: Theme.dimText
        }
        Text {
            objectName: "noConnectionText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, gridRoot.width - 40)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Sin conexión. Ve a 'Colección' > 'Descargas'")
            textFormat: Text.PlainText
            color: Theme.mutedText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontItem
        }
        Button {
            objectName: "retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: gridRoot.retryable
            flat: true
            text: qsTr("Reintentar")
            Material.foreground: Theme.accent
            font.family: Theme.fontFamily
            font.bold: true
            onClicked: gridRoot.retryRequested()
        }
    }

    CategoryGridView {
        id: grid
        objectName: "categoryGridView"
        isAudio: gridRoot.isAudio
        lookupArtwork: gridRoot.lookupArtwork
        anchors.fill: parent
        visible: !gridRoot.loading && !gridRoot.isEmpty
        model: gridRoot.loading ? [] : (gridRoot.categories || [])
        leftMargin: Theme.spaceXl
        rightMargin: Theme.spaceXl - spacing
        topMargin: gridRoot.topMargin
        bottomMargin: gridRoot.bottomSpace + 20 - spacing
        cacheBuffer: 500
        clip: false
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: Math.max(1, (width - 40 + spacing) / gridRoot.columns)
        cellHeight: (cellWidth - spacing) * 0.75 + spacing
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        delegate: Item {
            id: cell
            required property var modelData
            required property int index
            readonly property CategoryGridView view: GridView.view as CategoryGridView
            width: view ? (view as CategoryGridView).cellWidth : 0
            height: view ? (view as CategoryGridView).cellHeight : 0
            objectName: "category_" + (modelData ? modelData.key : "") + "_" + index

            CategoryCard {
                width: parent.width - (cell.view ? (cell.view as CategoryGridView).spacing : 0)
                height: parent.height - (cell.view ? (cell.view as CategoryGridView).spacing : 0)
                category: cell.modelData
                isAudio: cell.view ? (cell.view as CategoryGridView).isAudio : true
                lookupArtwork: cell.view ? (cell.view as CategoryGridView).lookupArtwork : false
            }
        }
    }
}
