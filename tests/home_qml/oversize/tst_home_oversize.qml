// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import BreltaTest
import Brelta
import Brelta.Ui
import BreltaCore

// Home against a featured list of 100,000 items in one answer: it lists Platform.homeListLimit of
// them, builds a tile for each of those only, and stores no more (tests/offline/tst_offline_homefeed
// cuts a stored list the same way). A process of its own: the catalogue client remembers
// "recomendados" once asked.
Item {
    id: root
    width: 600
    height: 1000

    Component { id: homeComp; HomeTab { width: 600; height: 1000 } }

    BreltaTestCase {
        name: "HomeOversize"
        when: windowShown

        // The tiles made so far under the column (each in its Loader).
        function tilesIn(column) {
            let n = 0
            for (let i = 0; i < column.children.length; ++i) {
                const slot = column.children[i]
                if (slot.item && slot.item.toString().indexOf("VideoListTile") === 0)
                    ++n
            }
            return n
        }

        function initTestCase() {
            OfflineManager.initialize()
            tryVerify(function() { return OfflineManager.initialized === true }, 15000)
        }

        function test_oversizeFeaturedListIsBounded() {
            const limit = Platform.homeListLimit
            verify(limit >= 10 && limit <= 50)
            devServer.setOversizeList("/mediator/v1/categories/S/recomendados", 100000)
            const home = createTemporaryObject(homeComp, root)
            tryVerify(function() { return home.videos !== null }, 20000)
            compare(home.videos.length, limit)
            compare(home.videos[limit - 1].guid, "oversize-" + (limit - 1))
            compare(home.layoutName, "online")
            const column = findChild(home.layoutItem, "homeVideoTiles")
            verify(column)
            tryCompare(column.children, "length", limit + 1) // a slot per video and their Repeater
            tryVerify(function() { return tilesIn(column) === limit }, 10000)
            const slot = column.children[0].item ? column.children[0] : column.children[1]
            compare(slot.item.media.guid, "oversize-0")
            compare(slot.item.mediaList.length, limit)
            tryVerify(function() {
                const stored = OfflineManager.getCachedCategory("recomendados")
                return stored && stored.category.media.length === limit
            })
        }
    }
}
