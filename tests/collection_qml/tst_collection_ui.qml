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

// The collection's cards, rows, menus and dialogs over the real PlaylistManager (its store lives
// in the test's private home).
Item {
    id: root
    width: 800
    height: 900

    Component { id: playlistRowComp; CollectionPlaylistRow { width: 400 } }
    Component { id: homeCardComp; HomePlaylistCard { width: 160; height: 180 } }

    BreltaTestCase {
        id: tc
        name: "CollectionUi"
        when: windowShown

        settleTimeout: 10000

        function playlistNamed(name) {
            const list = PlaylistManager.playlists
            for (let i = 0; i < list.length; ++i)
                if (list[i].name === name)
                    return list[i]
            return null
        }

        function entryFor(record) {
            const e = JSON.parse(JSON.stringify(record))
            e.itemType = "playlist"
            return e
        }

        function closeDialog() {
            const d = UiHelpers.lastDialog
            if (d && UiHelpers.isAlive(d) && d.opened)
                d.close()
            wait(300)
        }

        function initTestCase() {
            tryVerify(function() { return PlaylistManager.loaded === true }, 10000)
            verify(playlistNamed("Favoritos") !== null)
        }

        function cleanup() {
            closeDialog()
            UiHelpers.clearSnackBars()
        }

        function test_createDialogRefusesBlankAndTrims() {
            const dlg = CollectionActions.showCreatePlaylistDialog(root)
            verify(dlg)
            tryVerify(function() { return dlg.opened })
            dlg.nameField.text = "   \t "
            verify(!dlg.submit())
            verify(dlg.opened)
            dlg.nameField.text = "  Viaje  "
            verify(dlg.submit())
            tryVerify(function() { return playlistNamed("Viaje") !== null }, 5000)
            verify(playlistNamed("  Viaje  ") === null)
            // A new playlist is listed after the last playlist, before the categories.
            const combined = PlaylistManager.combinedItems
            let lastPlaylist = -1
            for (let i = 0; i < combined.length; ++i)
                if (combined[i].itemType === "playlist")
                    lastPlaylist = i
            compare(combined[lastPlaylist].name, "Viaje")
        }

        function test_renameRefusesBlankAndStoresTrimmed() {
            settle(PlaylistManager.createPlaylist("Antes"))
            const p = playlistNamed("Antes")
            const dlg = CollectionActions.showRenamePlaylistDialog(root, p.id, "Antes", false)
            tryVerify(function() { return dlg.opened })
            compare(dlg.nameField.text, "Antes")
            compare(dlg.nameField.placeholderText, "Nombre de la playlist")
            dlg.nameField.text = "    "
            verify(!dlg.submit())
            verify(dlg.opened)
            compare(PlaylistManager.getPlaylist(p.id).name, "Antes")
            dlg.nameField.text = "  Después "
            verify(dlg.submit())
            tryCompare(PlaylistManager.getPlaylist(p.id), "name", "Después", 5000)
        }

        function test_homeRenameFormStartsFromRawName() {
            const dlg = CollectionActions.showRenamePlaylistDialog(root, "x", "", true)
            tryVerify(function() { return dlg.opened })
            verify(dlg.homeForm)
            compare(dlg.nameField.text, "")
            compare(dlg.nameField.placeholderText, "")
        }

        function test_countTextOnCards() {
            const one = homeCardComp.createObject(root, { entry: { itemType: "playlist", id: "a", name: "A",
                                                                   items: [{ guid: "1", title: "x" }] } })
            compare(one.countText, "1 ítem")
            const none = homeCardComp.createObject(root, { entry: { itemType: "playlist", id: "b", name: "B" } })
            compare(none.countText, "0 ítems")
            // An empty playlist shows the default artwork.
            compare(none.artwork, Platform.imageUrl(null))
            one.destroy()
            none.destroy()
        }

        function test_favouritesRowNotSwipeable() {
            const favs = createTemporaryObject(playlistRowComp, root,
                                               { entry: entryFor(PlaylistManager.getPlaylist("favorites")) })
            verify(!favs.swipeEnabled)
            settle(PlaylistManager.createPlaylist("Deslizable"))
            const custom = createTemporaryObject(playlistRowComp, root, { entry: entryFor(playlistNamed("Deslizable")) })
            verify(custom.swipeEnabled)
        }

        function test_swipeLeftCancelKeepsPlaylist_swipeDeleteRemoves() {
            settle(PlaylistManager.createPlaylist("Borrable"))
            const rec = playlistNamed("Borrable")
            const row = createTemporaryObject(playlistRowComp, root, { entry: entryFor(rec) })
            let answered = false
            row.swipedLeft().then(function() { answered = true })
            let dlg = UiHelpers.lastDialog
            tryVerify(function() { return dlg.opened })
            compare(dlg.title, "¿Eliminar Playlist?")
            compare(dlg.text, "¿Deseas eliminar \"Borrable\"?\nEsta acción no se puede deshacer.")
            dlg.answer(false)
            tryVerify(function() { return answered })
            verify(PlaylistManager.getPlaylist(rec.id) !== null)
            answered = false
            row.swipedLeft().then(function() { answered = true })
            dlg = UiHelpers.lastDialog
            tryVerify(function() { return dlg.opened })
            dlg.answer(true)
            tryVerify(function() { return answered }, 5000)
            verify(PlaylistManager.getPlaylist(rec.id) === null)
        }

        function test_editModeIgnoresTaps() {
            const row = createTemporaryObject(playlistRowComp, root,
                                              { entry: entryFor(PlaylistManager.getPlaylist("favorites")), editMode: true })
            verify(!row.tap())
            verify(!row.longPress())
        }

        function test_favouritesMenuAndInfo() {
            const entry = entryFor(PlaylistManager.getPlaylist("favorites"))
            const menu = CollectionActions.showPlaylistContextMenu(root, entry, true)
            tryVerify(function() { return menu.opened })
            const rename = findChild(menu.contentItem, "renameEntry")
            const del = findChild(menu.contentItem, "deleteEntry")
            verify(!rename.visible)
            verify(!del.visible)
            verify(findChild(menu.contentItem, "infoEntry").visible)
            menu.chooseInfo()
            const info = UiHelpers.lastDialog
            tryVerify(function() { return info.opened })
            compare(info.typeText, "Favoritos (sistema)")
        }

        function test_menuDeleteConfirmationWording() {
            settle(PlaylistManager.createPlaylist("Menú"))
            const entry = entryFor(playlistNamed("Menú"))
            const menu = CollectionActions.showPlaylistContextMenu(root, entry, false)
            tryVerify(function() { return menu.opened })
            verify(findChild(menu.contentItem, "renameEntry").visible)
            menu.chooseDelete()
            const dlg = UiHelpers.lastDialog
            tryVerify(function() { return dlg.opened })
            compare(dlg.title, "Eliminar Playlist")
            compare(dlg.text, "¿Estás seguro de eliminar \"Menú\"?")
            dlg.close()   // closing any other way deletes nothing
            wait(200)
            verify(playlistNamed("Menú") !== null)
        }

        // The playlist and category menus are context menus at their card or row (the Menu
        // key), or at the pointer (a right click), inside the window; closed, the focus is back
        // on the card.
        function test_menusOpenAtTheirCardOrThePointer() {
            const entry = entryFor(PlaylistManager.getPlaylist("favorites"))
            const card = createTemporaryObject(homeCardComp, root, { entry: entry, x: 300, y: 500 })
            const tap = findChild(card, "cardTapArea")
            tap.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Menu)
            let menu = UiHelpers.lastDialog
            verify(menu instanceof Menu, "a context menu, not " + menu)
            tryVerify(function() { return menu.opened })
            compare(menu.title, "Favoritos")
            compare(menu.x, 300)
            compare(menu.y, 500 + card.height)
            compare(UiHelpers.activeFocusItem(root).objectName, "infoEntry")
            keyClick(Qt.Key_Escape)
            tryCompare(tap, "activeFocus", true)

            mouseClick(card, 40, 50, Qt.RightButton)
            menu = UiHelpers.lastDialog
            tryVerify(function() { return menu.opened })
            compare(menu.x, 340)
            compare(menu.y, 550)
            menu.close()

            // A collection row, by a right click.
            const row = createTemporaryObject(playlistRowComp, root, { entry: entry, y: 100 })
            waitForRendering(row)
            tryVerify(function() { return UiHelpers.openPopupCount === 0 })
            mouseClick(row, 60, 30, Qt.RightButton)
            menu = UiHelpers.lastDialog
            tryVerify(function() { return menu.opened })
            compare(menu.x, 60)
            compare(menu.y, 130)
            menu.close()

            const cat = CollectionActions.showCategoryContextMenu(root, { itemType: "category", key: "K", name: "K" }, true)
            verify(cat instanceof Menu)
            tryVerify(function() { return cat.opened })
            verify(cat.y + cat.height <= root.height)
            cat.close()
        }

        function test_categoryMenuTexts_data() {
            return [{ tag: "home", inCollection: false, entry: "Quitar de Inicio", snack: "Categoría removida de Inicio" },
                    { tag: "collection", inCollection: true, entry: "Quitar de Mis Playlists", snack: "Categoría removida" }]
        }
        function test_categoryMenuTexts(d) {
            settle(PlaylistManager.addFavoriteCategory("Dramas", "Dramas", false))
            verify(PlaylistManager.isCategoryFavorite("Dramas"))
            const menu = CollectionActions.showCategoryContextMenu(root, { itemType: "category", key: "Dramas",
                                                                          name: "Dramas", isAudio: false }, d.inCollection)
            tryVerify(function() { return menu.opened })
            compare(menu.removeText, d.entry)
            menu.chooseRemove()
            tryVerify(function() { return !PlaylistManager.isCategoryFavorite("Dramas") }, 5000)
            compare(snackHistory[snackHistory.length - 1], d.snack)
        }

        function test_categoryImageFromCacheFirstSubcategory() {
            // "Audio" has subcategories (and no media): the first subcategory's picture answers.
            const response = settle(OfflineManager.fetchDataUnified("Audio"))
            verify(response.category !== undefined)
            const expected = Platform.imageUrl(response.category.subcategories[0])
            const url = settle(CollectionActions.getCategoryImageForCollection("Audio"))
            compare(url, expected)
        }

        function test_categoryImageUnknownKeyIsEmptyWithinLimit() {
            CollectionActions.categoryImageLimitMs = 300
            devServer.setDelay("/mediator/v1/categories/S/NoSuchKey", 3000)
            const url = settle(CollectionActions.getCategoryImageForCollection("NoSuchKey"))
            compare(url, "")
            devServer.clearFaults()
            CollectionActions.categoryImageLimitMs = 2000
        }
    }
}
