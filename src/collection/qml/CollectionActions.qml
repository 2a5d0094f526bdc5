// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import BreltaCore
import Brelta.Ui
import Brelta.Browse
import "CollectionLogic.js" as CL

// The actions hanging off the collection's cards and rows: menus, dialogs, navigation and the
// artwork of category rows. Every opener takes the element it is opened from (host).
//   CollectionActions.showPlaylistContextMenu(card, entry, false)       // Home, at the card
//   CollectionActions.showPlaylistContextMenu(row, entry, true, "pointer")  // collection, at the pointer
//   CollectionActions.getCategoryImageForCollection(key).then(function(url) { ... })
QtObject {
    id: actions

    // Console lines of the collection screens.
    readonly property LoggingCategory log: LoggingCategory {
        name: "brelta.collection"
        defaultLogLevel: LoggingCategory.Debug
    }

    readonly property Component playlistPage: Component { PlaylistDetailScreen {} }
    readonly property Component _playlistMenu: Component { PlaylistMenu {} }
    readonly property Component _categoryMenu: Component { CategoryMenu {} }
    readonly property Component _nameDialog: Component { PlaylistNameDialog {} }
    readonly property Component _infoDialog: Component { PlaylistInfoDialog {} }

    // How long a category row waits for the network before keeping its placeholder.
    property int categoryImageLimitMs: 2000

    // ---- playlist download-all ------------------------------------------------------------------
    // The run lives on the offline store's download queue, not on the playlist page, so closing the
    // page does not stop it; a page opened again on the same playlist shows it running and can
    // cancel it.
    //   CollectionActions.downloadPlaylist(id)             // resolves when the run ends
    //   CollectionActions.cancelPlaylistDownload(id)
    //   CollectionActions.isPlaylistDownloading(id)       // whether its run is going on
    // The run of one playlist went through its whole list (not sent for cancelled runs).
    signal playlistDownloadFinished(string playlistId)

    function _groupOf(playlistId: string): string {
        return "playlist:" + playlistId
    }

    // A binding that calls this follows the store's download groups.
    function isPlaylistDownloading(playlistId: string): bool {
        var groups = OfflineManager.downloadGroups
        var wanted = _groupOf(playlistId)
        for (var i = 0; i < groups.length; ++i) {
            if (groups[i] === wanted)
                return true
        }
        return false
    }

    // Downloads, one after the other, the items of the playlist not downloaded yet (as stored
    // when the run starts). A second call for a running playlist joins nothing and resolves at once.
    function downloadPlaylist(playlistId: string): var {
        const key = String(playlistId)
        const list = PlaylistManager.getPlaylistItems(key)
        if (list.length === 0 || isPlaylistDownloading(key))
            return Promise.resolve()
        return UiHelpers.awaitTask(OfflineManager.downloadGroup(CL.downloadEntries(list), _groupOf(key)), false)
                .then(_runEnded.bind(actions, key))
    }

    function _runEnded(playlistId: string, completed: var): void {
        // A cancelled run ends quietly: the cancel already told the user.
        if (completed === true)
            playlistDownloadFinished(playlistId)
    }

    function cancelPlaylistDownload(playlistId: string): void {
        OfflineManager.cancelDownloadGroup(_groupOf(String(playlistId)))
    }

    function imageUrl(object: var): string {
        if (typeof Platform.imageUrl === "function")
            return Platform.imageUrl(object)
        return ""
    }

    function defaultArtwork(): string {
        // The artwork rule answers its default picture for "no object".
        return imageUrl(null)
    }

    function playlistArtwork(entry: var): string {
        const items = CL.entryItems(entry)
        return items.length > 0 ? imageUrl(items[0]) : defaultArtwork()
    }

    // Context menus beside host, or at the pointer when at is "pointer".
    function showPlaylistContextMenu(host: Item, entry: var, inCollection: bool, at: var): PlaylistMenu {
        return UiHelpers.openMenu(host, _playlistMenu,
                                  { entry: entry, inCollection: inCollection === true, host: host }, at)
    }

    function showCategoryContextMenu(host: Item, entry: var, inCollection: bool, at: var): CategoryMenu {
        return UiHelpers.openMenu(host, _categoryMenu,
                                  { categoryKey: CL.entryKey(entry), categoryName: CL.entryName(entry),
                                    inCollection: inCollection === true }, at)
    }

    function showRenamePlaylistDialog(host: Item, playlistId: string, currentName: string, homeForm: bool): PlaylistNameDialog {
        return UiHelpers.openDialog(host, _nameDialog,
                                    { mode: "rename", playlistId: String(playlistId),
                                      initialName: currentName, homeForm: homeForm === true })
    }

    function showCreatePlaylistDialog(host: Item): PlaylistNameDialog {
        return UiHelpers.openDialog(host, _nameDialog, { mode: "create", initialName: "" })
    }

    function showPlaylistInfo(host: Item, entry: var): PlaylistInfoDialog {
        return UiHelpers.openDialog(host, _infoDialog,
                                    { playlistName: CL.entryName(entry), itemCount: CL.entryItems(entry).length,
                                      isFavorites: CL.isFavorites(entry), typeText: CL.playlistType(entry) })
    }

    // Resolves true only for "Eliminar". swipeForm: the collection row's left swipe.
    function confirmDeletePlaylist(host: Item, entry: var, swipeForm: bool): var {
        const name = CL.entryName(entry)
        if (swipeForm)
            return UiHelpers.confirm(host, { title: qsTr("¿Eliminar Playlist?"), text: CL.swipeDeleteText(name),
                                             noText: qsTr("Cancelar"), yesText: qsTr("Eliminar"), yesFilled: false,
                                             yesColor: Theme.error })
        return UiHelpers.confirm(host, { title: qsTr("Eliminar Playlist"), text: CL.menuDeleteText(name),
                                         noText: qsTr("Cancelar"), yesText: qsTr("Eliminar"), yesFilled: true,
                                         yesColor: Theme.error })
    }

    // Asks (as confirmDeletePlaylist), then deletes. Resolves once the deletion is saved, or at
    // once when the user keeps the playlist.
    function deletePlaylistAfterConfirm(host: Item, entry: var, swipeForm: bool): var {
        return confirmDeletePlaylist(host, entry, swipeForm).then(_deleteIfConfirmed.bind(actions, CL.entryId(entry)))
    }

    function _deleteIfConfirmed(playlistId: string, yes: var): var {
        if (yes)
            return UiHelpers.awaitTask(PlaylistManager.deletePlaylist(playlistId), undefined)
        return undefined
    }

    // Pages open on the current tab's stack so the bottom bar stays.
    function openPlaylist(host: Item, entry: var): Item {
        return AppNavigation.pushInTab(host, playlistPage,
                                       { playlistId: CL.entryId(entry), openingName: CL.entryName(entry) })
    }

    function openCategory(host: Item, entry: var): Item {
        return AppNavigation.pushInTab(host, BrowseNavigation.categoryPage,
                                       { categoryKey: CL.entryKey(entry), categoryName: CL.entryName(entry),
                                         isAudio: CL.isAudioCategory(entry) })
    }

    // The artwork of a category row: the stored catalogue first (no network), then at most
    // categoryImageLimitMs of fetchDataUnified. Resolves "" when nothing is found.
    function getCategoryImageForCollection(key: string): var {
        return new Promise(function(resolve) {
            try {
                const cached = OfflineManager.getCachedCategory(key)
                const fromCache = CL.categoryArtwork(cached, actions.imageUrl, true)
                if (fromCache !== null) {
                    resolve(fromCache)
                    return
                }
                // The offline store keeps to the limit itself: past it the answer is {} (or the
                // stored copy, should the fetch have stored one meanwhile).
                OfflineManager.fetchDataUnified(key, actions.categoryImageLimitMs).then(function(response) {
                    try {
                        resolve(CL.categoryArtwork(response, actions.imageUrl, false))
                    } catch (e) {
                        actions._logFailure(key, e)
                        resolve("")
                    }
                })
            } catch (e) {
                actions._logFailure(key, e)
                resolve("")
            }
        })
    }

    function _logFailure(key: string, e: var): void {
        console.log(log, "Error obteniendo imagen de categoría " + key + ": " + e)
    }
}
