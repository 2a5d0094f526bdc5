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

// The Audio and Video tabs when the root category does not help: nothing answering at all, then
// a root without subcategories; and an empty tab coming back by itself or by "Reintentar". Each
// case starts with nothing stored and nothing remembered by the catalogue client.
// TestCase itself is not visible: the pages under test live in this item.
Item {
    id: root
    width: 800
    height: 600

BreltaTestCase {
    id: testCase
    name: "CategoryLists"
    when: windowShown
    width: 800
    height: 600

    Component { id: audioScreen; AudioCategoryListScreen { width: 800; height: 600 } }
    Component { id: videoScreen; VideoCategoryListScreen { width: 800; height: 600 } }

    function init() {
        BrowseLimits.rootFetchMs = 400
        BrowseLimits.fallbackFetchMs = 150
        // A change of language makes the client forget its answers; then the store is emptied.
        settle(AppData.setLanguage("E"))
        settle(AppData.setLanguage("S"))
        settle(OfflineManager.clearCache())
    }

    function cleanup() {
        devServer.clearFaults()
        BrowseLimits.reset()
        settle(AppData.setLanguage("S"))
    }

    function keysOf(list) {
        return list.map(function(c) { return c.key })
    }

    // Waits until every request still held back by the server has had its answer, by asking
    // for the same keys once more and waiting for those answers (they queue behind the others).
    function drain(screen) {
        const keys = [screen.rootKey].concat(screen.fallbackKeys)
        const answers = keys.map(function(k) { return UiHelpers.awaitTask(OfflineManager.fetchDataUnified(k), null) })
        settle(Promise.all(answers), 60000)
    }

    function test_no_connection_text_when_nothing_answers_data() {
        return [
            { tag: "audio", screen: audioScreen, keys: 17 },
            { tag: "video", screen: videoScreen, keys: 12 }
        ]
    }

    function test_no_connection_text_when_nothing_answers(data) {
        // Every catalogue request hangs longer than the limits, and fails in the end (so nothing
        // late is stored).
        devServer.setDelay("*", 1000)
        devServer.setStatus("*", 503)
        const screen = createTemporaryObject(data.screen, root)
        verify(screen.loading)
        verify(findChild(screen, "gridSpinner").visible)
        // At most the root limit plus one limit per fallback key, with room for a slow machine.
        const limit = BrowseLimits.rootFetchMs + data.keys * BrowseLimits.fallbackFetchMs
        tryVerify(function() { return !screen.loading }, limit + 5000)
        compare(screen.categories.length, 0)
        const text = findChild(screen, "noConnectionText")
        verify(text.visible)
        compare(text.text, "Sin conexión. Ve a 'Colección' > 'Descargas'")
        verify(!findChild(screen, "gridSpinner").visible)
        const retry = findChild(screen, "retryButton")
        verify(retry.visible)
        compare(retry.text, "Reintentar")
        drain(screen)
    }

    function test_fallback_keys_in_order_when_root_has_no_subcategories() {
        // The root answers "not found" in both content languages the client may hold, and so does
        // the listing the client falls back to.
        for (const lang of ["S", "E"]) {
            devServer.setStatus("/mediator/v1/categories/" + lang + "/Audio", 404)
            devServer.setStatus("/mediator/v1/categories/" + lang, 404)
        }
        BrowseLimits.fallbackFetchMs = 3000
        const screen = createTemporaryObject(audioScreen, root)
        tryVerify(function() { return !screen.loading }, 20000)
        // The fixed list in its order, without the keys the catalogue does not have.
        compare(keysOf(screen.categories), ["AudioOriginalSongs", "KingdomMelodies", "SJJMeetings", "SJJChorus",
                                            "SJJInstrumental", "Vocal", "AudioChildrenSongs", "ChildrensSongs",
                                            "DramaticBibleReadings", "Dramas", "AudioBibleReadings"])
        for (let i = 0; i < screen.categories.length; ++i)
            verify(screen.categories[i].name !== undefined)
        // Each card is keyed by the key it was asked for.
        tryVerify(function() { return findChild(screen, "category_AudioOriginalSongs_0") !== null })
        verify(findChild(screen, "category_KingdomMelodies_1") !== null)
        verify(!findChild(screen, "noConnectionText").visible)
    }

    // A tab that found nothing fills by itself once the catalogue answers again (it asks again
    // now and then while it is shown), or at once with "Reintentar".
    function test_empty_tab_comes_back_data() {
        return [
            { tag: "by itself", screen: audioScreen, byButton: false },
            { tag: "retry button", screen: videoScreen, byButton: true }
        ]
    }
    function test_empty_tab_comes_back(data) {
        devServer.setStatus("*", 503)
        const screen = createTemporaryObject(data.screen, root)
        tryVerify(function() { return !screen.loading }, 20000)
        compare(screen.categories.length, 0)
        const retry = findChild(screen, "retryButton")
        verify(retry.visible)
        devServer.clearFaults()
        if (data.byButton)
            mouseClick(retry)
        else
            BrowseLimits.emptyRetryMs = 200
        tryVerify(function() { return screen.categories.length > 0 }, 20000)
        verify(!findChild(screen, "noConnectionText").visible)
        verify(!retry.visible)
    }

    // The button follows the interface language.
    function test_retry_in_english() {
        settle(AppData.setLanguage("E"))
        devServer.setStatus("*", 503)
        const screen = createTemporaryObject(audioScreen, root)
        tryVerify(function() { return !screen.loading }, 20000)
        compare(findChild(screen, "retryButton").text, "Retry")
    }
}
}
