// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Brelta.Ui
import BreltaCore

// The media list of a category page. Its rows and its action row are made by the view, outside
// the page's scope: they read what they need here, through ListView.view.
// Qt 6.5: with pragma ComponentBehavior: Bound they read the page's ids, and this type goes.
ListView {
    id: view
    // Arrow keys, Home and End move the focus between its rows (UiHelpers.moveInView).
    keyNavigationEnabled: false
    Keys.onPressed: (event) => UiHelpers.moveInView(view, event)
    property CategoryItems content: null
    property string categoryName: ""
    property bool downloading: false

    signal playAllRequested(bool shuffle)
    signal downloadAllRequested()
}
