import QtQuick
import QtQuick.Controls

Item {
    Label {
        anchors.centerIn: parent
        text: "Brelta"
        font.pixelSize: 32
    }
}
