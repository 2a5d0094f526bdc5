// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui
import Brelta.Playback
import "CollectionLogic.js" as CL

// The page of one playlist: play all (in order or shuffled), download all (with cancel),
// reorder, rename and delete. Opened on the current tab's stack with
//   { playlistId: "1712345678901", openingName: "Mi lista" }
Page {
    id: page
    // Named for screen readers: the page says what it is as the focus enters it.
    Accessible.role: Accessible.Pane
    Accessible.name: openingName

    property string playlistId: ""
    property string openingName: ""

    readonly property bool _isDownloading: CollectionActions.isPlaylistDownloading(playlistId)
    property bool _isReordering: false

    readonly property bool isFavorites: playlistId === "favorites"
    readonly property bool hasItems: list.count > 0
    readonly property string titleText: _isReordering ? qsTr("Reordenar items") : openingName
    readonly property string emptyText: isFavorites
            ? qsTr("No tienes favoritos aún\nPulsa el corazón de un ítem, o abre su menú con clic derecho, para agregarlo")
            : qsTr("Playlist vacía\nAgrega ítems desde cualquier lista")
    readonly property alias listView: list

    background: Rectangle { color: Theme.background }

    function _alive(): bool {
        return UiHelpers.isAlive(page)
    }

    // The list played, or null when the playlist is empty.
    function _playAll(shuffle: bool): var {
        const stored = PlaylistManager.getPlaylistItems(playlistId)
        if (stored.length === 0)
            return null
        var queue = shuffle ? MediaPlayerManager.shuffled(stored) : stored
        if (CL.isAudioItem(queue[0])) {
            MediaActions.playAudioQueue(queue, openingName, shuffle)
        } else {
            MediaActions.openVideo(page, queue[0], queue)
        }
        return queue
    }

    // The run itself belongs to CollectionActions and goes on after the page is closed; the
    // page only shows it. Resolves when the run ends (finished or cancelled).
    function _downloadAll(): var {
        return CollectionActions.downloadPlaylist(playlistId)
    }

    function _cancelDownload(): void {
        CollectionActions.cancelPlaylistDownload(playlistId)
        UiHelpers.showPlainSnackBar(qsTr("Descarga cancelada"), 4000)
    }

    Connections {
        target: CollectionActions
        function onPlaylistDownloadFinished(id: string): void {
            // Told only while the page is on screen.
            if (id === page.playlistId && page.visible)
                UiHelpers.showPlainSnackBar(qsTr("Descarga completada"), 4000)
        }
    }

    function _showRenameDialog(): PlaylistNameDialog {
        return CollectionActions.showRenamePlaylistDialog(page, playlistId, openingName, false)
    }

    function _showDeleteDialog(): var {
        return UiHelpers.confirm(page, { title: qsTr("¿Eliminar Playlist?"), text: qsTr("Esta acción no se puede deshacer."),
                                         noText: qsTr("Cancelar"), yesText: qsTr("Eliminar"), yesFilled: false,
                                         yesColor: Theme.error }).then(function(yes) {
            if (!yes)
                return
            PlaylistManager.deletePlaylist(page.playlistId)
            closeTimer.start()
        })
    }

    Timer {
        id: closeTimer
        interval: 100
        onTriggered: page._closeIfOnTop()
    }

    // After a deletion: the page leaves its stack, if it is still the one shown there.
    function _closeIfOnTop(): void {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page && stack.depth > 1)
            stack.pop()
    }

    header: LiquidGlassAppBar {
        id: appBar
        titleItem: Label {
            text: page.titleText
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontHeading
            font.bold: true
            elide: Text.ElideRight
            width: Math.min(implicitWidth, page.width - 200)
        }
        actions: [
            GlassIconButton {
                objectName: "reorderButton"
                visible: page.hasItems
                width: visible ? implicitWidth : 0
                icon: page._isReordering ? "check" : "edit"
                iconColor: page._isReordering ? Theme.accent : Theme.text
                tooltip: page._isReordering ? qsTr("Terminar") : qsTr("Reordenar")
                onClicked: page._isReordering = !page._isReordering
            },
            GlassIconButton {
                id: menuButton
                objectName: "menuButton"
                visible: !page.isFavorites && !page._isReordering
                width: visible ? implicitWidth : 0
                icon: "more_vert"
                onClicked: UiHelpers.popupMenu(pageMenu, menuButton)
                GlassMenu {
                    id: pageMenu
                    objectName: "pageMenu"
                    implicitWidth: 220
                    GlassMenuItem {
                        text: qsTr("Renombrar")
                        iconName: "edit"
                        onTriggered: page._showRenameDialog()
                    }
                    GlassMenuItem {
                        text: qsTr("Eliminar")
                        iconName: "delete"
                        iconColor: Theme.error
                        textColor: Theme.error
                        onTriggered: page._showDeleteDialog()
                    }
                }
            }
        ]
    }

    Row {
        id: buttons
        objectName: "buttonRow"
        visible: page.hasItems
        x: 16
        y: 12
        width: page.width - 32
        height: visible ? 48 : 0
        spacing: Theme.gapMedium

        ActionButton {
            objectName: "playButton"
            look: ActionButton.Outlined
            iconName: "play_arrow"
            iconSize: 24
            cornerRadius: Theme.radiusM
            // The background sits 6 above and below, as on the toolkit's own buttons.
            topInset: 6
            bottomInset: 6
            width: buttons.width - 2 * (48 + buttons.spacing)
            height: 48
            text: qsTr("Reproducir")
            onClicked: page._playAll(false)
        }
        SquareIconButton {
            objectName: "shuffleButton"
            look: SquareIconButton.Outlined
            iconName: "shuffle"
            text: qsTr("Reproducir en aleatorio")
            tint: Theme.accent
            onClicked: page._playAll(true)
        }
        SquareIconButton {
            objectName: "downloadButton"
            look: SquareIconButton.Outlined
            iconName: page._isDownloading ? "close" : "download"
            tint: page._isDownloading ? Theme.error : Theme.white70
            busy: page._isDownloading
            text: page._isDownloading ? qsTr("Cancelar descargas")
                                      : qsTr("Descargar todo")
            onClicked: page._isDownloading ? page._cancelDownload() : page._downloadAll()
        }
    }

    PlaylistItemsList {
        id: list
        objectName: "itemsList"
        visible: page.hasItems
        anchors.top: buttons.bottom
        anchors.topMargin: Theme.spaceM
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: Theme.spaceS
        // Read again whenever the stored playlists change.
        model: {
            PlaylistManager.playlists
            return PlaylistManager.getPlaylistItems(page.playlistId)
        }
        footer: Item { height: PlayerSpace.getDynamicBottomPadding() + 20 }
        playlistId: page.playlistId
        reorderMode: page._isReordering
        rowPitch: (count > 0 && itemAtIndex(0) ? itemAtIndex(0).height : 88) + spacing

        delegate: Item {
            id: wrap
            required property var modelData
            required property int index
            readonly property PlaylistItemsList view: ListView.view as PlaylistItemsList
            readonly property bool reorderMode: view ? view.reorderMode : false
            readonly property bool isAudio: CL.isAudioItem(modelData)
            readonly property string identityKey: (isAudio ? "audio_" : "video_") + Platform.itemId(modelData)
            readonly property alias dragHandle: reorderHandle
            width: ListView.view.width
            height: Math.max(72, tileRow.implicitHeight) + 4

            Item {
                id: body
                width: parent.width
                height: parent.height
                // The row loads the audio or the video tile itself, as the item is.
                MediaTileWithRemove {
                    id: tileRow
                    x: 12
                    width: parent.width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    isVideo: !wrap.isAudio
                    media: wrap.modelData
                    playlistId: wrap.view ? wrap.view.playlistId : ""
                    isReorderMode: wrap.reorderMode
                }
                // Drags start on the tile's own handle; it exists only in reorder mode.
                ReorderHandle {
                    id: reorderHandle
                    objectName: "dragHandle"
                    parent: tileRow.dragHandle
                    anchors.fill: parent
                    enabled: wrap.reorderMode
                    visible: wrap.reorderMode
                    rowItem: body
                    index: wrap.index
                    count: wrap.view ? wrap.view.count : 0
                    step: wrap.view ? wrap.view.rowPitch : 0
                    onDropped: function(oldIndex, newIndex) {
                        PlaylistManager.reorderPlaylistItems(wrap.view.playlistId, oldIndex, newIndex)
                    }
                }
            }
        }
    }

    Column {
        objectName: "emptyState"
        visible: !page.hasItems
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: Theme.spaceL
        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: page.isFavorites ? "favorite_border" : "playlist_play"
            color: Theme.secondaryText
            size: 72
        }
        Label {
            objectName: "emptyText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: page.emptyText
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLabel
            wrapMode: Text.Wrap
        }
    }
}
