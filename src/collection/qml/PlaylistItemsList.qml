// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Brelta.Ui

// The items of a playlist page. Its rows are components of their own: they read the playlist and
// the reorder mode here.
// Qt 6.5: with pragma ComponentBehavior: Bound they read the page's ids, and this type goes.
ListView {
    id: view
    // Arrow keys, Home and End move the focus between its rows (UiHelpers.moveInView).
    keyNavigationEnabled: false
    Keys.onPressed: (event) => UiHelpers.moveInView(view, event)
    property string playlistId: ""
    property bool reorderMode: false
    // Distance between the starts of two neighbouring rows.
    property real rowPitch: 0
}
