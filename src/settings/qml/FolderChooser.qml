// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Dialogs
import "SettingsLogic.js" as SL

// The desktop's folder picker, in a file of its own that the settings page loads on first use:
// importing the dialogs module where the page is declared would load its libraries before the
// window's first frame, for a picker most starts never open.
FolderDialog {
    // Resolves the chosen folder's path, or "" when cancelled.
    property var resolver: null

    function finish(path: string): void {
        const r = resolver
        resolver = null
        if (r)
            r(path)
    }

    onAccepted: finish(SL.pathFromUrl(selectedFolder))
    onRejected: finish("")
}
