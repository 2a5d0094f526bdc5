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

// One stored category page; the C++ side starts a download of one of its items and watches the
// GUI thread while the download progresses.
ApplicationWindow {
    id: window
    width: 1200
    height: 800
    visible: true
    color: "#0A0A0A"
    Material.theme: Material.Dark

    property bool ready: false

    Component {
        id: pageComponent
        FolderDetailScreen {}
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {}
    }

    function prepare(key) {
        OfflineManager.fetchDataUnified(key).then(function(r) {
            window.ready = !!(r && r.category && r.category.media && r.category.media.length > 0)
        })
    }

    function openPage(key, audio) {
        stack.push(pageComponent, { categoryKey: key, name: "Bench", isAudio: audio },
                   StackView.Immediate)
    }

    function closePage() {
        stack.pop(null, StackView.Immediate)
    }
}
