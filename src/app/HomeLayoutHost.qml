// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The loader of Home's layouts. The layouts are components of their own: they read what they show
// here (set by the page) and ask the page for its actions through the signals.
// Qt 6.5: with pragma ComponentBehavior: Bound the layouts read the page's ids, and this type goes.
Loader {
    // null until the first list arrives.
    property var videos: null
    property var combinedItems: []
    // How many downloads there are (the offline layouts' downloads section).
    property int downloadCount: 0
    // The downloads split by kind: { audio: [...], video: [...] }.
    property var split: ({ audio: [], video: [] })
    property bool editMode: false
    property bool wide: false
    property real bottomSpace: 0
    property string lang: "S"
    // The downloads tab shown (0 audio, 1 video); kept here so that it outlasts a change of layout.
    property int downloadsTab: 0

    signal refreshRequested()
    signal heroOpenRequested()
    signal editModeToggleRequested()
    signal termsRequested()
    signal settingsRequested()
    signal collectionDownloadsRequested()
}
