// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui

// "Información" of one media item: artwork, title, length, kind and description.
LiquidGlassDialog {
    id: dlg
    property var item: ({})
    property bool isVideo: false
    readonly property var values: MediaActions.infoValues(item, isVideo)
    // Its name for screen readers and the heading beside its icon; the description says which item.
    title: qsTr("Información")
    accessibleDescription: values.title

    titleIcon: dlg.isVideo ? "video_library" : "audiotrack"

    Flickable {
        id: scroller
        height: Math.min(contentHeight, (dlg.parent ? dlg.parent.height : 600) - 220)
        contentHeight: infoColumn.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: infoColumn
            width: scroller.width
            spacing: Theme.gapLarge
            SmartImage {
                width: parent.width
                height: width * 9 / 16
                address: Platform.imageUrl(dlg.item)
                fit: "contain"
                borderRadius: Theme.radiusM
            }
            InfoRowDialog { objectName: "titleRow"; width: parent.width; label: qsTr("Título"); value: dlg.values.title }
            InfoRowDialog { objectName: "durationRow"; width: parent.width; label: qsTr("Duración"); value: dlg.values.duration }
            InfoRowDialog { objectName: "typeRow"; width: parent.width; label: qsTr("Tipo"); value: dlg.values.type }
            InfoRowDialog { objectName: "descriptionRow"; width: parent.width; label: qsTr("Descripción"); value: dlg.values.description }
        }
    }

    actions: [
        DialogButton {
            text: qsTr("Cerrar")
            textColor: Theme.accent
            onClicked: dlg.close()
        }
    ]
}
