import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brelta.Ui

// Name, number of items and kind of one playlist entry.
LiquidGlassDialog {
    id: dlg

    property string playlistName: ""
    property int itemCount: 0
    property bool isFavorites: false
    // The playlist's kind, worded by the opener.
    property string typeText: ""

    destroyOnClose: true
    // Its name for screen readers (the heading below is drawn by titleContent).
    title: qsTr("Información")
    accessibleDescription: playlistName

    titleContent: [
        MaterialIcon {
            name: dlg.isFavorites ? "favorite" : "playlist_play"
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
        spacing: 14
        InfoRowDialog { width: parent.width; label: qsTr("Nombre"); value: dlg.playlistName }
        InfoRowDialog { width: parent.width; label: qsTr("Cantidad de ítems"); value: String(dlg.itemCount) }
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
