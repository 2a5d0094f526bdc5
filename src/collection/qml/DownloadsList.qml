// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Brelta.Ui

// A list of downloads of the collection tab (music or videos). Its rows and footer are components
// of their own: they read the page's state here (whether a row is selected is its model's
// "selected" role) and report a tap on a selectable row through selectionToggled().
// Qt 6.5: with pragma ComponentBehavior: Bound they read the page's ids, and this type goes.
ListView {
    id: view
    // Arrow keys, Home and End move the focus between its rows (UiHelpers.moveInView).
    keyNavigationEnabled: false
    Keys.onPressed: (event) => UiHelpers.moveInView(view, event)
    property bool isAudio: true
    property bool selectionMode: false
    property real bottomSpace: 0
    signal selectionToggled(string id)
}
