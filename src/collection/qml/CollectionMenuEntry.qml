import QtQuick
import QtQuick.Controls
import Brelta.Ui

// One entry of a collection menu: icon and label.
ItemDelegate {
    id: entry
    Accessible.onPressAction: clicked()
    FocusRing { radius: 12 }
    focusPolicy: Qt.StrongFocus
    property string iconName: ""
    property color tint: Theme.white75
    property color labelColor: Theme.text

    height: 52
    leftPadding: Theme.spaceXl
    contentItem: Row {
        spacing: Theme.spaceL
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: entry.iconName
            color: entry.tint
            size: 22
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: entry.text
            textFormat: Text.PlainText
            color: entry.labelColor
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLabel
        }
    }
}
