// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import BreltaCore

// What the platform bridge does for pages: a call once the next frame is on screen.
Item {
    id: root
    width: 200
    height: 200

    TestCase {
        name: "AfterNextFrame"
        when: windowShown

        Component {
            id: box
            Rectangle { width: 10; height: 10; color: "red" }
        }

        function test_firesOnceAfterAFrame() {
            const item = createTemporaryObject(box, root)
            let calls = 0
            Platform.afterNextFrame(item, function() { calls++ }, 5000)
            compare(calls, 0, "not at once: the frame comes first")
            tryVerify(function() { return calls === 1 }, 2000)
            wait(100)
            compare(calls, 1)
        }

        function test_noWindowFallsBackToTheWait() {
            let calls = 0
            Platform.afterNextFrame(null, function() { calls++ }, 50)
            tryVerify(function() { return calls === 1 }, 2000)
            wait(100)
            compare(calls, 1)
        }

        function test_neverAfterTheItemIsGone() {
            const item = box.createObject(root)
            let calls = 0
            Platform.afterNextFrame(item, function() { calls++ }, 50)
            item.destroy()
            wait(300)
            compare(calls, 0)
        }
    }
}
