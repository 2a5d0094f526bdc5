// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import BreltaTest
import Brelta
import Brelta.Ui
import Brelta.Playback
import Brelta.Settings
import Brelta.Browse
import Brelta.Collection
import BreltaCore

// With no connection (the probe's host does not resolve) a tap on a tile whose item is not
// downloaded shows "Sin Conexión" and plays nothing.
Item {
    id: root
    width: 900
    height: 700

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item { objectName: "mainScreen" }
    }

    readonly property var audioItem: ({
        guid: "nonet-audio", title: "Tono sin red", durationFormatted: "0:03",
        files: [{ progressiveDownloadURL: serverUrl + "/media/tone-a.mp3", label: "" }]
    })
    readonly property var videoItem: ({
        guid: "nonet-video", title: "Video sin red", duration: 4,
        files: [{ progressiveDownloadURL: serverUrl + "/media/sample-720p.mp4", label: "720p" }]
    })

    Component {
        id: audioTile
        AudioListTile { width: 600 }
    }
    Component {
        id: videoTile
        VideoListTile { width: 600 }
    }

    BreltaTestCase {
        id: t
        name: "NoInternet"
        when: windowShown

        function expectNoInternetDialog() {
            const dlg = UiHelpers.lastDialog
            verify(dlg !== null)
            compare(dlg.text, "No tienes conexión a internet y este contenido no está descargado.\n\nDescárgalo primero para verlo sin conexión.")
            const okButton = dlg.actions[0]
            compare(okButton.text, "Entendido")
            tryVerify(function() { return dlg.opened }, 3000)
            okButton.clicked()
            tryVerify(function() { return !UiHelpers.isAlive(dlg) || !dlg.visible }, 3000)
        }

        function initTestCase() {
            AppNavigator.rootStack = stack
            OfflineManager.initialize()
            tryVerify(function() { return OfflineManager.initialized === true }, 10000)
            compare(settle(OfflineManager.hasInternet()), false)
        }
        function init() {
            UiHelpers.lastDialog = null
        }

        function test_audioTileRefuses() {
            const tile = createTemporaryObject(audioTile, root, { media: audioItem, mediaList: [audioItem] })
            compare(settle(MediaActions.canPlayMedia(tile, audioItem)), false)
            expectNoInternetDialog()
            UiHelpers.lastDialog = null
            compare(settle(MediaActions.playAudioFrom(tile, audioItem, [audioItem], "Lista")), null)
            expectNoInternetDialog()
            verify(!MediaPlayerManager.currentAudio)
            compare(stack.depth, 1)
        }

        function test_videoTileRefuses() {
            const tile = createTemporaryObject(videoTile, root, { media: videoItem, mediaList: [videoItem] })
            const before = mediaLog.length
            compare(settle(MediaActions.openVideo(tile, videoItem, [videoItem])), null)
            expectNoInternetDialog()
            compare(stack.depth, 1)
            verify(!MediaActions.isNavigatingToVideo)
            verify(!MediaPlayerManager.currentVideo)
            compare(mediaLog.length, before)
        }

        // A download is refused too, and said so; the tile stays not downloaded. The item menu
        // does not claim it started.
        function test_downloadRefusedLeavesTileUndownloaded() {
            const tile = createTemporaryObject(audioTile, root, { media: audioItem })
            let before = snackHistory.length
            compare(settle(tile.pressDownload()), false)
            verify(!tile.downloaded)
            verify(!tile.downloading)
            compare(snackHistory.slice(before), ["No se pudo descargar"])

            before = snackHistory.length
            const menu = MediaActions.showMediaContextMenu(root, audioItem, false)
            menu._download()
            tryVerify(function() { return snackHistory.length > before }, 15000)
            compare(snackHistory.slice(before), ["No se pudo descargar"])
        }
    }
}
