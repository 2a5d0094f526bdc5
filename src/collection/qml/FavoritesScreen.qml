// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import BreltaCore
import Brelta.Ui
import Brelta.Playback
import "CollectionLogic.js" as CL

// The collection tab: "Playlists" (playlists and pinned categories, reorderable in edit-order
// mode) and "Descargas" (downloaded music and videos, selectable for deletion in bulk).
Page {
    id: page
    // Named for screen readers: the page says what it is as the focus enters it.
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Colección")

    // Extra space under every list for the bottom bar and the mini players (set by the main
    // screen; Page already uses the name bottomPadding for its own inset).
    property real bottomSpace: 0

    property int _selectedTab: 0
    property bool _isSelectionMode: false
    // The selected downloads, music and videos alike; each list's rows show it as their
    // "selected" role.
    readonly property ItemSelection _selection: ItemSelection { id: selection }
    // Their item ids, in the order they were selected.
    readonly property alias _selectedIds: selection.selectedIds
    property bool _isEditMode: false
    // 0 until the rocking animation below drives it.
    property real _shakeValue
    property int _downloadsTab: 0

    readonly property var downloadedItems: OfflineManager.downloadedItems || []
    readonly property var _split: CL.splitDownloads(downloadedItems)
    readonly property string titleText: _isSelectionMode ? CL.selectionTitle(selection.count) : qsTr("Colección")
    readonly property alias playlistsList: playlistsList
    readonly property alias musicList: musicList
    readonly property alias videoList: videoList

    background: Rectangle { color: Theme.background }

    // Rocks the category rows in edit-order mode: 0 to 1 and back, 100 ms each way. Only then:
    // a running animation wakes the interface 60 times a second, on screen or not.
    SequentialAnimation on _shakeValue {
        id: _shakeController
        loops: Animation.Infinite
        running: page._isEditMode && page.visible
        NumberAnimation { from: 0; to: 1; duration: 100 }
        NumberAnimation { from: 1; to: 0; duration: 100 }
    }

    function switchToDownloadsTab() {
        _selectedTab = 1
    }

    function _toggleEditMode() {
        _isEditMode = !_isEditMode
    }

    function _leaveSelection() {
        _isSelectionMode = false
        selection.clear()
    }

    function _toggleSelected(id) {
        selection.toggle(id)
    }

    function _selectAll() {
        selection.selectItems(OfflineManager.downloadedItems || [])
    }

    // Asks, then deletes the selected downloads one after the other. Resolves whether it deleted.
    function _deleteSelected() {
        const n = selection.count
        return UiHelpers.confirm(page, { title: qsTr("¿Eliminar descargas?"), text: CL.deleteDownloadsText(n),
                                         noText: qsTr("Cancelar"), yesText: qsTr("Eliminar"), yesFilled: true,
                                         yesColor: Theme.error }).then(function(yes) {
            if (!yes)
                return false
            const ids = page._selectedIds.slice()
            return new Promise(function(resolve) {
                const next = function(i) {
                    if (i >= ids.length) {
                        if (UiHelpers.isAlive(page)) {
                            page._leaveSelection()
                            UiHelpers.showPlainSnackBar(qsTr("Descargas eliminadas"), 4000)
                        }
                        resolve(true)
                        return
                    }
                    let task
                    try {
                        task = OfflineManager.deleteMedia(ids[i])
                    } catch (e) {
                        console.log(CollectionActions.log, "Error deleting " + ids[i] + ": " + e)
                        next(i + 1)
                        return
                    }
                    task.then(function() { next(i + 1) })
                }
                next(0)
            })
        })
    }

    function _reorder(oldIndex: int, newIndex: int): void {
        PlaylistManager.reorderCombinedItems(oldIndex, newIndex)
    }

    header: LiquidGlassAppBar {
        id: appBar
        automaticallyImplyLeading: false
        titleItem: Label {
            objectName: "titleLabel"
            text: page.titleText
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontHeading
            font.bold: true
        }
        leading: page._isSelectionMode ? closeButton : null
        actions: [
            GlassIconButton {
                objectName: "editOrderButton"
                visible: page._selectedTab === 0 && !page._isSelectionMode
                width: visible ? implicitWidth : 0
                icon: page._isEditMode ? "check_circle" : "edit"
                iconColor: page._isEditMode ? Theme.accent : Theme.text
                tooltip: page._isEditMode ? qsTr("Terminar edición") : qsTr("Editar orden")
                onClicked: page._toggleEditMode()
            },
            GlassIconButton {
                objectName: "addButton"
                visible: page._selectedTab === 0 && !page._isSelectionMode
                width: visible ? implicitWidth : 0
                icon: "add"
                accessibleName: qsTr("Nueva Playlist")
                onClicked: CollectionActions.showCreatePlaylistDialog(page)
            },
            GlassIconButton {
                objectName: "selectModeButton"
                visible: page._selectedTab === 1 && !page._isSelectionMode
                width: visible ? implicitWidth : 0
                icon: "delete_outline"
                accessibleName: qsTr("Seleccionar descargas")
                onClicked: page._isSelectionMode = true
            },
            GlassIconButton {
                objectName: "selectAllButton"
                visible: page._isSelectionMode
                width: visible ? implicitWidth : 0
                icon: "select_all"
                onClicked: page._selectAll()
            },
            GlassIconButton {
                objectName: "deleteSelectedButton"
                visible: page._isSelectionMode
                width: visible ? implicitWidth : 0
                enabled: page._selection.count > 0
                icon: "delete"
                accessibleName: qsTr("Eliminar seleccionadas")
                iconColor: Theme.error
                onClicked: page._deleteSelected()
            },
            SettingsButton {
                visible: !page._isSelectionMode
                width: visible ? implicitWidth : 0
            }
        ]
        bottomContent: Item {
            implicitHeight: 60
            PillSwitch {
                objectName: "segmentControl"
                anchors.fill: parent
                anchors.leftMargin: Theme.spaceL
                anchors.rightMargin: Theme.spaceL
                anchors.topMargin: Theme.gapSmall
                anchors.bottomMargin: Theme.gapMedium
                labels: [qsTr("Playlists"), qsTr("Descargas")]
                currentIndex: page._selectedTab
                onSelected: function(i) { page._selectedTab = i }
            }
        }
    }

    GlassIconButton {
        id: closeButton
        objectName: "closeSelectionButton"
        visible: page._isSelectionMode
        icon: "close"
        onClicked: page._leaveSelection()
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: page._selectedTab

        // ---- "Playlists" ----
        Item {
            Column {
                objectName: "playlistsEmpty"
                visible: PlaylistManager.combinedItems.length === 0
                anchors.centerIn: parent
                spacing: Theme.gapMedium
                MaterialIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "playlist_play"
                    size: 72
                    color: Theme.secondaryText
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("No hay playlists ni categorías")
                    textFormat: Text.PlainText
                    color: Theme.secondaryText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSheetTitle
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Toca el + para crear una playlist")
                    textFormat: Text.PlainText
                    color: Theme.secondaryText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontDetail
                }
            }
            CollectionEntriesList {
                id: playlistsList
                objectName: "playlistsList"
                visible: PlaylistManager.combinedItems.length > 0
                anchors.fill: parent
                anchors.topMargin: Theme.spaceM
                clip: true
                spacing: Theme.gapMedium
                model: PlaylistManager.combinedItems
                editMode: page._isEditMode
                shakeValue: page._shakeValue
                bottomSpace: page.bottomSpace
                onMoveRequested: function(oldIndex, newIndex) { page._reorder(oldIndex, newIndex) }
                footer: Item {
                    readonly property CollectionEntriesList view: ListView.view as CollectionEntriesList
                    height: 20 + (view ? view.bottomSpace : 0)
                }

                delegate: Item {
                    id: wrap
                    required property var modelData
                    required property int index
                    readonly property CollectionEntriesList view: ListView.view as CollectionEntriesList
                    readonly property bool editMode: view ? view.editMode : false
                    readonly property bool isPlaylist: CL.isPlaylistEntry(modelData)
                    readonly property string identityKey: CL.identityKey(modelData)
                    readonly property alias row: rowLoader.item
                    width: ListView.view.width
                    height: 76

                    Item {
                        id: body
                        width: parent.width
                        height: parent.height
                        rotation: (wrap.editMode && !wrap.isPlaylist) ? CL.shakeDegrees(wrap.view.shakeValue, wrap.index) : 0

                        Loader {
                            id: rowLoader
                            anchors.left: parent.left
                            anchors.right: handleBox.left
                            anchors.leftMargin: Theme.spaceL
                            anchors.rightMargin: wrap.editMode ? 4 : 16
                            height: parent.height
                            sourceComponent: wrap.isPlaylist ? playlistRow : categoryRow
                        }
                        // The row is built from a component, out of reach of this delegate's ids:
                        // what it shows is bound in from here.
                        Binding {
                            target: rowLoader.item
                            property: "entry"
                            value: wrap.modelData
                        }
                        Binding {
                            target: rowLoader.item
                            property: "position"
                            value: wrap.index
                        }
                        Binding {
                            target: rowLoader.item
                            property: "editMode"
                            value: wrap.editMode
                        }
                        Component {
                            id: playlistRow
                            CollectionPlaylistRow {}
                        }
                        Component {
                            id: categoryRow
                            CollectionCategoryRow {}
                        }
                        Item {
                            id: handleBox
                            anchors.right: parent.right
                            anchors.rightMargin: wrap.editMode ? 8 : 0
                            width: wrap.editMode ? 36 : 0
                            height: parent.height
                            MaterialIcon {
                                anchors.centerIn: parent
                                visible: wrap.editMode
                                name: "drag_handle"
                                color: Theme.secondaryText
                            }
                            ReorderHandle {
                                objectName: "dragHandle"
                                anchors.fill: parent
                                enabled: wrap.editMode
                                rowItem: body
                                index: wrap.index
                                count: PlaylistManager.combinedItems.length
                                // Distance between the starts of two neighbouring rows (the
                                // list's spacing is Theme.gapMedium).
                                step: wrap.height + Theme.gapMedium
                                onDropped: function(oldIndex, newIndex) { wrap.view.moveRequested(oldIndex, newIndex) }
                            }
                        }
                    }
                }
            }
        }

        // ---- "Descargas" ----
        Item {
            // The download queue on top (while it holds jobs), what is stored below it.
            Column {
                id: queueSection
                objectName: "downloadQueue"
                visible: OfflineManager.queue.count > OfflineManager.queue.doneCount
                x: 16
                y: 12
                width: parent.width - 32
                height: visible ? implicitHeight : 0
                spacing: Theme.spaceS
                RowLayout {
                    width: parent.width
                    spacing: Theme.spaceXs
                    Label {
                        objectName: "queueTitle"
                        Layout.fillWidth: true
                        text: qsTr("Cola de descargas (%1)").arg(OfflineManager.queue.pendingCount)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontItem
                        font.bold: true
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    SquareIconButton {
                        objectName: "pauseAllButton"
                        enabled: OfflineManager.queue.pendingCount > 0
                        iconName: "pause_circle_outline"
                        text: qsTr("Pausar todo")
                        onClicked: OfflineManager.queue.pauseAll()
                    }
                    SquareIconButton {
                        objectName: "resumeAllButton"
                        enabled: OfflineManager.queue.pendingCount > 0
                        iconName: "play_circle_outline"
                        text: qsTr("Reanudar todo")
                        onClicked: OfflineManager.queue.resumeAll()
                    }
                    SquareIconButton {
                        objectName: "clearFinishedButton"
                        enabled: OfflineManager.queue.count > OfflineManager.queue.pendingCount
                        iconName: "clear_all"
                        text: qsTr("Quitar terminadas")
                        onClicked: OfflineManager.queue.clearFinished()
                    }
                }
                ListView {
                    id: queueList
                    objectName: "queueList"
                    width: parent.width
                    // A few jobs at once; the list scrolls past them.
                    height: Math.min(contentHeight, 3.5 * (84 + Theme.spaceS))
                    clip: true
                    model: OfflineManager.queue
                    keyNavigationEnabled: false
                    Keys.onPressed: (event) => UiHelpers.moveInView(queueList, event)
                    delegate: DownloadJobRow {
                        width: ListView.view.width
                    }
                }
            }
            Item {
                anchors.top: queueSection.visible ? queueSection.bottom : parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                Column {
                    objectName: "downloadsEmpty"
                    visible: musicList.count === 0 && videoList.count === 0 && OfflineManager.queue.count === 0
                    anchors.centerIn: parent
                    spacing: Theme.gapMedium
                    MaterialIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "download_done"
                        size: 72
                        color: Theme.secondaryText
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("No hay descargas")
                        textFormat: Text.PlainText
                        color: Theme.secondaryText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSheetTitle
                    }
                }
                Item {
                    anchors.fill: parent
                    visible: page.downloadedItems.length > 0

                    PillSwitch {
                        id: downloadsTabs
                        objectName: "downloadsTabs"
                        x: 16
                        y: 12
                        width: parent.width - 32
                        height: 44
                        labels: [qsTr("Música (%1)").arg(page._split.audio.length), qsTr("Videos (%1)").arg(page._split.video.length)]
                        currentIndex: page._downloadsTab
                        onSelected: function(i) { page._downloadsTab = i }
                    }
                    StackLayout {
                        anchors.top: downloadsTabs.bottom
                        anchors.topMargin: Theme.gapMedium
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        currentIndex: page._downloadsTab

                        DownloadsPage {
                            id: musicList
                            kind: "audio"
                            selectionMode: page._isSelectionMode
                            selection: page._selection
                            bottomSpace: page.bottomSpace
                            onSelectionToggled: function(id) { page._toggleSelected(id) }
                            emptyIcon: "headset"
                            emptyText: qsTr("No hay música descargada")
                        }
                        DownloadsPage {
                            id: videoList
                            kind: "video"
                            selectionMode: page._isSelectionMode
                            selection: page._selection
                            bottomSpace: page.bottomSpace
                            onSelectionToggled: function(id) { page._toggleSelected(id) }
                            emptyIcon: "play_circle_outline"
                            emptyText: qsTr("No hay videos descargados")
                        }
                    }
                }
            }
        }
    }

    // One page of downloads: what they take and the free space, the sort and bulk deletions, then
    // the media tiles, or the selectable rows in selection mode.
    component DownloadsPage: Item {
        id: dl
        property string kind: "audio"
        readonly property bool isAudio: kind === "audio"
        property string emptyIcon: ""
        property string emptyText: ""
        property bool selectionMode: false
        property ItemSelection selection: null
        property real bottomSpace: 0
        signal selectionToggled(string id)
        readonly property alias list: dlList
        readonly property alias stored: rows
        readonly property alias count: rows.count
        readonly property var _sortOrders: ["date", "size", "name"]

        // The stored downloads of this kind, sorted, each row with its size and selection.
        StoredDownloads {
            id: rows
            kind: dl.kind
            offline: OfflineManager
            appData: AppData
            selection: dl.selection
        }

        // Asks, then deletes the given downloads; says how many went.
        function deleteAsked(ids: var, title: string) {
            if (ids.length === 0) {
                UiHelpers.showPlainSnackBar(qsTr("No hay descargas que eliminar"), 3000)
                return
            }
            UiHelpers.confirm(dl, { title: title, text: CL.deleteDownloadsText(ids.length),
                                    noText: qsTr("Cancelar"), yesText: qsTr("Eliminar"), yesFilled: true,
                                    yesColor: Theme.error }).then(function(yes) {
                if (!yes)
                    return
                rows.deleteIds(ids).then(function() {
                    if (UiHelpers.isAlive(dl))
                        UiHelpers.showPlainSnackBar(qsTr("Descargas eliminadas"), 4000)
                })
            })
        }

        function deleteOlder(days: int) {
            deleteAsked(rows.idsOlderThan(days), qsTr("¿Eliminar descargas de más de %1 días?").arg(days))
        }

        Column {
            visible: rows.count === 0
            anchors.centerIn: parent
            spacing: Theme.gapMedium
            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: dl.emptyIcon
                size: 64
                color: Theme.secondaryText
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: dl.emptyText
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLabel
            }
        }

        Column {
            id: tools
            objectName: "storedTools"
            visible: rows.count > 0
            x: 16
            width: parent.width - 32
            spacing: Theme.spaceS
            Label {
                objectName: "spaceLabel"
                width: parent.width
                text: qsTr("Música: %1 · Videos: %2 · Libre: %3")
                          .arg(rows.sizeText(rows.audioBytes))
                          .arg(rows.sizeText(rows.videoBytes))
                          .arg(rows.freeBytes < 0 ? qsTr("desconocido") : rows.sizeText(rows.freeBytes))
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            RowLayout {
                width: parent.width
                spacing: Theme.spaceS
                PillSwitch {
                    objectName: "sortSwitch"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    Accessible.name: qsTr("Ordenar por")
                    labels: [qsTr("Fecha"), qsTr("Tamaño"), qsTr("Nombre")]
                    currentIndex: Math.max(0, dl._sortOrders.indexOf(rows.sortOrder))
                    onSelected: function(i) { rows.sortOrder = dl._sortOrders[i] }
                }
                SquareIconButton {
                    objectName: "deleteWatchedButton"
                    visible: !dl.isAudio
                    enabled: rows.watchedCount > 0 && !rows.busy
                    iconName: "visibility"
                    text: qsTr("Eliminar videos vistos")
                    onClicked: dl.deleteAsked(rows.watchedIds(), qsTr("¿Eliminar videos vistos?"))
                }
                SquareIconButton {
                    id: olderButton
                    objectName: "deleteOlderButton"
                    enabled: !rows.busy
                    iconName: "history"
                    text: qsTr("Eliminar descargas antiguas")
                    onClicked: UiHelpers.popupMenu(olderMenu, olderButton)
                }
            }
        }
        GlassMenu {
            id: olderMenu
            title: qsTr("Eliminar descargas antiguas")
            GlassMenuItem {
                objectName: "older7"
                text: qsTr("De más de 7 días")
                iconName: "history"
                onTriggered: dl.deleteOlder(7)
            }
            GlassMenuItem {
                objectName: "older30"
                text: qsTr("De más de 30 días")
                iconName: "history"
                onTriggered: dl.deleteOlder(30)
            }
            GlassMenuItem {
                objectName: "older90"
                text: qsTr("De más de 90 días")
                iconName: "history"
                onTriggered: dl.deleteOlder(90)
            }
        }
        DownloadsList {
            id: dlList
            visible: rows.count > 0
            anchors.top: tools.bottom
            anchors.topMargin: Theme.spaceS
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            spacing: Theme.spaceS
            model: rows
            isAudio: dl.isAudio
            selectionMode: dl.selectionMode
            bottomSpace: dl.bottomSpace
            onSelectionToggled: function(id) { dl.selectionToggled(id) }
            footer: Item {
                readonly property DownloadsList view: ListView.view as DownloadsList
                height: 20 + (view ? view.bottomSpace : 0)
            }
            delegate: Item {
                id: cell
                required property var modelData
                required property int index
                required property bool selected
                required property string itemId
                required property string title
                required property string detailText
                required property string sizeText
                readonly property DownloadsList view: ListView.view as DownloadsList
                readonly property bool selectionMode: view ? view.selectionMode : false
                readonly property bool isAudio: view ? view.isAudio : true
                width: ListView.view.width
                height: selectionMode ? 76 : Math.max(72, tile.implicitHeight)
                SelectableDownloadRow {
                    visible: cell.selectionMode
                    x: 16
                    width: parent.width - 32
                    record: cell.modelData
                    recordId: cell.itemId
                    title: cell.title
                    detailText: cell.detailText !== "" ? cell.detailText + " · " + cell.sizeText : cell.sizeText
                    isAudio: cell.isAudio
                    selected: cell.selected
                    onToggled: function(id) { cell.view.selectionToggled(id) }
                }
                Loader {
                    id: tile
                    visible: !cell.selectionMode
                    x: 12
                    width: parent.width - 24
                    sourceComponent: cell.isAudio ? audioTile : videoTile
                    // The tiles are built from components, out of reach of the row's ids: the
                    // row's item is bound in here.
                    onLoaded: (item as MediaSwipeTile).media = Qt.binding(function() { return cell.modelData })
                    // The file's size beside the length.
                    Binding {
                        target: tile.item
                        property: "caption"
                        value: cell.sizeText
                    }
                    Component {
                        id: audioTile
                        AudioListTile {}
                    }
                    Component {
                        id: videoTile
                        VideoListTile {}
                    }
                }
            }
        }
    }
}
