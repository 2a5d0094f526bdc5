import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brelta.Ui
import "CollectionLogic.js" as CL

// Name, number of items and kind of one playlist entry.
LiquidGlassDialog {
    id: dlg

    property var entry: ({})
    readonly property string typeText: CL.playlistType(entry)

    destroyOnClose: true
    // Its name for screen readers (the heading below is drawn by titleContent).
    title: qsTr("Información")
    accessibleDescription: CL.entryName(entry)

    titleContent: [
        MaterialIcon {
            name: CL.isFavorites(dlg.entry) ? "favorite" : "playlist_play"
            color: Theme.accent
            size: 24
        },
        Label {
            Layout.fillWidth: true
            text: qsTr("Información")
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
    ]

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
