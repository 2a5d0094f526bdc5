import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brelta.Ui

// "Sin Conexión": the item is not downloaded and there is no connection.
LiquidGlassDialog {
    id: dlg
    // Its name for screen readers (the heading below is drawn by titleContent).
    title: qsTr("Sin Conexión")
    titleContent: [
        MaterialIcon { name: "wifi_off"; color: Theme.warning; size: 26 },
        Label {
            Layout.fillWidth: true
            text: qsTr("Sin Conexión")
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
    ]
    text: qsTr("No tienes conexión a internet y este contenido no está descargado.\n\nDescárgalo primero para verlo sin conexión.")
    actions: [
        DialogButton {
            objectName: "okButton"
            text: qsTr("Entendido")
            filled: true
            fillColor: Theme.accent
            onClicked: dlg.close()
        }
    ]
}
