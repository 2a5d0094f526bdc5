// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Brelta.Ui

// "Agregar a Playlist": "Nueva Playlist" (a name field, then the item goes into the new playlist),
// then one row per playlist; a tap adds the item or removes it, then closes.
// rows: [{id, name, isDefault, contains}] captured when the dialog opened.
LiquidGlassDialog {
    id: dlg
    property var item: ({})
    property var rows: []
    property Item host: null
    // The name field of a new playlist is shown.
    property bool naming: false
    readonly property alias nameField: nameField

    title: naming ? qsTr("Nueva Playlist") : qsTr("Agregar a Playlist")
    accessibleDescription: UiHelpers.safeString(item ? item.title : "")
    // The first playlist has the focus (Up reaches "Nueva Playlist"): Up and Down move, Enter
    // chooses.
    initialFocus: rows.length > 0 ? list : newRow

    function startNaming(): void {
        naming = true
        nameField.forceActiveFocus()
    }

    // Returns true when the name was taken and the dialog closed.
    function submitName(): bool {
        const name = nameField.text.trim()
        if (name === "")
            return false
        dlg.close()
        MediaActions.createPlaylistWith(dlg.host, dlg.item, name)
        return true
    }

    Column {
        spacing: Theme.spaceXs
        ItemDelegate {
            id: newRow
            objectName: "newPlaylistRow"
            visible: !dlg.naming
            width: parent ? parent.width : 0
            height: visible ? 52 : 0
            focusPolicy: Qt.StrongFocus
            text: qsTr("Nueva Playlist")
            Accessible.name: text
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Keys.onDownPressed: if (list.count > 0) list.forceActiveFocus(Qt.TabFocusReason)
            FocusRing { radius: Theme.radiusM }
            onClicked: dlg.startNaming()
            contentItem: Row {
                spacing: Theme.gapLarge
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "add"; color: Theme.accent }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: newRow.text
                    textFormat: Text.PlainText
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontItem
                }
            }
            background: Rectangle {
                radius: Theme.radiusThumb
                color: newRow.down ? Theme.white10 : newRow.hovered ? Theme.white05 : "transparent"
            }
        }

        TextField {
            id: nameField
            objectName: "newPlaylistName"
            visible: dlg.naming
            width: parent ? parent.width : 0
            Accessible.name: qsTr("Nombre de la playlist")
            placeholderText: qsTr("Nombre de la playlist")
            placeholderTextColor: Theme.secondaryText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLabel
            selectByMouse: true
            onAccepted: dlg.submitName()
        }

        ListView {
            id: list
            visible: !dlg.naming
            width: parent ? parent.width : 0
            height: !visible ? 0 : Math.min(contentHeight, (dlg.parent ? dlg.parent.height : 600) - 220)
            model: dlg.rows
            clip: true
            interactive: contentHeight > height
            keyNavigationEnabled: true
            Keys.onUpPressed: (event) => {
                if (currentIndex > 0)
                    decrementCurrentIndex()
                else
                    newRow.forceActiveFocus(Qt.BacktabFocusReason)
            }
            delegate: ItemDelegate {
                id: playlistRow
                Accessible.onPressAction: clicked()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                FocusRing { radius: Theme.radiusM }
                focusPolicy: Qt.StrongFocus
                required property var modelData
                required property int index
                objectName: "playlistRow" + index
                // Read by its playlist's name, checked when the item is in it already.
                text: UiHelpers.safeString(modelData.name)
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: modelData.contains === true
                width: ListView.view ? ListView.view.width : 0
                height: 52
                onClicked: {
                    const row = modelData
                    dlg.close()
                    MediaActions.togglePlaylistRow(dlg.host, dlg.item, row)
                }
                contentItem: Row {
                    spacing: Theme.gapLarge
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: playlistRow.modelData.isDefault ? "favorite" : "playlist_play"
                        color: Theme.accent
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        width: playlistRow.width - 100
                        text: playlistRow.text
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontItem
                        elide: Text.ElideRight
                    }
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: playlistRow.modelData.contains
                        name: "check_circle"
                        color: Theme.accent
                    }
                }
                background: Rectangle {
                    radius: Theme.radiusThumb
                    color: playlistRow.down ? Theme.white10 : playlistRow.hovered ? Theme.white05 : "transparent"
                }
            }
        }
    }

    actions: [
        DialogButton {
            text: dlg.naming ? qsTr("Cancelar") : qsTr("Cerrar")
            onClicked: dlg.close()
        },
        DialogButton {
            objectName: "createButton"
            visible: dlg.naming
            text: qsTr("Crear")
            filled: true
            fillColor: Theme.accent
            onClicked: dlg.submitName()
        }
    ]
}
