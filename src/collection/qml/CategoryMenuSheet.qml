import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui
import Brelta.Playback
import "CollectionLogic.js" as CL

// The long-press menu of a pinned category: one entry that unpins it.
LiquidGlassBottomSheet {
    id: sheet
    accessibleName: CL.entryName(entry)

    property var entry: ({})
    property bool inCollection: false
    readonly property string removeText: inCollection ? qsTr("Quitar de Mis Playlists") : qsTr("Quitar de Inicio")

    destroyOnClose: true
    bottomGap: CL.menuLift(PlayerSpace.isPlayerActive())

    function chooseRemove() {
        close()
        PlaylistManager.removeFavoriteCategory(CL.entryKey(entry))
        UiHelpers.showCustomSnackBar(inCollection ? qsTr("Categoría removida") : qsTr("Categoría removida de Inicio"))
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
                name: "folder_special"
                color: Theme.offline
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
                    text: qsTr("Categoría favorita")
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
        objectName: "removeEntry"
        text: sheet.removeText
        iconName: "remove_circle_outline"
        tint: Theme.error
        labelColor: Theme.error
        onClicked: sheet.chooseRemove()
    }
    Item { height: 100 }
}
