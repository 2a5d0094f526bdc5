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

// Tiles, menus and pages over the real services (temp folders, the in-process sample server).
Item {
    id: root
    width: 900
    height: 700

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item { objectName: "mainScreen" }
    }

    readonly property var audioItem: ({
        guid: "tone-a-guid", title: "Tono A", durationFormatted: "0:03", duration: 3,
        files: [{ progressiveDownloadURL: serverUrl + "/media/tone-a.mp3", label: "", mimetype: "audio/mpeg" }]
    })
    readonly property var videoNoFiles: ({ guid: "v-nofiles", title: "Sin archivos" })

    Component {
        id: plainPage
        Item {}
    }
    Component {
        id: audioTile
        AudioListTile { width: 600 }
    }
    Component {
        id: removeRow
        AudioListTileWithRemove { width: 600 }
    }
    Component {
        id: collectionRow
        CollectionPlaylistRow { width: 600 }
    }

    BreltaTestCase {
        id: t
        name: "MediaServices"
        when: windowShown

        readonly property string lastSnackText: { const h = snackHistory; return h.length ? h[h.length - 1] : "" }
        function lastSnack() {
            const h = snackHistory
            return h.length ? h[h.length - 1] : ""
        }
        function dropExtraPlaylists() {
            const lists = PlaylistManager.playlists
            for (let i = 0; i < lists.length; ++i) {
                if (lists[i].id !== "favorites")
                    settle(PlaylistManager.deletePlaylist(lists[i].id))
            }
            if (PlaylistManager.isInPlaylist("favorites", audioItem.guid))
                settle(PlaylistManager.removeFromPlaylist("favorites", audioItem.guid))
        }

        function initTestCase() {
            AppNavigator.rootStack = stack
            OfflineManager.initialize()
            tryVerify(function() { return PlaylistManager.loaded === true }, 10000)
            tryVerify(function() { return OfflineManager.initialized === true }, 10000)
        }
        function init() {
            UiHelpers.clearSnackBars()
            dropExtraPlaylists()
        }
        function cleanup() {
            if (UiHelpers.lastDialog && UiHelpers.isAlive(UiHelpers.lastDialog) && UiHelpers.lastDialog.opened)
                UiHelpers.lastDialog.close()
            while (stack.depth > 1)
                stack.pop(null, StackView.Immediate)
        }

        // With only the favourites playlist the playlist action still opens the chooser (nothing
        // is added behind the user's back), and its "Nueva Playlist" makes a playlist holding the item.
        function test_playlistActionWithOnlyFavorites() {
            compare(PlaylistManager.playlists.length, 1)
            const dlg = MediaActions.showAddToPlaylistDialog(root, audioItem)
            verify(dlg !== null)
            tryVerify(function() { return dlg.opened })
            compare(dlg.rows.length, 1)
            compare(dlg.rows[0].id, "favorites")
            verify(!PlaylistManager.isInPlaylist("favorites", audioItem.guid))
            const newRow = findChild(dlg.contentItem, "newPlaylistRow")
            verify(newRow !== null)
            compare(newRow.text, "Nueva Playlist")
            verify(newRow.visible)
            newRow.clicked()
            verify(dlg.naming)
            compare(dlg.title, "Nueva Playlist")
            // A blank name is refused and the dialog stays.
            dlg.nameField.text = "   "
            verify(!dlg.submitName())
            verify(dlg.opened)
            dlg.nameField.text = " Para el viaje "
            verify(dlg.submitName())
            tryVerify(function() { return PlaylistManager.playlists.length === 2 }, 5000)
            const made = PlaylistManager.playlists.filter(function(p) { return p.id !== "favorites" })[0]
            compare(made.name, "Para el viaje")
            tryVerify(function() { return PlaylistManager.isInPlaylist(made.id, audioItem.guid) }, 5000)
            tryCompare(t, "lastSnackText", "Agregado a Para el viaje", 5000)
            verify(!PlaylistManager.isInPlaylist("favorites", audioItem.guid))
        }

        // The default playlist shows in the interface language, in the chooser and the
        // collection alike; its stored name stays "Favoritos".
        function test_favoritesShowInTheInterfaceLanguage_data() {
            return [
                { tag: "Spanish", lang: "S", name: "Favoritos" },
                { tag: "English", lang: "E", name: "Favorites" },
                { tag: "French", lang: "F", name: "Favoris" },
                { tag: "German", lang: "X", name: "Favoriten" },
            ]
        }
        function test_favoritesShowInTheInterfaceLanguage(data) {
            settle(AppData.setLanguage(data.lang))
            const stored = PlaylistManager.playlists.filter(function(p) { return p.id === "favorites" })[0]
            compare(stored.name, "Favoritos")
            compare(MediaActions.playlistRows(audioItem)[0].name, data.name)
            const row = createTemporaryObject(collectionRow, root, { entry: stored })
            compare(row.text, data.name)
            settle(AppData.setLanguage("S"))
            compare(row.text, "Favoritos", "follows the language back")
            compare(PlaylistManager.playlists.filter(function(p) { return p.id === "favorites" })[0].name, "Favoritos")
        }

        function test_audioPageFavoriteWithOnlyFavorites() {
            compare(MediaActions.handleFavoriteAction(root, audioItem), null)
            compare(lastSnack(), "💙 Agregado a favoritos")
            tryVerify(function() { return PlaylistManager.isInPlaylist("favorites", audioItem.guid) }, 5000)
            compare(MediaActions.handleFavoriteAction(root, audioItem), null)
            compare(lastSnack(), "💙 Eliminado de favoritos")
        }

        // With two playlists a dialog lists both, favourites marked by its heart.
        function test_playlistDialogWithTwoPlaylists() {
            settle(PlaylistManager.createPlaylist("Mi lista"))
            compare(PlaylistManager.playlists.length, 2)
            const dlg = MediaActions.showAddToPlaylistDialog(root, audioItem)
            verify(dlg !== null)
            compare(dlg.title, "Agregar a Playlist")
            compare(dlg.rows.length, 2)
            const fav = dlg.rows.filter(function(r) { return r.id === "favorites" })[0]
            verify(fav.isDefault)
            const mine = dlg.rows.filter(function(r) { return r.id !== "favorites" })[0]
            verify(!mine.isDefault)
            verify(!mine.contains)
            dlg.close()
            settle(MediaActions.togglePlaylistRow(root, audioItem, mine))
            compare(lastSnack(), "Agregado a Mi lista")
            verify(PlaylistManager.isInPlaylist(mine.id, audioItem.guid))
            // The audio page's heart is filled for an item only in another playlist, and opens the dialog.
            verify(MediaActions.isInAnyPlaylist(audioItem, PlaylistManager.playlists))
            const again = MediaActions.handleFavoriteAction(root, audioItem)
            verify(again !== null)
            again.close()
            mine.contains = true
            settle(MediaActions.togglePlaylistRow(root, audioItem, mine))
            compare(lastSnack(), "Removido de Mi lista")
        }

        function test_noInternetDialogTexts() {
            const dlg = MediaActions.showNoInternetDialog(root)
            verify(dlg.opened || dlg.visible)
            compare(dlg.text, "No tienes conexión a internet y este contenido no está descargado.\n\nDescárgalo primero para verlo sin conexión.")
            dlg.close()
        }

        // Taps in a row: each one waits for the one being carried out, a later one takes the
        // place of one still waiting, and only the last opens a page.
        function test_theLastOfQuickTapsOpensOnePage() {
            const first = { guid: "v-tap-1", title: "Primero" }
            const second = { guid: "v-tap-2", title: "Segundo" }
            const third = { guid: "v-tap-3", title: "Tercero" }
            const answers = [undefined, undefined, undefined]
            const before = mediaLog.length
            ;[first, second, third].forEach(function(v, i) {
                MediaActions.openVideo(root, v, [first, second, third]).then(function(p) { answers[i] = p })
            })
            verify(MediaActions.isNavigatingToVideo)
            tryVerify(function() { return answers.every(function(a) { return a !== undefined }) }, 15000)
            compare(answers[0], null, "the first gave way before opening")
            compare(answers[1], null, "the second was replaced while it waited")
            verify(answers[2] !== null)
            compare(stack.depth, 2)
            compare(stack.currentItem, answers[2])
            compare(answers[2].video.guid, "v-tap-3")
            compare(MediaActions.shownVideoPage, answers[2])
            const lines = mediaLog.slice(before)
            verify(lines.indexOf("Navegación en curso: la siguiente espera su turno") >= 0, lines)
            verify(lines.indexOf("Navegación reemplazada por una más reciente") >= 0, lines)
            tryVerify(function() { return !MediaActions.isNavigatingToVideo }, 5000)
        }

        // A tap while the root stack still moves a page is carried out once it has stopped.
        function test_aTapWhileTheStackMovesWaitsForIt() {
            const other = stack.push(plainPage, {})
            verify(other !== null)
            verify(stack.busy, "the page slides in")
            let slideEnded = false
            let slidingWhenOpened = null
            const onBusy = function() { if (!stack.busy) slideEnded = true }
            const onTop = function() { if (stack.currentItem !== other) slidingWhenOpened = !slideEnded }
            stack.busyChanged.connect(onBusy)
            stack.currentItemChanged.connect(onTop)
            let page = undefined
            MediaActions.openVideo(root, videoNoFiles, [videoNoFiles]).then(function(p) { page = p })
            verify(MediaActions.isNavigatingToVideo)
            tryVerify(function() { return page !== undefined }, 10000)
            stack.busyChanged.disconnect(onBusy)
            stack.currentItemChanged.disconnect(onTop)
            verify(page !== null)
            compare(stack.currentItem, page)
            compare(slidingWhenOpened, false, "opened once the slide had ended")
            // Opened from a page of the root stack, it takes that page's place.
            compare(stack.depth, 2)
            stack.pop(null, StackView.Immediate)
        }

        // A request that fails on its way (an error, a refusal) does not hold up the next ones.
        function test_aFailedRequestDoesNotStopTheQueue() {
            compare(settle(MediaActions._requestVideo(function() { throw new Error("roto") })), null)
            compare(settle(MediaActions._requestVideo(function() { return Promise.reject("rechazado") })), null)
            verify(!MediaActions.isNavigatingToVideo)
            const page = settle(MediaActions.openVideo(root, videoNoFiles, [videoNoFiles]))
            verify(page !== null)
            compare(stack.currentItem, page)
            stack.pop(null, StackView.Immediate)
        }

        // A tile opens the page by push above the main screen; the flag holds until the page goes.
        function test_videoPageErrorAndDragThresholds() {
            const page = settle(MediaActions.openVideo(root, videoNoFiles, [videoNoFiles, { guid: "other" }]))
            verify(page !== null)
            compare(stack.depth, 2)
            compare(MediaActions.shownVideoPage, page)
            tryVerify(function() { return page.hasError }, 10000)
            verify(mediaLog.indexOf("Error iniciando video: no files to play") >= 0)
            compare(page.followingVideos.length, 1)

            page._handleVerticalDragUpdate(-30)
            compare(page.dragOffset, 0)
            page._handleVerticalDragUpdate(80)
            page._handleVerticalDragEnd()
            compare(page.dragOffset, 0)
            verify(!page.dragging)
            compare(stack.depth, 2)

            page._handleVerticalDragUpdate(81)
            page._handleVerticalDragEnd()
            verify(page.minimizing)
            tryCompare(stack, "depth", 1)
            tryVerify(function() { return MediaActions.shownVideoPage === null }, 5000)
        }

        function test_audioPageDragThreshold() {
            const page = AppNavigator.pushRoot(MediaActions.audioPage, {})
            compare(stack.depth, 2)
            page._handleVerticalDragUpdate(100)
            page._handleVerticalDragEnd()
            compare(page.dragOffset, 0)
            compare(stack.depth, 2)
            page._handleVerticalDragUpdate(60)
            page._handleVerticalDragUpdate(41)
            page._handleVerticalDragEnd()
            tryCompare(stack, "depth", 1)
        }

        // The length beside the title is shown whole, not cut to "1:…" by a layout that rounds
        // its width down.
        function test_audioTileShowsItsWholeLength() {
            const tile = createTemporaryObject(audioTile, root, { media: audioItem })
            waitForRendering(tile)
            let detail = null
            const walk = function(item) {
                for (let i = 0; i < item.children.length; ++i) {
                    const c = item.children[i]
                    if (c.text === tile.detailText && c.truncated !== undefined)
                        detail = c
                    walk(c)
                }
            }
            walk(tile.contentItem)
            verify(detail !== null, "the length label")
            compare(detail.text, "0:03")
            verify(!detail.truncated, "width " + detail.width + " for " + detail.implicitWidth)
        }

        // Left swipe on an audio tile: download as audio; once downloaded, "¿Borrar?" asks first.
        function test_audioSwipeDownloadsThenAsksToDelete() {
            const tile = createTemporaryObject(audioTile, root, { media: audioItem })
            verify(!tile.downloaded)
            const swipe = tile.completeSwipe("left")
            verify(tile.actionRunning)
            let done = false
            swipe.then(function() { done = true })
            tryVerify(function() { return done }, 20000)
            verify(!tile.actionRunning)
            tryVerify(function() { return tile.downloaded }, 5000)

            tile.completeSwipe("left")
            const ask = UiHelpers.lastDialog
            compare(ask.title, "¿Borrar?")
            compare(ask.text, "Se borrará el archivo.")
            verify(tile.actionRunning)
            ask.answer(false)
            tryVerify(function() { return !tile.actionRunning }, 5000)
            verify(tile.downloaded)

            tile.pressDownload()
            const ask2 = UiHelpers.lastDialog
            compare(ask2.title, "¿Borrar descarga?")
            compare(ask2.text, "Se eliminará el archivo de tu dispositivo.")
            ask2.answer(true)
            tryVerify(function() { return !tile.downloaded }, 10000)
        }

        function test_removeRowByPlaylistSwipe() {
            settle(PlaylistManager.addToPlaylist("favorites", audioItem))
            const row = createTemporaryObject(removeRow, root, { media: audioItem, playlistId: "favorites" })
            compare(row.rowKey, "favorites-tone-a-guid")
            row.completeRemove()
            compare(lastSnack(), "Removido de la playlist")
            tryVerify(function() { return !PlaylistManager.isInPlaylist("favorites", audioItem.guid) }, 5000)
            const reorder = createTemporaryObject(removeRow, root, { media: audioItem, playlistId: "favorites", isReorderMode: true })
            verify(!reorder.swipe.enabled)
        }

        // The menu's "Descargar" and the tile's download button tell how the download ended:
        // "Descarga iniciada" only once it worked; a refused id is a failure, in the user's language.
        function test_downloadOutcomeIsTold_data() {
            const good = { guid: "told-ok", title: "Bien",
                           files: [{ progressiveDownloadURL: serverUrl + "/media/tone-a.mp3", label: "" }] }
            const refused = { guid: "../fuera", title: "Rechazado",
                              files: [{ progressiveDownloadURL: serverUrl + "/media/tone-a.mp3", label: "" }] }
            return [
                { tag: "menu, works", from: "menu", item: good, lang: "S", text: "Descarga iniciada", downloaded: true },
                { tag: "menu, refused id", from: "menu", item: refused, lang: "S", text: "No se pudo descargar", downloaded: false },
                { tag: "menu, refused id, English", from: "menu", item: refused, lang: "E", text: "Download failed", downloaded: false },
                { tag: "tile, refused id", from: "tile", item: refused, lang: "S", text: "No se pudo descargar", downloaded: false },
            ]
        }
        function test_downloadOutcomeIsTold(data) {
            settle(AppData.setLanguage(data.lang))
            const id = Platform.itemId(data.item)
            if (OfflineManager.isMediaDownloaded(id))
                settle(OfflineManager.deleteMedia(id))
            const before = snackHistory.length
            if (data.from === "menu") {
                const menu = MediaActions.showMediaContextMenu(root, data.item, false)
                verify(!menu.wasDownloaded)
                menu._download()
            } else {
                const tile = createTemporaryObject(audioTile, root, { media: data.item })
                tile.pressDownload()
            }
            tryVerify(function() { return snackHistory.length > before }, 15000)
            compare(snackHistory.slice(before), [data.text])
            compare(OfflineManager.isMediaDownloaded(id), data.downloaded)
            settle(AppData.setLanguage("S"))
        }

        // The item menu is a context menu below the tile's "Más opciones" button, all of it in
        // the window, its first entry focused; closed, the focus is back on the button.
        function test_itemMenuOpensAtItsButton() {
            const tile = createTemporaryObject(audioTile, root, { media: audioItem, y: root.height - 120 })
            const more = findChild(tile, "moreButton")
            more.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            const menu = UiHelpers.lastDialog
            verify(menu instanceof Menu, "a context menu, not " + menu)
            tryVerify(function() { return menu.opened })
            verify(!menu.wasDownloaded)
            compare(menu.title, "Tono A")
            compare(UiHelpers.activeFocusItem(root).objectName, "infoEntry")
            // Four entries; none for a playlist outside a playlist's list.
            verify(!findChild(menu.contentItem, "removeFromPlaylistEntry").visible)
            // Too near the bottom to open below the button: it stays inside the window.
            verify(menu.y >= 0 && menu.y + menu.height <= root.height, "menu at " + menu.y + " + " + menu.height)
            const p = more.mapToItem(null, 0, 0)
            verify(menu.x <= p.x + more.width && menu.x + menu.width >= p.x, "menu at x " + menu.x)
            keyClick(Qt.Key_Escape)
            tryCompare(more, "activeFocus", true)
        }

        // A right click on the tile opens it where the pointer is.
        function test_itemMenuAtARightClick() {
            const tile = createTemporaryObject(audioTile, root, { media: audioItem, y: 40 })
            mouseClick(tile, 120, 30, Qt.RightButton)
            const menu = UiHelpers.lastDialog
            verify(menu instanceof Menu)
            tryVerify(function() { return menu.opened })
            compare(menu.x, 120)
            compare(menu.y, 40 + 30)
            keyClick(Qt.Key_Escape)
            tryCompare(tile, "activeFocus", true)
        }

        // In a playlist's list, the menu takes the item out of it, as the swipe does.
        function test_removeFromPlaylistThroughTheMenu() {
            settle(PlaylistManager.addToPlaylist("favorites", audioItem))
            const row = createTemporaryObject(removeRow, root, { media: audioItem, playlistId: "favorites" })
            tryVerify(function() { return findChild(row, "moreButton") !== null && row.height > 0 })
            const more = findChild(row, "moreButton")
            waitForRendering(row)
            const before = UiHelpers.lastDialog
            // A menu still closing would take the click.
            tryVerify(function() { return UiHelpers.openPopupCount === 0 })
            mouseClick(more)
            const menu = UiHelpers.lastDialog
            verify(menu !== before, "no menu opened")
            tryVerify(function() { return menu.opened })
            const entry = findChild(menu.contentItem, "removeFromPlaylistEntry")
            verify(entry.visible)
            compare(entry.text, "Quitar de la playlist")
            entry.triggered()
            compare(lastSnack(), "Removido de la playlist")
            tryVerify(function() { return !PlaylistManager.isInPlaylist("favorites", audioItem.guid) }, 5000)
        }
    }
}
