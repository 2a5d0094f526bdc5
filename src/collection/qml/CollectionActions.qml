pragma Singleton
import QtQuick
import BreltaCore
import "CollectionLogic.js" as CL

// The actions hanging off the collection's cards and rows: menus, dialogs, navigation and the
// artwork of category rows. Every opener takes the element it is opened from (host).
//   CollectionActions.showPlaylistContextMenu(card, entry, false)       // Home
//   CollectionActions.showPlaylistContextMenu(row, entry, true)         // collection
//   CollectionActions.getCategoryImageForCollection(key).then(function(url) { ... })
QtObject {
    id: actions

    // How long a category row waits for the network before keeping its placeholder.
    property int categoryImageLimitMs: 2000

    function imageUrl(object) {
        if (typeof Platform.imageUrl === "function")
            return Platform.imageUrl(object)
        return ""
    }

    function defaultArtwork() {
        // The artwork rule answers its default picture for "no object".
        return imageUrl(null)
    }

    function playlistArtwork(entry) {
        const items = CL.entryItems(entry)
        return items.length > 0 ? imageUrl(items[0]) : defaultArtwork()
    }

    function showPlaylistContextMenu(host, entry, inCollection) {
        return UiHelpers.openDialog(host, "PlaylistMenuSheet.qml",
                                    { entry: entry, inCollection: inCollection === true, host: host })
    }

    function showCategoryContextMenu(host, entry, inCollection) {
        return UiHelpers.openDialog(host, "CategoryMenuSheet.qml",
                                    { entry: entry, inCollection: inCollection === true })
    }

    function showRenamePlaylistDialog(host, playlistId, currentName, homeForm) {
        return UiHelpers.openDialog(host, "PlaylistNameDialog.qml",
                                    { mode: "rename", playlistId: String(playlistId),
                                      initialName: currentName, homeForm: homeForm === true })
    }

    function showCreatePlaylistDialog(host) {
        return UiHelpers.openDialog(host, "PlaylistNameDialog.qml", { mode: "create", initialName: "" })
    }

    function showPlaylistInfo(host, entry) {
        return UiHelpers.openDialog(host, "PlaylistInfoDialog.qml", { entry: entry })
    }

    // Resolves true only for "Eliminar". swipeForm: the collection row's left swipe.
    function confirmDeletePlaylist(host, entry, swipeForm) {
        const name = CL.entryName(entry)
        if (swipeForm)
            return UiHelpers.confirm(host, { title: "¿Eliminar Playlist?", text: CL.swipeDeleteText(name),
                                             noText: "Cancelar", yesText: "Eliminar", yesFilled: false,
                                             yesColor: Theme.error })
        return UiHelpers.confirm(host, { title: "Eliminar Playlist", text: CL.menuDeleteText(name),
                                         noText: "Cancelar", yesText: "Eliminar", yesFilled: true,
                                         yesColor: Theme.error })
    }

    // Pages open on the current tab's stack so the bottom bar stays.
    function openPlaylist(host, entry) {
        return AppNavigation.pushInTab(host, "PlaylistDetailScreen.qml",
                                       { playlistId: String(entry.id), openingName: CL.entryName(entry) })
    }

    function openCategory(host, entry) {
        return AppNavigation.pushInTab(host, "FolderDetailScreen.qml",
                                       { categoryKey: CL.entryKey(entry), categoryName: CL.entryName(entry),
                                         isAudio: CL.isAudioCategory(entry) })
    }

    // The artwork of a category row: the stored catalogue first (no network), then at most
    // categoryImageLimitMs of fetchDataUnified. Resolves "" when nothing is found.
    function getCategoryImageForCollection(key) {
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

    function _logFailure(key, e) {
        console.log("Error obteniendo imagen de categoría " + key + ": " + e)
    }
}
