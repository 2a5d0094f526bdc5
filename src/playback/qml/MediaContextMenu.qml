import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui

// The item menu of a media item (a bottom sheet). Its state is captured when it opens.
// Opened by MediaActions.showMediaContextMenu(host, item, isVideo).
LiquidGlassBottomSheet {
    id: menu
    property var item: ({})
    accessibleName: UiHelpers.safeString(item ? item.title : "")
    property bool isVideo: false
    property var host: null
    property bool wasDownloaded: false
    property bool wasFavorite: false

    function _info() {
        close()
        MediaActions.showMediaInfo(host, item, isVideo)
    }
    function _favorite() {
        close()
        const id = MediaActions.itemId(item)
        if (wasFavorite) {
            PlaylistManager.removeFromPlaylist("favorites", id)
            UiHelpers.showCustomSnackBar(qsTr("Removido de Favoritos"))
        } else {
            PlaylistManager.addToPlaylist("favorites", item)
            UiHelpers.showCustomSnackBar(qsTr("Agregado a Favoritos 💙"))
        }
    }
    function _playlist() {
        close()
        MediaActions.showAddToPlaylistDialog(host, item)
    }
    function _download() {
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

    Row {
        height: 80
        leftPadding: Theme.spaceXl
        rightPadding: Theme.spaceXl
        spacing: 14
        SmartImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            address: Platform.imageUrl(menu.item)
            fit: "contain"
            borderRadius: 8
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: menu.width - 56 - 14 - 40
            spacing: Theme.spaceXs
            Label {
                width: parent.width
                text: UiHelpers.safeString(menu.item.title)
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLabel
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
    Rectangle { height: 1; color: Theme.white10 }
    MenuRow { objectName: "infoEntry"; iconName: "info_outline"; text: qsTr("Información"); onClicked: menu._info() }
    MenuRow {
        objectName: "favoriteEntry"
        iconName: menu.wasFavorite ? "favorite" : "favorite_border"
        iconColor: menu.wasFavorite ? Theme.accent : Theme.text
        text: menu.wasFavorite ? qsTr("Quitar de Favoritos") : qsTr("Agregar a Favoritos")
        onClicked: menu._favorite()
    }
    MenuRow { objectName: "playlistEntry"; iconName: "playlist_add"; text: qsTr("Agregar a Playlist"); onClicked: menu._playlist() }
    MenuRow {
        objectName: "downloadEntry"
        iconName: menu.wasDownloaded ? "delete" : "download"
        iconColor: menu.wasDownloaded ? Theme.error : Theme.download
        textColor: iconColor
        text: menu.wasDownloaded ? qsTr("Eliminar descarga") : qsTr("Descargar")
        onClicked: menu._download()
    }
    Item { height: 100 }
}
