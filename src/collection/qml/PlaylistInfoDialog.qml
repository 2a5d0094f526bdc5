import QtQuick
import QtQuick.Controls
import Brelta.Ui
import "CollectionLogic.js" as CL

// Name, number of items and kind of one playlist entry.
LiquidGlassDialog {
    id: dlg

    property var entry: ({})
    readonly property string typeText: CL.playlistType(entry)

    destroyOnClose: true
    // Its name for screen readers and the heading beside its icon.
    title: qsTr("Información")
    accessibleDescription: CL.entryName(entry)

    titleIcon: CL.isFavorites(dlg.entry) ? "favorite" : "playlist_play"
    titleIconSize: 24

    Column {
        spacing: Theme.gapLarge
        InfoRowDialog { width: parent.width; label: qsTr("Nombre"); value: CL.entryName(dlg.entry) }
        InfoRowDialog { width: parent.width; label: qsTr("Cantidad de ítems"); value: String(CL.entryItems(dlg.entry).length) }
        InfoRowDialog { width: parent.width; label: qsTr("Tipo"); value: dlg.typeText }
    }

    actions: [
        DialogButton {
            objectName: "closeButton"
            text: qsTr("Cerrar")
            textColor: Theme.accent
            onClicked: dlg.close()
        }
    ]
}
