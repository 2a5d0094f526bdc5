// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// Shows the snack bars of UiHelpers. Place one over the whole window, above every page:
//   SnackBarHost { anchors.fill: parent; z: 1000 }
// It lets every click through except on the snack bar itself.
Item {
    id: host

    readonly property SnackBarEntry snack: UiHelpers.currentSnack
    // The bar is built with the first snack bar: most starts show none, and the window comes up
    // sooner without it.
    readonly property Item bar: barSlot.item as Item

    Loader {
        id: barSlot
        active: false
        sourceComponent: barComponent
    }
    Connections {
        target: UiHelpers
        function onCurrentSnackChanged() {
            if (UiHelpers.currentSnack)
                barSlot.active = true
        }
    }
    Component.onCompleted: if (UiHelpers.currentSnack) barSlot.active = true

    Component {
        id: barComponent
        Rectangle {
            id: bar
            // The host: the parent of the loader, which sits unsized at the host's top left corner.
            readonly property Item area: parent ? parent.parent : null
            readonly property real areaWidth: area ? area.width : 0
            readonly property real areaHeight: area ? area.height : 0
            // Set once built, so that the first snack bar fades in like the later ones.
            property bool _ready: false
            readonly property bool shown: _ready && UiHelpers.currentSnack !== null
            property SnackBarEntry shownSnack: null

            x: (areaWidth - width) / 2
            // Floats 90 above the window's bottom edge, clear of the bottom bar.
            y: areaHeight - height - (shown ? 90 : 60)
            width: Math.min(areaWidth - 32, Math.max(280, Math.min(600, row.implicitWidth + 32)))
            height: Math.max(48, row.implicitHeight + 24)
            radius: Theme.radiusM
            opacity: shown ? 1 : 0
            visible: opacity > 0
            color: !shownSnack ? "transparent"
                 : (shownSnack as SnackBarEntry).plain ? Theme.snackPlain
                 : (shownSnack as SnackBarEntry).isError ? Theme.withAlpha(Theme.error, 0.95)
                                      : Theme.withAlpha(Theme.accent, 0.95)

            Behavior on opacity { NumberAnimation { duration: Theme.fadeMs } }
            Behavior on y { NumberAnimation { duration: Theme.fadeMs; easing.type: Easing.OutCubic } }

            Connections {
                target: UiHelpers
                function onCurrentSnackChanged() {
                    if (UiHelpers.currentSnack)
                        bar.shownSnack = UiHelpers.currentSnack
                }
            }
            Component.onCompleted: {
                shownSnack = UiHelpers.currentSnack
                _ready = true
            }

            MouseArea {
                anchors.fill: parent
                onClicked: UiHelpers.dismissCurrentSnack()
            }

            Row {
                id: row
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: Theme.spaceL
                anchors.rightMargin: Theme.spaceS
                spacing: Theme.spaceS

                Label {
                    id: message
                    width: row.width - (action.visible ? action.width + row.spacing : Theme.spaceS)
                    anchors.verticalCenter: parent.verticalCenter
                    text: bar.shownSnack ? (bar.shownSnack as SnackBarEntry).text : ""
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    wrapMode: Text.Wrap
                }
                DialogButton {
                    id: action
                    anchors.verticalCenter: parent.verticalCenter
                    visible: bar.shownSnack !== null && (bar.shownSnack as SnackBarEntry).actionText !== ""
                    text: bar.shownSnack ? (bar.shownSnack as SnackBarEntry).actionText : ""
                    textColor: Theme.accentPale
                    onClicked: UiHelpers.triggerSnackAction()
                }
            }
        }
    }
}
