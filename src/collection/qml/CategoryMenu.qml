// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui

// The context menu of a pinned category: one entry that unpins it.
GlassMenu {
    id: menu
    title: categoryName

    property string categoryKey: ""
    property string categoryName: ""
    property bool inCollection: false
    readonly property string removeText: inCollection ? qsTr("Quitar de Mis Playlists") : qsTr("Quitar de Inicio")

    destroyOnClose: true

    function chooseRemove(): void {
        close()
        PlaylistManager.removeFavoriteCategory(categoryKey)
        UiHelpers.showCustomSnackBar(inCollection ? qsTr("Categoría removida") : qsTr("Categoría removida de Inicio"))
    }

    MenuHeader {
        width: menu.availableWidth
        iconName: "folder_special"
        iconColor: Theme.offline
        title: menu.categoryName
        detail: qsTr("Categoría favorita")
    }
    MenuSeparator {}
    GlassMenuItem {
        objectName: "removeEntry"
        text: menu.removeText
        iconName: "remove_circle_outline"
        iconColor: Theme.error
        textColor: Theme.error
        onTriggered: menu.chooseRemove()
    }
}
