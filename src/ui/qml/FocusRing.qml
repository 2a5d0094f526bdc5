import QtQuick

// Where the keyboard is: an accent outline over its parent while the parent has the focus.
//   Item { activeFocusOnTab: true; FocusRing { radius: 12 } }
Rectangle {
    anchors.fill: parent
    anchors.margins: -2
    color: "transparent"
    border.color: Theme.accent
    border.width: 2
    visible: parent && parent.activeFocus
    z: 100
}
