// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick

// Time limits of the category pages, in one place so tests can shorten them.
QtObject {
    // Root category of a tab ("Audio", "VideoOnDemand").
    property int rootFetchMs: 5000
    // Each key of a tab's fixed fallback list.
    property int fallbackFetchMs: 3000
    // The category page's own fetch.
    property int folderFetchMs: 5000
    // An empty Audio or Video grid asks again this often while it is on screen.
    property int emptyRetryMs: 30000

    function reset(): void {
        rootFetchMs = 5000
        fallbackFetchMs = 3000
        folderFetchMs = 5000
        emptyRetryMs = 30000
    }
}
