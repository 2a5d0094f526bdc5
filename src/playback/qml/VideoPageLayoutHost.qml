// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import BreltaCore

// Loads the video page's layout (portrait or landscape). The layout is built from a component, out
// of reach of the page's ids: it reads here what it shows, and tells here where the picture goes.
// Qt 6.5 lets it go: with `pragma ComponentBehavior: Bound` the layout reads the page's ids.
Loader {
    property Item page: null
    property var video: ({})
    property var videoList: []
    // The videos after the one shown, as the list shows them.
    property MediaItemList following: null
    property bool landscape: false
    // The layout's place for the picture, set by the layout once built.
    property Item slot: null
}
