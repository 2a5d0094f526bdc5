import QtQuick
import QtTest
import Brelta
import BreltaCore

// The Audio and Video tabs when the root category does not help: nothing answering at all, then
// a root without subcategories. The functions run in name order; the first leaves nothing stored.
// TestCase itself is not visible: the pages under test live in this item.
Item {
    id: root
    width: 800
    height: 600

TestCase {
    id: testCase
    name: "CategoryLists"
    when: windowShown
    width: 800
    height: 600

    Component { id: audioScreen; AudioCategoryListScreen { width: 800; height: 600 } }
    Component { id: videoScreen; VideoCategoryListScreen { width: 800; height: 600 } }

    function initTestCase() {
        BrowseLimits.rootFetchMs = 400
        BrowseLimits.fallbackFetchMs = 150
    }

    function cleanupTestCase() {
        devServer.clearFaults()
        BrowseLimits.reset()
    }

    function keysOf(list) {
        return list.map(function(c) { return c.key })
    }

    function test_1_no_connection_text_when_nothing_answers_data() {
        return [
            { tag: "audio", screen: audioScreen, keys: 17 },
            { tag: "video", screen: videoScreen, keys: 12 }
        ]
    }

    function test_1_no_connection_text_when_nothing_answers(data) {
        // Every catalogue request hangs longer than the limits, and fails in the end (so nothing
        // late is stored for the next test).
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
        // Let the late failures arrive before the next case asks for the same keys.
        wait(1500)
        devServer.clearFaults()
    }

    function test_2_fallback_keys_in_order_when_root_has_no_subcategories() {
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
        devServer.clearFaults()
    }
}
}
