// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import BreltaCore
import Brelta.Ui
import Brelta.Playback

// Search over everything stored or seen (the stored catalogue, downloads, playlists), with no
// connection needed. Results come as the user types, audio first, then video, each with the
// category it comes from. Enter plays the first result; Escape (the back action) closes.
//   BrowseNavigation.openSearch(fromItem)
Item {
    id: page
    objectName: "searchPage"
    // Named for screen readers: the page says what it is as the focus enters it.
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Búsqueda")

    property string query: ""
    // Audio rows, then video rows; each knows its group. Kept C++ data: a new query replaces only
    // the rows that differ, so the tiles still shown stay as they are.
    readonly property SearchResults results: SearchResults {
        query: page.query
        // Results shown per kind: enough to find by scrolling; a longer list means a better query.
        limit: 50
    }
    readonly property real bottomSpace: PlayerSpace.getDynamicBottomPadding()

    function playFirst() {
        if (results.audioCount > 0)
            MediaActions.playAudioFrom(page, results.get(0), results.audioGroup, qsTr("Búsqueda"))
        else if (results.videoCount > 0)
            MediaActions.openVideo(page, results.get(0), results.videoGroup)
    }

    function focusField() {
        field.forceActiveFocus()
        field.selectAll()
    }

    // Typing goes to the field as soon as the page is on its stack (not only after the slide-in,
    // so the first letters typed after Ctrl+F are kept).
    Timer {
        running: true
        interval: 0
        onTriggered: field.forceActiveFocus()
    }
    StackView.onActivated: if (!field.activeFocus) field.forceActiveFocus()

    // How many results there are, said to screen readers once the typing pauses (the list
    // itself shows nothing focusable while the field keeps the focus).
    Timer {
        id: countSaid
        interval: 900
        onTriggered: {
            if (page.query.trim() === "" || !SearchService.ready)
                return
            var n = page.results.count
            UiHelpers.announce(n === 0 ? qsTr("Sin resultados")
                               : n === 1 ? qsTr("1 resultado") : qsTr("%1 resultados").arg(n))
        }
    }
    onQueryChanged: countSaid.restart()
    Connections {
        target: page.results
        function onCountChanged() { if (page.query.trim() !== "") countSaid.restart() }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    LiquidGlassAppBar {
        id: appBar
        // First in the Tab order: back, the field, then the results; drawn above them.
        z: 1
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        automaticallyImplyLeading: true
        blurSource: list
        titleItem: TextField {
            id: field
            objectName: "searchField"
            implicitWidth: Math.min(640, appBar.width - 140)
            placeholderText: qsTr("Buscar música y videos")
            Accessible.name: qsTr("Buscar")
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontItem
            Material.accent: Theme.accent
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextChanged: page.query = text
            onAccepted: page.playFirst()
        }
    }

    SearchResultList {
        id: list
        objectName: "searchResults"
        anchors.fill: parent
        model: page.results
        results: page.results
        audioQueue: page.results.audioGroup
        videoQueue: page.results.videoGroup
        audioTile: audioTileComponent
        videoTile: videoTileComponent
        topMargin: appBar.height + Theme.spaceM
        bottomMargin: page.bottomSpace
        leftMargin: Theme.spaceXl
        rightMargin: Theme.spaceXl
        spacing: Theme.spaceS
        // Only the rows on screen: every keystroke gives each row another result, and rows made
        // ahead off screen would be rebound with them. Scrolling takes rows from the pool.
        cacheBuffer: 0
        // Each keystroke replaces rows: the rows that go are kept for the ones that come, which
        // then only take their new item instead of being built anew.
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        // An item with its height known at once (a Column learns its height only when it is
        // laid out): the view then makes just the rows it shows.
        delegate: Item {
            id: row
            required property var modelData
            required property string group
            required property int index
            required property string itemId
            required property string title
            required property string detailText
            required property string imageUrl
            readonly property SearchResultList view: ListView.view as SearchResultList
            readonly property bool isAudio: group === "audio"
            readonly property int audioCount: view && (view as SearchResultList).results ? (view as SearchResultList).results.audioCount : 0
            readonly property int videoCount: view && (view as SearchResultList).results ? (view as SearchResultList).results.videoCount : 0
            readonly property bool firstOfGroup: index === 0 || (!isAudio && index === audioCount)
            width: view ? (view as SearchResultList).width - (view as SearchResultList).leftMargin - (view as SearchResultList).rightMargin : 0
            height: tile ? tile.y + tile.height : 0
            // Its tile, taken from the list (made ahead); another when the row changes kind.
            property MediaSwipeTile tile: null
            property bool tileIsAudio: false
            function attachTile() {
                if (!view || (tile && tileIsAudio === isAudio))
                    return
                if (tile)
                    view.giveTile(tile, tileIsAudio)
                const next = view.takeTile(isAudio) as MediaSwipeTile
                if (!next)
                    return
                tileIsAudio = isAudio
                next.parent = row
                next.y = Qt.binding(function() { return row.firstOfGroup ? groupTitle.implicitHeight + Theme.spaceS : 0 })
                next.width = Qt.binding(function() { return row.width })
                next.media = Qt.binding(function() { return row.modelData })
                next.mediaList = isAudio ? view.audioQueue : view.videoQueue
                next.itemId = Qt.binding(function() { return row.itemId })
                next.title = Qt.binding(function() { return row.title })
                next.detailText = Qt.binding(function() { return row.detailText })
                next.imageUrl = Qt.binding(function() { return row.imageUrl })
                next.visible = true
                tile = next
            }
            Component.onCompleted: attachTile()
            onIsAudioChanged: attachTile()
            // A pooled row is only culled from the picture: hidden, it is out of the screen
            // reader's tree and of the Tab chain until it shows another result. A half-swiped row
            // does not come back half-swiped.
            ListView.onPooled: {
                visible = false
                if (tile)
                    tile.swipe.close()
            }
            ListView.onReused: visible = true

            Label {
                id: groupTitle
                visible: row.firstOfGroup
                topPadding: row.index === 0 ? 0 : Theme.spaceM
                text: (row.isAudio ? qsTr("Audio") : qsTr("Video")) + " ("
                      + (row.isAudio ? row.audioCount : row.videoCount) + ")"
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLabel
                font.bold: true
                Accessible.name: text
            }
        }
    }

    Component {
        id: audioTileComponent
        AudioListTile {
            sourceName: qsTr("Búsqueda")
        }
    }
    Component {
        id: videoTileComponent
        VideoListTile {}
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: Theme.spaceM
        visible: page.results.count === 0
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !SearchService.ready
            running: visible
            Material.accent: Theme.accent
        }
        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: SearchService.ready
            name: page.query.trim() === "" ? "search" : "search_off"
            color: Theme.mutedText
            size: 48
        }
        Label {
            objectName: "searchHint"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: !SearchService.ready ? qsTr("Preparando la búsqueda…")
                  : page.query.trim() === "" ? qsTr("Busca por título, descripción o categoría, también sin conexión.")
                  : qsTr("Sin resultados para «%1»").arg(page.query.trim())
            textFormat: Text.PlainText
            color: Theme.mutedText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontItem
        }
    }

}
