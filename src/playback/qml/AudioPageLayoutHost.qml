// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Loads the audio page's layout (portrait or landscape). The layout is built from a component, out
// of reach of the page's ids: it reads here what it shows, and asks here for the favourite action.
// Qt 6.5 lets it go: with `pragma ComponentBehavior: Bound` the layout reads the page's ids.
Loader {
    property Item page: null
    property var item: null
    property bool tall: false
    property bool landscape: false
    property string queueName: ""
    property bool favoriteFilled: false
    property int positionSec: 0
    property int durationSec: 0
    signal favoriteRequested()
}
