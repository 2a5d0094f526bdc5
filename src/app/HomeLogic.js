// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
.pragma library

// Layout rules of the Home tab.

// The offline layout stands while offline mode is stored or active in the service, and while no
// video list is there (not loaded yet, or empty).
function useOfflineLayout(storedOffline, serviceOffline, videos) {
    if (storedOffline === true || serviceOffline === true)
        return true
    return !videos || typeof videos.length !== "number" || videos.length === 0
}

function showAllDownloadsButton(totalDownloads) {
    return totalDownloads > 5
}

function firstFive(list) {
    return (list && typeof list.length === "number") ? Array.prototype.slice.call(list, 0, 5) : []
}

function playlistGridColumns(width) {
    if (width > 1200)
        return 4
    if (width > 900)
        return 3
    return 2
}
