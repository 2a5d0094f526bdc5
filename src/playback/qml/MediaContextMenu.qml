// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui

// The item menu of a media item, a context menu at its button or at the pointer. Its state is
// captured when it opens. Opened by MediaActions.showMediaContextMenu(host, item, isVideo, at).
GlassMenu {
    id: menu
    property var item: ({})
    title: UiHelpers.safeString(item ? item.title : "")
    property bool isVideo: false
    property Item host: null
    property bool wasDownloaded: false
    property bool wasFavorite: false
    // Set for an item of a playlist's list: an entry takes it out, as a swipe to the left does.
    property string playlistId: ""

    function _removeFromPlaylist(): void {
        close()
        PlaylistManager.removeFromPlaylist(playlistId, MediaActions.itemId(item))
        UiHelpers.showCustomSnackBar(qsTr("Removido de la playlist"))
    }

    function _info(): void {
        close()
        MediaActions.showMediaInfo(host, item, isVideo)
    }
    function _favorite(): void {
        close()
        if (wasFavorite) {
            PlaylistManager.removeFromPlaylist("favorites", MediaActions.itemId(item))
            UiHelpers.showCustomSnackBar(qsTr("Removido de Favoritos"))
        } else {
            PlaylistManager.addToPlaylist("favorites", item)
            UiHelpers.showCustomSnackBar(qsTr("Agregado a Favoritos 💙"))
        }
    }
    function _playlist(): void {
        close()
        MediaActions.showAddToPlaylistDialog(host, item)
    }
    function _download(): void {
        close()
        const h = host
        const it = item
        const id = MediaActions.itemId(it)
        if (wasDownloaded) {
            UiHelpers.confirm(h, { title: qsTr("¿Borrar descarga?"), text: qsTr("Se eliminará el archivo de tu dispositivo."),
                                   noText: qsTr("Cancelar"), yesText: qsTr("Borrar"), yesFilled: true, yesColor: Theme.error })
                .then(function(yes) {
                    if (!yes)
                        return
                    UiHelpers.awaitTask(OfflineManager.deleteMedia(id), false).then(function() {
                        if (UiHelpers.isAlive(h))
                            UiHelpers.showCustomSnackBar(qsTr("Archivo eliminado"))
                    })
                })
        } else {
            UiHelpers.awaitTask(OfflineManager.downloadMedia(it, isVideo), false).then(function(ok) {
                if (!UiHelpers.isAlive(h))
                    return
                if (ok === true)
                    UiHelpers.showCustomSnackBar(qsTr("Descarga iniciada"))
                else
                    MediaActions.showDownloadFailed()
            })
        }
    }

    // Which item it is about; not an entry (the keys pass it by).
    Row {
        width: menu.availableWidth
        height: 64
        leftPadding: Theme.spaceL
        rightPadding: Theme.spaceL
        spacing: Theme.spaceM
        SmartImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            address: Platform.imageUrl(menu.item)
            fit: "contain"
            borderRadius: Theme.radiusS
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: menu.availableWidth - 44 - Theme.spaceM - 2 * Theme.spaceL
            spacing: Theme.spaceXxs
            Label {
                width: parent.width
                text: UiHelpers.safeString(menu.item.title)
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontItem
                font.bold: true
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
            Label {
                text: menu.isVideo ? qsTr("Video") : qsTr("Audio")
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontDetail
            }
        }
    }
    MenuSeparator {}
    GlassMenuItem { objectName: "infoEntry"; iconName: "info_outline"; text: qsTr("Información"); onTriggered: menu._info() }
    GlassMenuItem {
        objectName: "favoriteEntry"
        iconName: menu.wasFavorite ? "favorite" : "favorite_border"
        iconColor: menu.wasFavorite ? Theme.accent : Theme.text
        text: menu.wasFavorite ? qsTr("Quitar de Favoritos") : qsTr("Agregar a Favoritos")
        onTriggered: menu._favorite()
    }
    GlassMenuItem { objectName: "playlistEntry"; iconName: "playlist_add"; text: qsTr("Agregar a Playlist"); onTriggered: menu._playlist() }
    GlassMenuItem {
        objectName: "downloadEntry"
        iconName: menu.wasDownloaded ? "delete" : "download"
        iconColor: menu.wasDownloaded ? Theme.error : Theme.download
        textColor: iconColor
        text: menu.wasDownloaded ? qsTr("Eliminar descarga") : qsTr("Descargar")
        onTriggered: menu._download()
    }
    GlassMenuItem {
        objectName: "removeFromPlaylistEntry"
        visible: menu.playlistId !== ""
        height: visible ? implicitHeight : 0
        iconName: "remove_circle_outline"
        iconColor: Theme.error
        textColor: Theme.error
        text: qsTr("Quitar de la playlist")
        onTriggered: menu._removeFromPlaylist()
    }
}
