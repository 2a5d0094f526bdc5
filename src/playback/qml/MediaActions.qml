// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import BreltaCore
import Brelta.Ui

// What the media tiles, item menus and player pages do, kept apart from their looks so that it can
// be tested without pixels. "host" is the element that asks (a tile or page): dialogs open in its
// window, and nothing is shown once it is gone.
//
//   MediaActions.canPlayMedia(host, item).then(function(ok) {...})
//   MediaActions.openVideo(host, media, mediaList)          // tap on a video tile
//     (mediaList: a JavaScript array, or a C++ list with toArray(), read only when it plays)
//   MediaActions.playAudioFrom(host, media, mediaList, sourceName)
//   MediaActions.downloadOrDelete(host, media, isVideo, confirmTitle, confirmText)  // says when a download fails
//   MediaActions.showMediaContextMenu(host, item, isVideo, at)   // at: a button, a point, "pointer" or none
//   MediaActions.showMediaInfo(host, item, isVideo)
//   MediaActions.showAddToPlaylistDialog(host, item)
//   MediaActions.reopenVideo()                               // the mini video player's tap
//   MediaActions.isNavigatingToVideo                        // a video page is being opened
//   MediaActions.shownVideoPage                             // the video page on the root stack, or null
QtObject {
    id: actions

    // A request for the video page is being carried out, or waits for one that is (or for the
    // root stack to finish moving a page).
    readonly property bool isNavigatingToVideo: _videoRequestRunning || _pendingVideo !== null
    // The video page on the root stack (opened by a tile or the mini video player), until it
    // leaves the stack.
    property VideoPlayerScreen shownVideoPage: null
    property bool _videoRequestRunning: false
    // The request that waits its turn: {run, resolve}. A later press takes its place.
    property var _pendingVideo: null
    // A console line written here.
    signal logged(string text)

    // The player pages, opened on the root stack (AppNavigator.pushRoot(MediaActions.videoPage, ...)).
    readonly property Component videoPage: Component { VideoPlayerScreen {} }
    readonly property Component audioPage: Component { FullScreenAudioPlayer {} }
    readonly property Component _noInternetDialog: Component { NoInternetDialog {} }
    readonly property Component _contextMenu: Component { MediaContextMenu {} }
    readonly property Component _infoDialog: Component { MediaInfoDialog {} }
    readonly property Component _addToPlaylistDialog: Component { AddToPlaylistDialog {} }
    readonly property Component shortcutsDialog: Component { KeyboardShortcutsDialog {} }

    // The sheet of player keys ("?" anywhere, and the settings page).
    function showShortcuts(host: var): var {
        return UiHelpers.openDialog(host, shortcutsDialog, {})
    }

    property LoggingCategory _log: LoggingCategory {
        name: "brelta.playback"
        defaultLogLevel: LoggingCategory.Debug
    }

    function log(text: string): void {
        logged(text)
        console.log(_log, text)
    }

    function itemId(item: var): string { return Platform.itemId(item) }

    // ---- state read by the tiles ------------------------------------------------------------
    function isFavorite(item: var): bool {
        return PlaylistManager.isInPlaylist("favorites", itemId(item))
    }

    // Whether any playlist, the favourites included, holds the item.
    function isInAnyPlaylist(item: var, playlists: var): bool {
        const id = itemId(item)
        const lists = playlists || []
        for (let i = 0; i < lists.length; ++i) {
            const items = lists[i].items || []
            for (let j = 0; j < items.length; ++j) {
                if (itemId(items[j]) === id)
                    return true
            }
        }
        return false
    }

    // ---- playing ----------------------------------------------------------------------------
    function canPlayMedia(host: var, item: var): var {
        if (OfflineManager.isMediaDownloaded(itemId(item)))
            return Promise.resolve(true)
        return UiHelpers.awaitTask(OfflineManager.hasInternet(), false).then(function(online) {
            if (online === true)
                return true
            if (UiHelpers.isAlive(host))
                showNoInternetDialog(host)
            return false
        })
    }

    function showNoInternetDialog(host: var): var {
        return UiHelpers.openDialog(host, _noInternetDialog, {})
    }

    // The tile's own page decides between push and replacement; the main screen is never
    // replaced, and a video page is: one video page at a time.
    function _opensByPush(host: var): bool {
        if (AppNavigator.mainScreenOnTop())
            return true
        if (shownVideoPage !== null && AppNavigator.rootStack.currentItem === shownVideoPage)
            return false
        const found = UiHelpers.enclosingStackPage(host)
        if (!found || found.stack === AppNavigator.rootStack)
            return false
        // The first page of a tab's stack is the one with a route name.
        return found.stack.get(0) === found.page
    }

    // ---- the video page's one queue ---------------------------------------------------------
    // Every way into the video page (a tile, the mini video player, a page's "play all") goes
    // through here. A press while another is being carried out, or while the root stack still
    // moves a page (the video page sliding into the mini player), waits for it and then runs; a
    // newer press takes the place of a waiting one. So the last press wins, none is dropped, and
    // two presses never leave two video pages. run() answers a promise of the page (or null).
    function _requestVideo(run: var): var {
        return new Promise(function(resolve) {
            if (actions._pendingVideo !== null) {
                log("Navegación reemplazada por una más reciente")
                actions._pendingVideo.resolve(null)
            }
            actions._pendingVideo = { run: run, resolve: resolve }
            if (actions._videoRequestRunning || actions._rootStackBusy())
                log("Navegación en curso: la siguiente espera su turno")
            actions._runPendingVideo()
        })
    }

    function _rootStackBusy(): bool {
        return AppNavigator.rootStack !== null && AppNavigator.rootStack.busy === true
    }

    // A request superseded by a later one stops before it opens anything.
    function _superseded(): bool {
        return _pendingVideo !== null
    }

    function _runPendingVideo(): void {
        if (_videoRequestRunning || _pendingVideo === null || _rootStackBusy())
            return
        const request = _pendingVideo
        _pendingVideo = null
        _videoRequestRunning = true
        // Whatever happens to this one, the queue goes on.
        const finish = function(page) {
            request.resolve(page === undefined ? null : page)
            actions._videoRequestRunning = false
            // Not from inside the stack's own change: the next request runs once it is done.
            const later = Qt.callLater
            later(actions._runPendingVideo)
        }
        const failed = function(e) {
            actions.log("Error abriendo el video: " + e)
            finish(null)
        }
        try {
            Promise.resolve(request.run()).then(finish, failed)
        } catch (e) {
            failed(e)
        }
    }

    // The page just put on the root stack is the video page until it leaves it.
    function _trackVideoPage(page: var): var {
        shownVideoPage = page
        page.routeEnded.connect(function() {
            if (actions.shownVideoPage === page)
                actions.shownVideoPage = null
        })
        return page
    }

    // The root stack finished moving a page: a waiting request can run.
    property Connections _rootStackWatch: Connections {
        target: AppNavigator.rootStack
        ignoreUnknownSignals: true
        function onBusyChanged() {
            if (!actions._rootStackBusy()) {
                const later = Qt.callLater
                later(actions._runPendingVideo)
            }
        }
    }

    // Opens a video page; resolves to the page, or null when nothing opened (no connection, or a
    // later press took its place).
    function openVideo(host: var, media: var, mediaList: var): var {
        return _requestVideo(function() {
            return canPlayMedia(host, media).then(function(ok) {
                if (!ok || actions._superseded())
                    return null
                // The page on top shows this video already: it stays, and its video goes on.
                const shown = actions.shownVideoPage
                if (shown !== null && AppNavigator.rootStack.currentItem === shown
                        && itemId(shown.video) !== "" && itemId(shown.video) === itemId(media))
                    return shown
                const stop = MediaPlayerManager.isVideoPlaying ? UiHelpers.awaitTask(MediaPlayerManager.stopVideo(true), null)
                                                               : Promise.resolve(null)
                return stop.then(function() {
                    if (actions._superseded())
                        return null
                    const push = actions._opensByPush(host)
                    const props = { video: media, videoList: actions.listOf(mediaList) }
                    const page = push ? AppNavigator.pushRoot(videoPage, props)
                                      : AppNavigator.replaceRootTop(videoPage, props)
                    return page ? actions._trackVideoPage(page) : null
                })
            })
        })
    }

    // Opens the video page again over the minimised video (the mini video player's tap), with
    // the same player; resolves to the page, or null when there is no video any more.
    function reopenVideo(): var {
        return _requestVideo(function() {
            const video = MediaPlayerManager.currentVideo
            if (!video)
                return null
            const top = AppNavigator.rootStack ? AppNavigator.rootStack.currentItem : null
            if (shownVideoPage !== null && top === shownVideoPage && !shownVideoPage._closed) {
                // An earlier press has opened it already.
                MediaPlayerManager.maximizeVideo()
                return shownVideoPage
            }
            const list = MediaPlayerManager.videoQueue.toArray()
            MediaPlayerManager.maximizeVideo()
            const page = AppNavigator.pushRoot(videoPage, { video: video, videoList: list })
            return page ? _trackVideoPage(page) : null
        })
    }

    // The items of a tile's list: an array as it is, a C++ list (a category's thousands of items)
    // made into one only now.
    function listOf(mediaList: var): var {
        if (!mediaList)
            return []
        return typeof mediaList.toArray === "function" ? mediaList.toArray() : mediaList
    }

    // The queue position of an item: the first element with its item id, else 0.
    function startIndexOf(media: var, mediaList: var): int {
        const list = mediaList || []
        const id = media ? itemId(media) : ""
        for (let i = 0; i < list.length; ++i) {
            if (list[i] && id !== "" && itemId(list[i]) === id)
                return i
        }
        return 0
    }

    function playAudioFrom(host: var, media: var, mediaList: var, sourceName: var): var {
        return canPlayMedia(host, media).then(function(ok) {
            if (!ok)
                return null
            const name = sourceName === undefined || sourceName === "" ? null : sourceName
            const list = listOf(mediaList)
            if (list.length > 0)
                MediaPlayerManager.playAudioPlaylist(list, startIndexOf(media, list), name)
            else
                MediaPlayerManager.playAudio(media, name)
            return AppNavigator.pushRoot(audioPage, {})
        })
    }

    // "Play all" of a category or a playlist: the queue from its first item, with the player's
    // shuffle mode set to what was asked. (Toggling it would turn shuffle off for a second
    // shuffled play, and leave a plain play shuffled.)
    function playAudioQueue(list: var, name: var, shuffle: var): var {
        if (MediaPlayerManager.isShuffle !== (shuffle === true))
            MediaPlayerManager.toggleShuffle()
        MediaPlayerManager.playAudioPlaylist(list, 0, name)
        return AppNavigator.pushRoot(audioPage, {})
    }

    // The videos after the one playing, in list order ("Siguientes Videos"): none after the last
    // one, the whole list when the video is not in it. Another copy of the playing video is left out.
    function followingVideos(video: var, videoList: var): var {
        const id = video ? itemId(video) : ""
        const list = listOf(videoList)
        const at = startIndexOf(video, list)
        const found = id !== "" && at < list.length && list[at] && itemId(list[at]) === id
        return list.slice(found ? at + 1 : 0).filter(function(v) { return v && itemId(v) !== id })
    }

    // ---- favourites, downloads --------------------------------------------------------------
    function toggleFavorite(item: var): void {
        if (isFavorite(item))
            PlaylistManager.removeFromPlaylist("favorites", itemId(item))
        else
            PlaylistManager.addToPlaylist("favorites", item)
    }

    // Deletes a downloaded item after a confirmation, or downloads it. Resolves when done.
    function downloadOrDelete(host: var, media: var, isVideo: var, confirmTitle: var, confirmText: var): var {
        const id = itemId(media)
        if (OfflineManager.isMediaDownloaded(id)) {
            return UiHelpers.confirm(host, {
                title: confirmTitle || qsTr("¿Borrar descarga?"),
                text: confirmText || qsTr("Se eliminará el archivo de tu dispositivo."),
                noText: qsTr("Cancelar"), yesText: qsTr("Borrar"), yesFilled: false, yesColor: Theme.error
            }).then(function(yes) {
                if (!yes)
                    return false
                return UiHelpers.awaitTask(OfflineManager.deleteMedia(id), false).then(function() { return true })
            })
        }
        return UiHelpers.awaitTask(OfflineManager.downloadMedia(media, isVideo === true), false).then(function(ok) {
            if (ok !== true && UiHelpers.isAlive(host))
                showDownloadFailed()
            // The tile's button changes quietly: readers are told the download is there.
            if (ok === true)
                UiHelpers.announce(qsTr("Descarga completada: %1").arg(UiHelpers.safeString(media ? media.title : "")))
            return ok === true
        })
    }

    // No connection, a refused id or a failed transfer: the download did not happen.
    function showDownloadFailed(): void {
        UiHelpers.showCustomSnackBar(qsTr("No se pudo descargar"), true)
    }

    // ---- menus and dialogs ------------------------------------------------------------------
    // A context menu beside at (an element; host when none), at a point of the window or at the
    // pointer ("pointer").
    // playlistId: the playlist whose list shows the item, for its "Quitar de la playlist".
    function showMediaContextMenu(host: var, item: var, isVideo: var, at: var, playlistId: var): var {
        return UiHelpers.openMenu(host, _contextMenu, {
            item: item, isVideo: isVideo === true, host: host,
            wasDownloaded: OfflineManager.isMediaDownloaded(itemId(item)),
            wasFavorite: isFavorite(item),
            playlistId: playlistId ? String(playlistId) : ""
        }, at)
    }

    function showMediaInfo(host: var, item: var, isVideo: var): var {
        return UiHelpers.openDialog(host, _infoDialog, { item: item, isVideo: isVideo === true })
    }

    // The values of the information dialog.
    function infoValues(item: var, isVideo: var): var {
        const it = item || {}
        const duration = UiHelpers.durationText(it)
        return {
            title: UiHelpers.safeString(it.title),
            duration: duration === "" && it.durationFormatted === undefined ? qsTr("N/A") : duration,
            type: isVideo ? qsTr("Video") : qsTr("Audio"),
            description: it.description === undefined || it.description === null ? qsTr("Sin descripción")
                                                                                 : String(it.description)
        }
    }

    // The name a playlist shows: the default one in the interface language (its stored name stays
    // as it is), the others as stored.
    function playlistName(p: var): string {
        if (p && String(p.id) === "favorites")
            return qsTr("Favoritos")
        return UiHelpers.safeString(p ? p.name : "")
    }

    // The rows of the playlist chooser, read from the stored playlists now.
    function playlistRows(item: var): var {
        const id = itemId(item)
        return (PlaylistManager.playlists || []).map(function(p) {
            return { id: String(p.id), name: actions.playlistName(p), isDefault: p.isDefault === true,
                     contains: PlaylistManager.isInPlaylist(String(p.id), id) }
        })
    }

    // The playlist chooser, always: with the favourites alone it still offers "Nueva Playlist".
    function showAddToPlaylistDialog(host: var, item: var): var {
        return UiHelpers.openDialog(host, _addToPlaylistDialog, { item: item, rows: playlistRows(item), host: host })
    }

    // "Nueva Playlist" of the chooser: creates the playlist, then puts the item in it. Resolves to
    // the new playlist's id, or "" for a blank name.
    function createPlaylistWith(host: var, item: var, name: var): var {
        const clean = String(name === undefined || name === null ? "" : name).trim()
        if (clean === "")
            return Promise.resolve("")
        const before = (PlaylistManager.playlists || []).map(function(p) { return String(p.id) })
        return UiHelpers.awaitTask(PlaylistManager.createPlaylist(clean), null).then(function() {
            const lists = PlaylistManager.playlists || []
            let made = ""
            for (let i = lists.length - 1; i >= 0 && made === ""; --i) {
                if (before.indexOf(String(lists[i].id)) < 0)
                    made = String(lists[i].id)
            }
            if (made === "")
                return ""
            return UiHelpers.awaitTask(PlaylistManager.addToPlaylist(made, item), null).then(function() {
                UiHelpers.showCustomSnackBar(qsTr("Agregado a %1").arg(clean))
                return made
            })
        })
    }

    // A row of the playlist dialog was tapped: add or remove, then tell.
    function togglePlaylistRow(host: var, item: var, row: var): var {
        const id = itemId(item)
        const op = row.contains ? PlaylistManager.removeFromPlaylist(row.id, id)
                                : PlaylistManager.addToPlaylist(row.id, item)
        return UiHelpers.awaitTask(op, false).then(function() {
            UiHelpers.showCustomSnackBar(row.contains ? qsTr("Removido de %1").arg(row.name)
                                                      : qsTr("Agregado a %1").arg(row.name))
        })
    }

    // The favourite button of the audio page.
    function handleFavoriteAction(host: var, item: var): var {
        const lists = PlaylistManager.playlists || []
        let fav = null
        for (let i = 0; i < lists.length; ++i) {
            if (lists[i].id === "favorites") {
                fav = lists[i]
                break
            }
        }
        if (lists.length === 1 && fav) {
            const id = itemId(item)
            const items = fav.items || []
            const holds = items.some(function(x) { return itemId(x) === id })
            if (holds) {
                PlaylistManager.removeFromPlaylist("favorites", id)
                UiHelpers.showCustomSnackBar(qsTr("💙 Eliminado de favoritos"))
            } else {
                PlaylistManager.addToPlaylist("favorites", item)
                UiHelpers.showCustomSnackBar(qsTr("💙 Agregado a favoritos"))
            }
            return null
        }
        return showAddToPlaylistDialog(host, item)
    }

    // ---- time -------------------------------------------------------------------------------
    // Whole minutes and two-digit seconds, no hours: 3725 s -> "62:05".
    function formatDuration(seconds: var): string {
        const total = Math.max(0, Math.floor(Number(seconds) || 0))
        const m = Math.floor(total / 60)
        const s = total - 60 * m
        return m + ":" + (s < 10 ? "0" : "") + s
    }

    // ---- viewing position -------------------------------------------------------------------
    readonly property int resumeAfterSec: 10
    readonly property int saveEverySec: 5
    readonly property real watchedFraction: 0.95

    function shouldResume(storedSec: real, watched: bool): bool {
        return storedSec > resumeAfterSec && !watched
    }

    // What to record for a playing video: {save, watched}. Progress is saved every 5 s of playback
    // (measured from the last save), watched at 95 % of the length or at the end.
    function progressStep(positionMs: real, durationMs: real, lastSavedMs: real, finished: bool): var {
        const save = Math.abs(positionMs - lastSavedMs) >= saveEverySec * 1000
        const watched = finished === true || (durationMs > 0 && positionMs >= durationMs * watchedFraction)
        return { save: save, watched: watched }
    }

    // Stores the position and length of a video (whole seconds).
    function recordProgress(id: string, positionMs: real, durationMs: real): void {
        if (id === "" || positionMs < 0)
            return
        if (typeof AppData.recordVideoProgress === "function")
            AppData.recordVideoProgress(id, Math.floor(positionMs / 1000), Math.max(0, Math.floor(durationMs / 1000)))
    }

    function markWatched(id: string): void {
        if (id !== "" && typeof AppData.markWatched === "function" && !AppData.isWatched(id))
            AppData.markWatched(id)
    }

    // The end of a video page that is not minimised: its player goes, and the manager's video too
    // unless a later page has already handed the manager another player.
    function releaseVideoPage(player: var): var {
        if (!player)
            return Promise.resolve()
        try { player.pause() } catch (e) {}
        return UiHelpers.awaitTask(player.release(), null).then(function() {
            const held = MediaPlayerManager.videoController
            if (held && held !== player)
                return null
            return UiHelpers.awaitTask(MediaPlayerManager.stopVideo(true), null)
        })
    }
}
