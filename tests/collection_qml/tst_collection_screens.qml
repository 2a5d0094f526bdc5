// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import BreltaTest
import Brelta
import Brelta.Ui
import Brelta.Playback
import Brelta.Settings
import Brelta.Browse
import Brelta.Collection
import BreltaCore

// The collection tab and the playlist page over the real services: playlists in the test's
// private store, downloads fetched from the in-process sample server into a temp media folder.
Item {
    id: root
    width: 800
    height: 900

    Component {
        id: stackComp
        StackView { width: 800; height: 900 }
    }
    Component { id: favoritesComp; FavoritesScreen { width: 800; height: 900 } }
    Component { id: favoritesPage; FavoritesScreen {} }

    // The window's root stack: the player pages open on it, over whatever the test shows.
    StackView {
        id: rootStack
        anchors.fill: parent
        z: 10
        initialItem: Item { objectName: "tabs" }
    }

    BreltaTestCase {
        id: tc
        name: "CollectionScreens"
        when: windowShown

        property var audioItems: []
        property var videoItems: []

        function playlistNamed(name) {
            const list = PlaylistManager.playlists
            for (let i = 0; i < list.length; ++i)
                if (list[i].name === name)
                    return list[i]
            return null
        }

        function names(list) { return list.map(function(e) { return e.name }) }

        function initTestCase() {
            AppNavigator.rootStack = rootStack
            OfflineManager.initialize()
            tryVerify(function() { return OfflineManager.initialized === true && PlaylistManager.loaded === true }, 15000)
            const audio = settle(OfflineManager.fetchDataUnified("KingdomMelodies"))
            const video = settle(OfflineManager.fetchDataUnified("VODOriginalSongs"))
            audioItems = audio.category.media
            videoItems = video.category.media
            verify(audioItems.length >= 2)
            verify(videoItems.length >= 1)
        }

        // The player page on top of the root stack, once it opened.
        function openedPlayer(file) {
            tryVerify(function() { return rootStack.depth === 2 }, 10000, file + " opened")
            verify(String(rootStack.currentItem).indexOf(file.replace(".qml", "")) === 0, String(rootStack.currentItem))
            return rootStack.currentItem
        }

        function closePlayers() {
            while (rootStack.depth > 1)
                rootStack.pop(null, StackView.Immediate)
            settle(MediaPlayerManager.stopVideo(true))
            settle(MediaPlayerManager.stopAudio())
            tryVerify(function() { return !MediaActions.isNavigatingToVideo }, 5000)
        }

        function cleanup() {
            closePlayers()
            const d = UiHelpers.lastDialog
            if (d && UiHelpers.isAlive(d) && d.opened)
                d.close()
            UiHelpers.clearSnackBars()
            wait(250)
        }

        // ---- FavoritesScreen ----------------------------------------------------------------

        function test_a_emptyDownloadsAndSwitch() {
            const page = createTemporaryObject(favoritesComp, root)
            compare(page._selectedTab, 0)
            compare(page.titleText, "Colección")
            page.switchToDownloadsTab()
            compare(page._selectedTab, 1)
            verify(findChild(page, "downloadsEmpty").visible)
        }

        function test_b_selectionAcrossBothPages() {
            // Two songs and one video downloaded.
            verify(settle(OfflineManager.downloadMedia(audioItems[0], false)))
            verify(settle(OfflineManager.downloadMedia(audioItems[1], false)))
            verify(settle(OfflineManager.downloadMedia(videoItems[0], true)))
            tryCompare(OfflineManager.downloadedItems, "length", 3)

            const page = createTemporaryObject(favoritesComp, root)
            page.switchToDownloadsTab()
            compare(page._split.audio.length, 2)
            compare(page._split.video.length, 1)
            page._isSelectionMode = true
            compare(page.titleText, "0 seleccionados")
            verify(!findChild(page.header, "deleteSelectedButton").enabled)
            page._toggleSelected(Platform.itemId(audioItems[0]))
            compare(page.titleText, "1 seleccionados")
            verify(findChild(page.header, "deleteSelectedButton").enabled)

            // One selected: "descarga"; cancelling keeps the selection and the mode.
            let result = null
            page._deleteSelected().then(function(r) { result = r })
            let dlg = UiHelpers.lastDialog
            tryVerify(function() { return dlg.opened })
            compare(dlg.title, "¿Eliminar descargas?")
            compare(dlg.text, "¿Deseas eliminar 1 descarga?")
            dlg.answer(false)
            tryVerify(function() { return result === false })
            verify(page._isSelectionMode)
            compare(page._selectedIds.length, 1)

            // Select all while the music page is shown takes the video too, in index order.
            page._downloadsTab = 0
            page._selectAll()
            compare(page._selectedIds, OfflineManager.downloadedItems.map(function(r) { return Platform.itemId(r) }))
            compare(page.titleText, "3 seleccionados")

            // Switching segments keeps the selection title.
            page._selectedTab = 0
            compare(page.titleText, "3 seleccionados")
            verify(findChild(page.header, "selectAllButton").visible)
            verify(!findChild(page.header, "addButton").visible)
            page._selectedTab = 1

            // Deselect the video, delete the two songs.
            page._toggleSelected(Platform.itemId(videoItems[0]))
            result = null
            page._deleteSelected().then(function(r) { result = r })
            dlg = UiHelpers.lastDialog
            tryVerify(function() { return dlg.opened })
            compare(dlg.text, "¿Deseas eliminar 2 descargas?")
            dlg.answer(true)
            tryVerify(function() { return result === true }, 15000)
            verify(!page._isSelectionMode)
            compare(page._selectedIds.length, 0)
            compare(OfflineManager.downloadedItems.length, 1)
            compare(snackHistory[snackHistory.length - 1], "Descargas eliminadas")
            // Videos only: the music page shows its empty text.
            compare(page._split.audio.length, 0)
            compare(page.musicList.count, 0)
        }

        function test_c_reorderCombinedList() {
            settle(PlaylistManager.createPlaylist("P1"))
            settle(PlaylistManager.createPlaylist("P2"))
            settle(PlaylistManager.addFavoriteCategory("C1", "C1", true))
            settle(PlaylistManager.addFavoriteCategory("C2", "C2", false))
            const page = createTemporaryObject(favoritesComp, root)
            const before = names(PlaylistManager.combinedItems)
            const n = before.length
            compare(before.slice(n - 2), ["C1", "C2"])
            page._toggleEditMode()
            verify(page._isEditMode)
            const list = page.playlistsList
            list.positionViewAtEnd()
            wait(50)
            const last = list.itemAtIndex(n - 1)
            verify(last)
            // Dragging the last category to the top makes it the first category, after the playlists.
            const handle = findChild(last, "dragHandle")
            verify(handle.enabled)
            verify(handle.dropAt(0))
            tryVerify(function() { return names(PlaylistManager.combinedItems).slice(n - 2).join() === "C2,C1" }, 5000)
            compare(names(PlaylistManager.combinedItems).slice(0, n - 2), before.slice(0, n - 2))
            // Dragging the first playlist down one place.
            const first = before[0]
            list.positionViewAtBeginning()
            wait(50)
            verify(findChild(list.itemAtIndex(0), "dragHandle").dropAt(1))
            tryVerify(function() { return names(PlaylistManager.combinedItems)[1] === first }, 5000)
        }

        function test_d_rockingRows() {
            const page = createTemporaryObject(favoritesComp, root)
            page._toggleEditMode()
            const items = PlaylistManager.combinedItems
            let cats = []
            for (let i = 0; i < items.length; ++i)
                if (items[i].itemType === "category")
                    cats.push(i)
            verify(cats.length >= 2)
            page._shakeValue = 1
            const list = page.playlistsList
            list.positionViewAtEnd()
            wait(50)
            const a = list.itemAtIndex(cats[0]).children[0].rotation
            const b = list.itemAtIndex(cats[1]).children[0].rotation
            verify(a !== 0 && b !== 0)
            verify(a * b < 0)
            list.positionViewAtBeginning()
            wait(50)
            compare(list.itemAtIndex(0).children[0].rotation, 0)
            page._toggleEditMode()
            compare(list.itemAtIndex(0).children[0].rotation, 0)
        }

        // The rocking runs only in edit-order mode on a shown page: a running animation wakes the
        // interface thread 60 times a second even when nothing on screen moves.
        function test_d_rocksOnlyInEditMode() {
            const page = createTemporaryObject(favoritesComp, root)
            const still = page._shakeValue
            wait(300)
            compare(page._shakeValue, still)
            page._toggleEditMode()
            tryVerify(function() { return page._shakeValue !== still }, 2000)
            page.visible = false
            let hidden = page._shakeValue
            wait(300)
            compare(page._shakeValue, hidden)
            page.visible = true
            tryVerify(function() { return page._shakeValue !== hidden }, 2000)
            page._toggleEditMode()
            const stopped = page._shakeValue
            wait(300)
            compare(page._shakeValue, stopped)
        }

        // ---- PlaylistDetailScreen -------------------------------------------------------------

        function openDetail(id, name) {
            const stack = createTemporaryObject(stackComp, root)
            stack.push(CollectionActions.playlistPage, { playlistId: id, openingName: name },
                       StackView.Immediate)
            return stack
        }

        // Each row shows its whole tile: the tile inside a playlist row lies within the row, which
        // clips (a style's padding once pushed it down, cutting off its bottom).
        function test_e0_rowsShowTheirWholeTile() {
            settle(PlaylistManager.createPlaylist("Entera"))
            const id = playlistNamed("Entera").id
            settle(PlaylistManager.addToPlaylist(id, audioItems[0]))
            settle(PlaylistManager.addToPlaylist(id, videoItems[0]))
            const stack = openDetail(id, "Entera")
            const page = stack.currentItem
            waitForRendering(page)
            tryVerify(function() { return page.listView.count === 2 })
            for (let i = 0; i < 2; ++i) {
                const wrap = page.listView.itemAtIndex(i)
                const row = findChild(wrap, "playlistRow")
                verify(row, "row " + i)
                verify(row.clip)
                const tile = row.tile
                verify(tile, "tile " + i)
                waitForItemPolished(tile)
                const at = tile.mapToItem(row, 0, 0)
                verify(at.y >= 0 && at.y + tile.height <= row.height + 0.5,
                       "row " + i + ": tile at " + at.y + ", " + tile.height + " high, in a row " + row.height + " high")
                compare(tile.height, tile.implicitHeight)
                const place = row.mapToItem(wrap, 0, 0)
                verify(place.y >= 0 && place.y + row.height <= wrap.height + 0.5, "row " + i + " within its place")
            }
        }

        function test_e_emptyStates_data() {
            return [{ tag: "favorites", fav: true, text: "No tienes favoritos aún\nPulsa el corazón de un ítem, o abre su menú con clic derecho, para agregarlo" },
                    { tag: "custom", fav: false, text: "Playlist vacía\nAgrega ítems desde cualquier lista" }]
        }
        function test_e_emptyStates(d) {
            let id = "favorites"
            if (!d.fav) {
                settle(PlaylistManager.createPlaylist("Vacía"))
                id = playlistNamed("Vacía").id
            } else {
                settle(PlaylistManager.migrateFavoritesToPlaylist([]))
            }
            if (PlaylistManager.getPlaylistItems(id).length > 0)
                skip("favourites already hold items")
            const stack = openDetail(id, d.fav ? "Favoritos" : "Vacía")
            const page = stack.currentItem
            compare(page.emptyText, d.text)
            verify(findChild(page, "emptyState").visible)
            verify(!findChild(page, "buttonRow").visible)
            verify(!findChild(page.header, "reorderButton").visible)
            compare(findChild(page.header, "menuButton").visible, !d.fav)
        }

        function test_f_reorderModePlayAndOrder() {
            settle(PlaylistManager.createPlaylist("Mixta"))
            const id = playlistNamed("Mixta").id
            settle(PlaylistManager.addToPlaylist(id, audioItems[0]))
            settle(PlaylistManager.addToPlaylist(id, videoItems[0]))
            settle(PlaylistManager.addToPlaylist(id, audioItems[1]))
            const stack = openDetail(id, "Mixta")
            const page = stack.currentItem
            compare(page.titleText, "Mixta")
            verify(findChild(page.header, "menuButton").visible)
            page._isReordering = true
            compare(page.titleText, "Reordenar items")
            verify(!findChild(page.header, "menuButton").visible)
            const ids = function() { return PlaylistManager.getPlaylistItems(id).map(function(i) { return Platform.itemId(i) }) }
            const before = ids()
            const firstRow = page.listView.itemAtIndex(0)
            verify(firstRow.dragHandle.enabled)
            verify(firstRow.dragHandle.dropAt(2))
            tryVerify(function() { return ids()[2] === before[0] }, 5000)
            compare(ids(), [before[1], before[2], before[0]])
            page._isReordering = false
            verify(!page.listView.itemAtIndex(0).dragHandle.enabled)

            // Shuffled play takes a copy: the stored order stays; the first item's player opens.
            const stored = ids()
            const played = page._playAll(true)
            compare(played.length, 3)
            compare(ids(), stored)
            if (Platform.itemId(played[0]) === Platform.itemId(videoItems[0])) {
                const video = openedPlayer("VideoPlayerScreen.qml")
                compare(video.videoList.length, 3)
            } else {
                openedPlayer("FullScreenAudioPlayer.qml")
                verify(MediaPlayerManager.isShuffle)
                MediaPlayerManager.toggleShuffle()
            }
            closePlayers()
            // In order: the video comes first, so the video page opens with the whole list.
            page._playAll(false)
            const video = openedPlayer("VideoPlayerScreen.qml")
            compare(Platform.itemId(video.video), Platform.itemId(videoItems[0]))
            compare(video.videoList.length, 3)
            compare(stack.depth, 1, "the playlist page stays on its own stack")
        }

        function test_g_audioFirstQueuesWholeList() {
            settle(PlaylistManager.createPlaylist("Audio primero"))
            const id = playlistNamed("Audio primero").id
            settle(PlaylistManager.addToPlaylist(id, audioItems[0]))
            settle(PlaylistManager.addToPlaylist(id, videoItems[0]))
            const stack = openDetail(id, "Audio primero")
            mouseClick(findChild(stack.currentItem, "playButton"))
            openedPlayer("FullScreenAudioPlayer.qml")
            tryCompare(MediaPlayerManager.audioQueue, "count", 2, 5000)
            compare(MediaPlayerManager.playlistName, "Audio primero")
        }

        function test_h_downloadAllCancelAndRestart() {
            settle(PlaylistManager.createPlaylist("Descargar"))
            const id = playlistNamed("Descargar").id
            settle(PlaylistManager.addToPlaylist(id, audioItems[2] || audioItems[0]))
            settle(PlaylistManager.addToPlaylist(id, audioItems[3] || audioItems[1]))
            const stack = openDetail(id, "Descargar")
            const page = stack.currentItem
            const items = PlaylistManager.getPlaylistItems(id)
            const idA = Platform.itemId(items[0]), idB = Platform.itemId(items[1])
            if (OfflineManager.isMediaDownloaded(idA))
                settle(OfflineManager.deleteMedia(idA))
            if (OfflineManager.isMediaDownloaded(idB))
                settle(OfflineManager.deleteMedia(idB))

            // Slow first file: cancel while it is in progress; it finishes, the second never starts.
            devServer.setThrottle("/media/", 8000)
            UiHelpers.clearSnackBars()
            const historyStart = snackHistory.length
            let firstRunDone = false
            page._downloadAll().then(function() { firstRunDone = true })
            verify(page._isDownloading)
            page._cancelDownload()
            verify(!page._isDownloading)
            compare(snackHistory[snackHistory.length - 1], "Descarga cancelada")
            // A new run starts while the cancelled one still waits for its file.
            devServer.clearFaults()
            let secondRunDone = false
            page._downloadAll().then(function() { secondRunDone = true })
            tryVerify(function() { return secondRunDone && firstRunDone }, 30000)
            verify(OfflineManager.isMediaDownloaded(idA))
            verify(OfflineManager.isMediaDownloaded(idB))
            verify(!page._isDownloading)
            const texts = snackHistory.slice(historyStart)
            compare(texts.filter(function(t) { return t === "Descarga completada" }).length, 1)

            // Everything already there: no download, and still "Descarga completada".
            devServer.clearLog()
            let again = false
            page._downloadAll().then(function() { again = true })
            tryVerify(function() { return again }, 10000)
            compare(devServer.requestCount("/media/"), 0)
            compare(snackHistory[snackHistory.length - 1], "Descarga completada")
        }

        // Closing the page does not stop the run: the rest still downloads, and a page opened
        // again shows it running; the end is not told once no page of the playlist is shown.
        function test_h2_downloadAllGoesOnAfterThePageCloses() {
            settle(PlaylistManager.createPlaylist("Sigue"))
            const id = playlistNamed("Sigue").id
            const pool = [audioItems[4] || audioItems[0], audioItems[5] || audioItems[1]]
            for (let i = 0; i < pool.length; ++i) {
                settle(PlaylistManager.addToPlaylist(id, pool[i]))
                const itemKey = Platform.itemId(pool[i])
                if (OfflineManager.isMediaDownloaded(itemKey))
                    settle(OfflineManager.deleteMedia(itemKey))
            }
            const stack = openDetail(id, "Sigue")
            devServer.setThrottle("/media/", 8000)
            UiHelpers.clearSnackBars()
            const historyStart = snackHistory.length
            let done = false
            stack.currentItem._downloadAll().then(function() { done = true })
            verify(stack.currentItem._isDownloading)
            stack.destroy()
            tryVerify(function() { return !UiHelpers.isAlive(stack) })

            const again = openDetail(id, "Sigue")
            verify(again.currentItem._isDownloading, "the new page shows the run")
            again.destroy()
            devServer.clearFaults()
            tryVerify(function() { return done }, 30000)
            for (let i = 0; i < pool.length; ++i)
                verify(OfflineManager.isMediaDownloaded(Platform.itemId(pool[i])), "item " + i)
            verify(!CollectionActions.isPlaylistDownloading(id))
            compare(snackHistory.slice(historyStart).indexOf("Descarga completada"), -1)
        }

        function test_i_deleteReturnsToOpener() {
            settle(PlaylistManager.createPlaylist("Adiós"))
            const id = playlistNamed("Adiós").id
            const stack = createTemporaryObject(stackComp, root)
            stack.push(favoritesPage, {}, StackView.Immediate)
            stack.push(CollectionActions.playlistPage, { playlistId: id, openingName: "Adiós" },
                       StackView.Immediate)
            compare(stack.depth, 2)
            const page = stack.currentItem
            page._showDeleteDialog()
            const dlg = UiHelpers.lastDialog
            tryVerify(function() { return dlg.opened })
            compare(dlg.title, "¿Eliminar Playlist?")
            compare(dlg.text, "Esta acción no se puede deshacer.")
            dlg.answer(true)
            tryCompare(stack, "depth", 1, 5000)
            verify(PlaylistManager.getPlaylist(id) === null)
        }
    }
}
