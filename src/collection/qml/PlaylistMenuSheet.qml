import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui
import Brelta.Playback
import "CollectionLogic.js" as CL

// The long-press menu of a playlist card or row. The favourites playlist offers only
// "Información". inCollection picks the collection's rename dialog form.
LiquidGlassBottomSheet {
    id: sheet
    accessibleName: CL.entryName(entry)

    property var entry: ({})
    property bool inCollection: false
    // The element that opened the menu: dialogs opened from here belong to its window.
    property Item host: null
    readonly property bool isFavorites: CL.isFavorites(entry)

    destroyOnClose: true
    bottomGap: CL.menuLift(PlayerSpace.isPlayerActive())

    function chooseInfo() {
        close()
        CollectionActions.showPlaylistInfo(host, entry)
    }
    function chooseRename() {
        close()
        CollectionActions.showRenamePlaylistDialog(host, entry.id,
                                                   inCollection ? CL.entryName(entry) : CL.rawName(entry),
                                                   !inCollection)
    }
    function chooseDelete() {
        close()
        const e = entry
        CollectionActions.confirmDeletePlaylist(host, e, false).then(function(yes) {
            if (yes)
                PlaylistManager.deletePlaylist(e.id)
        })
    }

    Item {
        height: 64
        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spaceXl
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceXl
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: sheet.isFavorites ? "favorite" : "playlist_play"
                color: Theme.accent
                size: 28
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 42
                Label {
                    width: parent.width
                    text: CL.entryName(sheet.entry)
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSheetTitle
                    font.bold: true
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Label {
                    text: CL.countText(CL.entryItems(sheet.entry).length)
                    textFormat: Text.PlainText
                    color: Theme.secondaryText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontDetail
                }
            }
        }
    }
    Rectangle { height: 1; color: Theme.white10 }
    CollectionMenuEntry {
        objectName: "infoEntry"
        text: qsTr("Información")
        iconName: "info_outline"
        onClicked: sheet.chooseInfo()
    }
    CollectionMenuEntry {
        objectName: "renameEntry"
        visible: !sheet.isFavorites
        height: visible ? 52 : 0
        text: qsTr("Renombrar")
        iconName: "edit"
        onClicked: sheet.chooseRename()
    }
    CollectionMenuEntry {
        objectName: "deleteEntry"
        visible: !sheet.isFavorites
        height: visible ? 52 : 0
        text: qsTr("Eliminar")
        iconName: "delete"
        tint: Theme.error
        labelColor: Theme.error
        onClicked: sheet.chooseDelete()
    }
    Item { height: 100 }
}
