import QtQuick
import QtQuick.Controls

// A modal bottom sheet whose body is a glass panel (blur 40, tint 0.9, top corners rounded 20)
// starting with a grab handle. Its children are stacked in a column at the sheet's width.
//
//   LiquidGlassBottomSheet {
//       bottomGap: 85                                  // lifts it above the mini players
//       destroyOnClose: true
//       ItemDelegate { text: "Información"; onClicked: ... }
//   }
// Open with open(); close() plays the slide-down.
Popup {
    id: sheet

    default property alias content: column.data
    property real bottomGap: 0
    property bool destroyOnClose: false
    property real maxWidth: 640
    // What screen readers announce when the sheet opens (a popup is not an item: its panel says it).
    property string accessibleName: ""

    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    padding: 0
    contentItem: _panel
    width: Math.min(maxWidth, parent ? parent.width : maxWidth)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - bottomGap : 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Item {}
    Overlay.modal: Rectangle { color: Theme.black50 }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.fadeMs }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.fadeMs }
    }

    onClosed: if (destroyOnClose) sheet.destroy()

    // The panel is declared as a property, not as contentItem itself: contentItem is deferred,
    // and the content alias reaches ids inside the panel.
    readonly property Item _panel: LiquidGlassContainer {
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.accessibleName
        blur: 40
        borderRadius: 20
        roundBottom: false
        tintOpacity: 0.9
        implicitHeight: column.implicitHeight + handle.height + 20
        // The popup sizes its content item; sized here too, as it is built before the popup takes
        // it, so that it never follows its own implicit width (which follows its width).
        width: sheet.availableWidth

        Rectangle {
            id: handle
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 40
            height: 4
            radius: 2
            color: Theme.white30
        }
        // Stacks its children top to bottom at the sheet's width.
        Item {
            id: column
            y: handle.y + handle.height + 10
            width: parent.width
            implicitHeight: childrenRect.height
            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i) {
                    const child = children[i]
                    const prev = i > 0 ? children[i - 1] : null
                    child.width = Qt.binding(function() { return column.width })
                    child.y = Qt.binding(function() { return prev ? prev.y + prev.height : 0 })
                }
            }
        }
    }
}
