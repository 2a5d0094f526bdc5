import QtQuick
import QtQuick.Controls

// One entry of a collection menu: icon and label.
ItemDelegate {
    id: entry
    Accessible.onPressAction: clicked()
    FocusRing { radius: 12 }
    focusPolicy: Qt.StrongFocus
    property string iconName: ""
    property color tint: Qt.rgba(1, 1, 1, 0.75)
    property color labelColor: "white"

    height: 52
    leftPadding: 20
    contentItem: Row {
        spacing: 16
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: entry.iconName
            color: entry.tint
            size: 22
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: entry.text
            color: entry.labelColor
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
    }
}
