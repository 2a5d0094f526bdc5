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

// The connectivity probe fails (its host does not resolve) while offline mode is off: a pull
// reports the missing connection and refreshes nothing.
Item {
    id: root
    width: 600
    height: 1000

    Component { id: homeComp; HomeTab { width: 600; height: 1000 } }

    BreltaTestCase {
        name: "HomeTabNoConnection"
        when: windowShown

        settleTimeout: 30000

        function test_pullWithoutConnection() {
            OfflineManager.initialize()
            tryVerify(function() { return OfflineManager.initialized === true }, 15000)
            verify(!OfflineManager.isOfflineMode)
            verify(settle(OfflineManager.hasInternet()) === false)
            const home = createTemporaryObject(homeComp, root)
            UiHelpers.clearSnackBars()
            devServer.clearLog()
            settle(home._refresh())
            compare(snackHistory[snackHistory.length - 1],
                    "❌ Sin conexión a internet. Verifica tu conexión.")
            verify(UiHelpers.currentSnack.isError)
            compare(devServer.requestCount("/mediator/v1/categories/S/Audio"), 0)
            verify(!home._refreshing)
        }
    }
}
