// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brelta
import Brelta.Ui
import Brelta.Playback
import Brelta.Settings
import Brelta.Browse
import Brelta.Collection
import BreltaCore

// Opens the same stored category page again and again; the C++ side times each opening to the
// frame that shows it.
ApplicationWindow {
    id: window
    width: 1200
    height: 800
    visible: true
    color: "#0A0A0A"
    Material.theme: Material.Dark

    property string categoryKey: ""
    property bool categoryIsAudio: true
    property bool ready: false
    signal pageShown()

    Component {
        id: pageComponent
        FolderDetailScreen {}
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {}
    }

    // Stores the category first, as a user who has opened it before would have it.
    function prepare(key, audio) {
        categoryKey = key
        categoryIsAudio = audio
        OfflineManager.fetchDataUnified(key).then(function(r) {
            const c = r && r.category ? r.category : null
            console.log("stored " + key + ": " + (c && c.media ? c.media.length : 0) + " items")
            window.ready = true
        })
    }

    function openPage() {
        stack.push(pageComponent, { categoryKey: categoryKey, name: "Bench", isAudio: categoryIsAudio },
                   StackView.Immediate)
    }

    function closePage() {
        stack.pop(null, StackView.Immediate)
    }
}
