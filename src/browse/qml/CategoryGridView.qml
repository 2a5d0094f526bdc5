// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Brelta.Ui

// The grid of a CategoryGrid. Its cells are made by the view, outside the grid's scope: they read
// what they need here, through GridView.view. Qt 6.5 lets it go: with `pragma ComponentBehavior:
// Bound` the cells read the grid's ids.
GridView {
    id: view
    // Arrow keys, Home and End move the focus between its rows (UiHelpers.moveInView).
    keyNavigationEnabled: false
    Keys.onPressed: (event) => UiHelpers.moveInView(view, event)
    property bool isAudio: true
    property bool lookupArtwork: false
    readonly property real spacing: 15
}
