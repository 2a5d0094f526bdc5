// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import "qrc:/Brelta/HomeLogic.js" as HL

TestCase {
    name: "HomeLogic"

    function test_layoutChoice_data() {
        var v = [{ guid: "v1" }]
        return [
            { tag: "online", stored: false, service: false, videos: v, offline: false },
            { tag: "stored preference", stored: true, service: false, videos: v, offline: true },
            { tag: "service offline", stored: false, service: true, videos: v, offline: true },
            { tag: "not loaded", stored: false, service: false, videos: null, offline: true },
            { tag: "no videos", stored: false, service: false, videos: [], offline: true }
        ]
    }
    function test_layoutChoice(d) {
        compare(HL.useOfflineLayout(d.stored, d.service, d.videos), d.offline)
    }

    function test_downloadsButton() {
        verify(!HL.showAllDownloadsButton(5))
        verify(HL.showAllDownloadsButton(6))
        compare(HL.firstFive([1, 2, 3, 4, 5, 6, 7]), [1, 2, 3, 4, 5])
    }

    function test_gridColumns() {
        compare(HL.playlistGridColumns(1201), 4)
        compare(HL.playlistGridColumns(1200), 3)
        compare(HL.playlistGridColumns(901), 3)
        compare(HL.playlistGridColumns(900), 2)
    }
}
