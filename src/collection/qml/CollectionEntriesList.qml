// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Brelta.Ui

// The list of playlists and pinned categories of the collection tab. Its rows and footer are
// components of their own: they read the page's state here and report a drag through
// moveRequested().
// Qt 6.5: with pragma ComponentBehavior: Bound they read the page's ids, and this type goes.
ListView {
    id: view
    // Arrow keys, Home and End move the focus between its rows (UiHelpers.moveInView).
    keyNavigationEnabled: false
    Keys.onPressed: (event) => UiHelpers.moveInView(view, event)
    property bool editMode: false
    // The rocking of the category rows in edit mode, 0 to 1.
    property real shakeValue: 0
    property real bottomSpace: 0
    signal moveRequested(int oldIndex, int newIndex)
}
