// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Brelta.Ui
import Brelta.Playback

// The TestCase every QML test file uses: what the services give back (a QCoro task or a Promise)
// is waited for in one way, and what the program told the user or wrote to its console since the
// file was loaded is kept for the tests to read.
TestCase {
    id: testCase

    // How long settle() waits when it is given no time of its own.
    property int settleTimeout: 15000

    // Every snack bar text asked for (shown or queued), and every line MediaActions logged, in order.
    property var snackHistory: []
    property var mediaLog: []

    // Waits until a task or Promise has given its value and returns it. Anything else, or a task
    // that never finishes in time, fails the test that waited.
    function settle(task, ms) {
        verify(task !== null && task !== undefined && typeof task.then === "function",
               "settle() waits for a task or a Promise, got " + task)
        let done = false, result
        task.then(function(r) { done = true; result = r })
        tryVerify(function() { return done }, ms || settleTimeout, "the task finished")
        return result
    }

    Connections {
        target: UiHelpers
        function onSnackRequested(text) { testCase.snackHistory = testCase.snackHistory.concat([text]) }
    }
    Connections {
        target: MediaActions
        function onLogged(text) { testCase.mediaLog = testCase.mediaLog.concat([text]) }
    }
}
