// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import BreltaCore
import Brelta.Ui
import Brelta.Playback

// The page of one catalogue category: its subcategories as a grid of cards, or its media as a
// list of tiles with play all, shuffle and download all. A stored category shows at once.
Item {
    id: page
    objectName: "folderDetailScreen"
    // Named for screen readers: the page says what it is as the focus enters it.
    Accessible.role: Accessible.Pane
    Accessible.name: name

    property string categoryKey: ""
    property string name: ""
    property alias categoryName: page.name
    property bool isAudio: true

    // The category's media, else its subcategories; the rows stay C++ data until a tile shows one.
    readonly property CategoryItems content: CategoryItems { categoryKey: page.categoryKey }
    property bool loading: true
    property bool downloading: false
    // Each download-all run gets its own number: a cancelled run that ends late never clears the
    // state of a newer one.
    property int _downloadRun: 0

    readonly property bool isMediaList: content.playable
    // What the page shows. Not read from "visible": a page under another page, or in a tab that
    // is not selected, keeps its list (and where the user scrolled to).
    readonly property bool _showsMedia: !loading && isMediaList
    readonly property bool _showsGrid: !loading && content.count > 0 && !isMediaList
    readonly property real bottomSpace: PlayerSpace.getDynamicBottomPadding()
    readonly property alias mediaList: mediaList
    readonly property alias subcategoryGrid: subcategoryGrid
    readonly property bool pinned: categoryKey !== "" && PlaylistManager.pinnedKeys[categoryKey] === true

    signal loaded()


    Component.onCompleted: _load()

    // ---- data -------------------------------------------------------------------------------

    function _load() {
        // A stored copy goes on screen first: the fresh copy (as large, and as slow to take in)
        // is asked for once that frame is out.
        if (content.showStored()) {
            loading = false
            loaded()
            Platform.afterNextFrame(page, function() { page._refresh() })
        } else {
            _refresh()
        }
    }

    function _refresh() {
        UiHelpers.awaitTask(content.refresh(BrowseLimits.folderFetchMs), false).then(function() {
            if (!UiHelpers.isAlive(page))
                return
            page.loading = false
            page.loaded()
        })
    }

    // ---- actions ----------------------------------------------------------------------------

    function _playAll(shuffle: bool): void {
        var playable = content.playableList()
        if (playable.length === 0)
            return
        var list = shuffle ? MediaPlayerManager.shuffled(playable) : playable
        if (isAudio) {
            MediaActions.playAudioQueue(list, name, shuffle)
        } else {
            MediaActions.openVideo(page, list[0], list)
        }
    }

    function _toggleDownloadAll() {
        if (downloading) {
            OfflineManager.cancelDownloadGroup(content.categoryKey)
            downloading = false
            _downloadRun++
            UiHelpers.showPlainSnackBar(qsTr("Descarga cancelada"), 4000)
            return
        }
        const run = ++_downloadRun
        downloading = true
        UiHelpers.awaitTask(content.downloadAll(!isAudio), null).then(function() {
            if (!UiHelpers.isAlive(page))
                return
            if (run === page._downloadRun)
                page.downloading = false
            if (page.visible)
                UiHelpers.showPlainSnackBar(qsTr("Proceso finalizado"), 4000)
        })
    }

    function _togglePin() {
        if (PlaylistManager.isCategoryFavorite(categoryKey)) {
            PlaylistManager.removeFavoriteCategory(categoryKey).then(function() {
                if (UiHelpers.isAlive(page) && page.visible)
                    UiHelpers.showCustomSnackBar(qsTr("Categoría removida de Inicio"))
            })
        } else {
            PlaylistManager.addFavoriteCategory(categoryKey, name, isAudio).then(function() {
                if (UiHelpers.isAlive(page) && page.visible)
                    UiHelpers.showCustomSnackBar(qsTr("✓ Categoría agregada a Inicio"))
            })
        }
    }

    // ---- layout -----------------------------------------------------------------------------

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    BusyIndicator {
        objectName: "folderSpinner"
        anchors.centerIn: parent
        visible: page.loading
        running: page.loading
        Material.accent: Theme.accent
    }

    Text {
        objectName: "emptyText"
        anchors.centerIn: parent
        visible: !page.loading && page.content.count === 0
        text: qsTr("Carpeta vacía o sin conexión")
        textFormat: Text.PlainText
        color: Theme.mutedText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontItem
    }

    LiquidGlassAppBar {
        id: appBar
        // First in the Tab order (back, pin, then the list), drawn above the list.
        z: 1
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        automaticallyImplyLeading: true
        blurSource: page.isMediaList ? mediaList : subcategoryGrid
        titleItem: Text {
            text: page.name
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontHeading
            font.bold: true
            elide: Text.ElideRight
            width: Math.min(implicitWidth, appBar.width - 160)
        }
        actions: [
            GlassIconButton {
                objectName: "pinButton"
                visible: !page.loading && page.content.count > 0
                icon: "folder_special"
                iconColor: page.pinned ? Theme.accent : Theme.text
                toggle: true
                on: page.pinned
                tooltip: page.pinned ? qsTr("Quitar de Inicio") : qsTr("Agregar a Inicio")
                accessibleName: qsTr("Fijar en Inicio")
                onClicked: page._togglePin()
            }
        ]
    }

    CategoryMediaList {
        id: mediaList
        objectName: "mediaList"
        content: page.content
        categoryName: page.name
        downloading: page.downloading
        onPlayAllRequested: (shuffle) => page._playAll(shuffle)
        onDownloadAllRequested: page._toggleDownloadAll()
        anchors.fill: parent
        visible: page._showsMedia
        model: page._showsMedia ? page.content : null
        topMargin: appBar.height + 12
        bottomMargin: page.bottomSpace
        leftMargin: Theme.spaceXl
        rightMargin: Theme.spaceXl
        spacing: Theme.spaceS
        cacheBuffer: 400
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        header: Item {
            id: head
            readonly property CategoryMediaList host: ListView.view as CategoryMediaList
            width: head.host ? head.host.width - 40 : 0
            height: 64
            Row {
                id: actionRow
                width: parent.width
                height: 48
                spacing: Theme.gapMedium
                ActionButton {
                    objectName: "playAllButton"
                    iconName: "play_arrow"
                    iconSize: 24
                    labelSize: Theme.fontLabel
                    alignment: Qt.AlignLeft
                    leftPadding: Theme.spaceS
                    width: parent.width - 2 * (48 + 10)
                    height: 48
                    text: qsTr("Reproducir")
                    onClicked: head.host.playAllRequested(false)
                }
                SquareIconButton {
                    objectName: "shuffleButton"
                    iconName: "shuffle"
                    text: qsTr("Reproducir en aleatorio")
                    onClicked: head.host.playAllRequested(true)
                }
                SquareIconButton {
                    objectName: "downloadAllButton"
                    readonly property bool downloading: head.host ? (head.host as CategoryMediaList).downloading : false
                    iconName: downloading ? "close" : "download"
                    text: downloading ? qsTr("Cancelar descargas") : qsTr("Descargar todo")
                    tint: downloading ? Theme.error : Theme.text
                    borderColor: downloading ? Theme.error : Theme.white12
                    onClicked: head.host.downloadAllRequested()
                }
            }
        }

        delegate: page.isAudio ? audioTile : videoTile
    }

    Component {
        id: audioTile
        AudioListTile {
            required property var modelData
            required itemId
            required title
            required detailText
            required imageUrl
            readonly property CategoryMediaList host: ListView.view as CategoryMediaList
            width: host ? host.width - 40 : 0
            media: modelData
            mediaList: host ? (host as CategoryMediaList).content : null
            sourceName: host ? (host as CategoryMediaList).categoryName : ""
        }
    }
    Component {
        id: videoTile
        VideoListTile {
            required property var modelData
            required itemId
            required title
            required detailText
            required imageUrl
            readonly property CategoryMediaList host: ListView.view as CategoryMediaList
            width: host ? host.width - 40 : 0
            media: modelData
            mediaList: host ? (host as CategoryMediaList).content : null
        }
    }

    CategoryGrid {
        id: subcategoryGrid
        anchors.fill: parent
        visible: page._showsGrid
        loading: false
        categories: page._showsGrid && page.content.revision >= 0 ? page.content.toArray() : []
        isAudio: page.isAudio
        lookupArtwork: !page.isAudio
        bottomSpace: page.bottomSpace - 20
        topMargin: appBar.height + 20
    }
}
