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
    // The run lives here, not on the playlist page, so closing the page does not stop it; a page
    // opened again on the same playlist shows it running and can cancel it.
    //   CollectionActions.downloadPlaylist(id)             // resolves when the run ends
    //   CollectionActions.cancelPlaylistDownload(id)
    //   CollectionActions.playlistDownloads                // {playlistId: run number} of the running ones
    property var playlistDownloads: ({})
    property int _playlistRunCounter: 0
    // The run of one playlist went through its whole list (not sent for cancelled runs).
    signal playlistDownloadFinished(string playlistId)

    function isPlaylistDownloading(playlistId: string): bool {
        return playlistDownloads[String(playlistId)] !== undefined
    }

    function _setPlaylistRun(playlistId: string, run: var): void {
        const next = Object.assign({}, playlistDownloads)
        if (run === undefined)
            delete next[playlistId]
        else
            next[playlistId] = run
        playlistDownloads = next
    }

    function _isDownloaded(id: string): bool {
        return OfflineManager.isMediaDownloaded(id)
    }

    // Downloads, one after the other, the items of the playlist not downloaded yet (as stored
    // when the run starts). A second call for a running playlist joins nothing and resolves at once.
    function downloadPlaylist(playlistId: string): var {
        const key = String(playlistId)
        const list = PlaylistManager.getPlaylistItems(key)
        if (list.length === 0 || isPlaylistDownloading(key))
            return Promise.resolve()
        const run = ++_playlistRunCounter
        _setPlaylistRun(key, run)
        return new Promise(function(resolve) {
            const step = function(i) {
                if (actions.playlistDownloads[key] !== run) {
                    resolve()   // cancelled: the cancel already told the user
                    return
                }
                if (i >= list.length) {
                    actions._setPlaylistRun(key, undefined)
                    actions.playlistDownloadFinished(key)
                    resolve()
                    return
                }
                const item = list[i]
                if (actions._isDownloaded(Platform.itemId(item))) {
                    step(i + 1)
                    return
                }
                let task
                try {
                    task = OfflineManager.downloadMedia(item, !CL.isAudioItem(item))
                } catch (e) {
                    console.log(log, "Error downloading " + Platform.itemId(item) + ": " + e)
                    step(i + 1)
                    return
                }
                task.then(function() { step(i + 1) })
            }
            step(0)
        })
    }

    function cancelPlaylistDownload(playlistId: string): void {
        if (isPlaylistDownloading(playlistId))
            _setPlaylistRun(String(playlistId), undefined)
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

    // Pages open on the current tab's stack so the bottom bar stays.
    function openPlaylist(host: Item, entry: var): Item {
        return AppNavigation.pushInTab(host, playlistPage,
                                       { playlistId: String(entry.id), openingName: CL.entryName(entry) })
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
                let settled = false
                const timer = Qt.createQmlObject("import QtQml; Timer { repeat: false }", actions)
                timer.interval = actions.categoryImageLimitMs
                const finish = function(response) {
                    if (settled)
                        return
                    settled = true
                    timer.stop()
                    timer.destroy()
                    try {
                        resolve(CL.categoryArtwork(response, actions.imageUrl, false))
                    } catch (e) {
                        actions._logFailure(key, e)
                        resolve("")
                    }
                }
                timer.triggered.connect(function() { finish({}) })
                timer.start()
                OfflineManager.fetchDataUnified(key).then(function(response) { finish(response) })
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
