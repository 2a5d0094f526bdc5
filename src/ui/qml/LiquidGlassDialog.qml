// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A modal glass dialog: title (white, bold), content (grey), then the actions at the right.
//
//   LiquidGlassDialog {
//       title: "¿Borrar descarga?"                  // or titleContent: [ Row { ... } ]
//       titleIcon: "delete"                          // an icon before the title (DialogHeader)
//       text: "Se eliminará el archivo de tu dispositivo."
//       // further content (stretched to the dialog's width):
//       Label { text: "..." }
//       actions: [
//           DialogButton { text: "Cancelar"; onClicked: dlg.close() },
//           DialogButton { text: "Borrar"; filled: true; fillColor: Theme.error; onClicked: ... }
//       ]
//   }
// Open with open(); created on the fly, set destroyOnClose: true. To ask yes/no, prefer
// UiHelpers.confirm(host, {...}), which returns a promise of true/false.
Popup {
    id: dialog

    property string title: ""
    property string text: ""
    // An icon before the title, with its colour and size: the heading becomes a DialogHeader.
    property string titleIcon: ""
    property color titleIconColor: Theme.accent
    property real titleIconSize: 26
    property alias titleContent: titleRow.data
    property alias actions: actionsRow.data
    default property alias content: bodyHolder.data
    property bool destroyOnClose: false
    property real maxWidth: 440
    // The control that takes the focus as it opens (Enter or Space presses it): the last action
    // unless a dialog names another (its text field, its list).
    property Item initialFocus: actionsRow.children.length > 0 ? actionsRow.children[actionsRow.children.length - 1] : null
    // The element it was opened from: the focus goes back there once it closes.
    property Item opener: null
    // What screen readers call it: a dialog, or an alert for a question that wants an answer.
    property int accessibleRole: Accessible.Dialog
    // What they read after its name: its text, unless a dialog says more fitting words.
    property string accessibleDescription: text

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    padding: 0
    contentItem: _panel
    width: Math.min(maxWidth, (parent ? parent.width : maxWidth + 48) - 48)
    // Added, not ORed: both are single bits, and Qt 6.4 compiles no `|` in a binding.
    closePolicy: Popup.CloseOnEscape + Popup.CloseOnPressOutside
    background: Item {}
    Overlay.modal: Rectangle { color: Theme.black60 }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.fadeMs }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: Theme.fadeMs; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.fadeMs }
    }

    // The focus moves inside as it opens, so that screen readers read the title and the text
    // with the focused control; set before the popup takes the focus, so it lands there at once.
    onAboutToShow: {
        UiHelpers.popupOpening(dialog, opener)
        if (initialFocus)
            initialFocus.focus = true
    }
    onOpened: {
        if (initialFocus && !UiHelpers.isInside(UiHelpers.activeFocusItem(_panel), _panel))
            initialFocus.forceActiveFocus(Qt.PopupFocusReason)
    }
    onAboutToHide: UiHelpers.popupClosing(dialog)
    onClosed: {
        UiHelpers.popupClosed(dialog)
        if (destroyOnClose)
            dialog.destroy()
    }

    // The glass panel the dialog shows (its texts, buttons and what screen readers hear).
    readonly property Item panel: _panel
    // The panel is declared as a property, not as contentItem itself: contentItem is deferred,
    // and the aliases above reach ids inside the panel.
    readonly property Item _panel: LiquidGlassContainer {
        blur: 80
        borderRadius: Theme.radiusXxl
        tintOpacity: 0.85
        padding: Theme.spaceXxl
        implicitHeight: column.implicitHeight + 2 * padding
        // The popup sizes its content item; sized here too, as it is built before the popup takes
        // it, so that it never follows its own implicit width (which follows its width).
        width: dialog.availableWidth
        // Screen readers announce the dialog by its title (a Popup is no Item, so it cannot
        // carry these itself).
        Accessible.role: dialog.accessibleRole
        Accessible.name: dialog.title
        Accessible.description: dialog.accessibleDescription

        ColumnLayout {
            id: column
            width: parent.width
            spacing: Theme.spaceL

            Item {
                Layout.fillWidth: true
                implicitHeight: titleRow.children.length > 0 ? titleRow.implicitHeight
                                : titleHeader.visible ? titleHeader.implicitHeight : titleLabel.implicitHeight
                RowLayout {
                    id: titleRow
                    width: parent.width
                    spacing: Theme.gapMedium
                }
                DialogHeader {
                    id: titleHeader
                    objectName: "titleHeader"
                    width: parent.width
                    visible: titleRow.children.length === 0 && dialog.titleIcon !== ""
                    iconName: dialog.titleIcon
                    iconColor: dialog.titleIconColor
                    iconSize: dialog.titleIconSize
                    text: dialog.title
                }
                Label {
                    id: titleLabel
                    objectName: "titleLabel"
                    width: parent.width
                    visible: titleRow.children.length === 0 && dialog.titleIcon === ""
                    text: dialog.title
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    wrapMode: Text.Wrap
                }
            }
            Label {
                Layout.fillWidth: true
                visible: dialog.text !== ""
                text: dialog.text
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontItem
                wrapMode: Text.Wrap
                lineHeight: 1.15
            }
            Item {
                id: bodyHolder
                Layout.fillWidth: true
                visible: children.length > 0
                implicitHeight: childrenRect.height
                // Stretch every child to the dialog's width.
                onChildrenChanged: {
                    for (let i = 0; i < children.length; ++i)
                        children[i].width = Qt.binding(function() { return bodyHolder.width })
                }
            }
            RowLayout {
                id: actionsRow
                Layout.alignment: Qt.AlignRight
                visible: children.length > 0
                spacing: Theme.spaceS
            }
        }
    }
}
