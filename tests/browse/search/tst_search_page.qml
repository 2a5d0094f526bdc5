// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Brelta.Ui
import Brelta.Playback
import Brelta.Browse
import BreltaCore

// The search page's rows over two stored categories, one of songs and one of videos: a row takes
// another result in place, changes its tile when the result is of the other kind, and the tiles
// made ahead stay hidden until a row shows them.
Item {
    id: root
    width: 900
    height: 700

    Component { id: searchPage; SearchPage { width: 900; height: 700 } }

    TestCase {
        name: "SearchPage"
        when: windowShown

        function initTestCase() {
            for (const key of ["KingdomMelodies", "StudioTalks"]) {
                let done = false
                OfflineManager.fetchDataUnified(key).then(function() { done = true })
                tryVerify(function() { return done }, 10000)
            }
            // The index follows what was stored.
            tryVerify(function() {
                return SearchService.ready && SearchService.search("amistad", 10).video.length > 0
                       && SearchService.search("semillas", 10).audio.length > 0
            }, 15000)
        }

        function rows(page) {
            const list = findChild(page, "searchResults")
            const out = []
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                if (row)
                    out.push(row)
            }
            return out
        }

        function shown(page) {
            return rows(page).map(function(row) {
                return { title: row.tile.media.title, video: row.tile.isVideo, visible: row.tile.visible }
            })
        }

        // Closed at once, while its tiles are still being made: nothing is left half made.
        function test_closed_while_making_tiles() {
            for (let i = 0; i < 3; ++i) {
                const page = searchPage.createObject(root)
                page.destroy()
                wait(0)
            }
            wait(500)
        }

        function test_rows_follow_the_query_and_change_kind_in_place() {
            const page = createTemporaryObject(searchPage, root)
            const list = findChild(page, "searchResults")
            // Tiles are made ahead of the first keystroke, and none of them shows.
            tryVerify(function() { return list._spares.audio.length > 0 && list._spares.video.length > 0 }, 5000)
            const spares = list._spares.audio.concat(list._spares.video)
            verify(spares.every(function(t) { return !t.visible || !t.parent.visible }), "the shelf is hidden")

            page.query = "semillas"
            tryVerify(function() { return rows(page).length > 0 })
            const first = rows(page)[0]
            compare(first.tile.media.title, "Semillas brillante")
            verify(!first.tile.isVideo)
            verify(first.tile.visible)

            // A video result in the same row: the row stays, its tile becomes a video tile.
            page.query = "amistad"
            tryVerify(function() { return rows(page).length > 0 && rows(page)[0].tile.isVideo })
            compare(rows(page)[0], first)
            compare(rows(page)[0].tile.media.title, "Amistad montaña")
            compare(page.results.videoCount, rows(page).length)

            // And back: the audio tile it gave back is taken again, not made anew.
            const audioSpares = list._spares.audio.length
            page.query = "semillas"
            tryVerify(function() { return !rows(page)[0].tile.isVideo })
            compare(rows(page)[0].tile.media.title, "Semillas brillante")
            compare(list._spares.audio.length, audioSpares - 1)
            verify(shown(page).every(function(r) { return r.visible }))

            // Nothing found: no row is left showing an old result.
            page.query = "zzzz nada"
            tryCompare(list, "count", 0)
            page.query = ""
            compare(page.results.count, 0)
        }
    }
}
