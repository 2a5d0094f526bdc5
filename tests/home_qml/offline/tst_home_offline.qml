// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import BreltaTest
import Brelta
import Brelta.Ui
import Brelta.Playback
import Brelta.Settings
import Brelta.Browse
import Brelta.Collection
import BreltaCore

// The offline store started with offline mode stored: a pull refreshes nothing.
Item {
    id: root
    width: 600
    height: 1000

    Component { id: homeComp; HomeTab { width: 600; height: 1000 } }

    BreltaTestCase {
        name: "HomeTabOffline"
        when: windowShown

        function test_pullWhileOffline() {
            settle(Platform.storeBool("offline_mode", true))
            OfflineManager.initialize()
            tryVerify(function() { return OfflineManager.initialized === true && OfflineManager.isOfflineMode === true }, 15000)
            const home = createTemporaryObject(homeComp, root)
            compare(home.layoutName, "offline")
            devServer.clearLog()
            settle(home._refresh())
            compare(snackHistory[snackHistory.length - 1],
                    "Modo offline activado. Desactívalo en Configuración para actualizar.")
            compare(devServer.requestCount("/mediator/v1/categories/S/Audio"), 0)
            verify(!home._refreshing)
        }

        // The same outcome through the refresh key and through a real pull of the page.
        function test_refreshKeyAndPullWhileOffline() {
            const home = createTemporaryObject(homeComp, root)
            compare(home.layoutName, "offline")
            const offlineText = "Modo offline activado. Desactívalo en Configuración para actualizar."
            const before = snackHistory.length
            root.Window.window.requestActivate()
            tryVerify(function() { return root.Window.window.active }, 5000)
            keyClick(Qt.Key_F5)
            tryCompare(snackHistory, "length", before + 1)
            compare(snackHistory[before], offlineText)

            const flick = home.layoutItem
            verify(flick)
            mousePress(flick, 300, 200)
            for (let y = 210; y <= 600; y += 10)
                mouseMove(flick, 300, y)
            mouseRelease(flick, 300, 600)
            tryCompare(snackHistory, "length", before + 2)
            compare(snackHistory[before + 1], offlineText)
            compare(devServer.requestCount("/mediator/v1/categories/S/Audio"), 0)
        }
    }
}
