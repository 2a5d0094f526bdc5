// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import BreltaCore
import Brelta.Ui
import "CollectionLogic.js" as CL

// The rename and create dialogs of a playlist. A blank name is refused (the dialog stays open);
// the name is stored without blanks at its ends.
//   mode "rename": title "Renombrar Playlist", button "Guardar", calls renamePlaylist(playlistId, name)
//   mode "create": title "Nueva Playlist", button "Crear", calls createPlaylist(name)
// homeForm: the Home look (floating label "Nombre", outlined frame); otherwise the hint
// "Nombre de la playlist" over an accent underline.
LiquidGlassDialog {
    id: dlg

    property string mode: "rename"
    property string playlistId: ""
    property string initialName: ""
    property bool homeForm: false
    readonly property alias nameField: field

    title: mode === "create" ? qsTr("Nueva Playlist") : qsTr("Renombrar Playlist")
    destroyOnClose: true

    // Returns true when the name was taken and the dialog closed.
    function submit(): bool {
        const name = CL.cleanName(field.text)
        if (name === "")
            return false
        if (mode === "create")
            PlaylistManager.createPlaylist(name)
        else
            PlaylistManager.renamePlaylist(playlistId, name)
        close()
        return true
    }

    initialFocus: field

    Item {
        implicitHeight: field.y + field.height + 4

        Label {
            id: floatingLabel
            visible: dlg.homeForm
            x: 12
            y: 0
            text: qsTr("Nombre")
            textFormat: Text.PlainText
            color: field.activeFocus ? Theme.accent : Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        TextField {
            id: field
            objectName: "nameField"
            Accessible.name: qsTr("Nombre de la playlist")
            y: dlg.homeForm ? floatingLabel.height + 4 : 0
            width: parent.width
            text: dlg.initialName
            placeholderText: dlg.homeForm ? "" : qsTr("Nombre de la playlist")
            placeholderTextColor: Theme.secondaryText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLabel
            selectByMouse: true
            leftPadding: dlg.homeForm ? 12 : 0
            rightPadding: dlg.homeForm ? 12 : 0
            Material.accent: Theme.accent
            background: Item {
                implicitHeight: 48
                Rectangle {
                    visible: dlg.homeForm
                    anchors.fill: parent
                    radius: Theme.radiusS
                    color: "transparent"
                    border.width: field.activeFocus ? 2 : 1
                    border.color: field.activeFocus ? Theme.accent : Theme.white30
                }
                Rectangle {
                    visible: !dlg.homeForm
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: field.activeFocus ? 2 : 1
                    color: Theme.accent
                }
            }
            onAccepted: dlg.submit()
        }
    }

    actions: [
        DialogButton {
            objectName: "cancelButton"
            text: qsTr("Cancelar")
            onClicked: dlg.close()
        },
        DialogButton {
            objectName: "submitButton"
            text: dlg.mode === "create" ? qsTr("Crear") : qsTr("Guardar")
            filled: true
            fillColor: Theme.accent
            onClicked: dlg.submit()
        }
    ]
}
