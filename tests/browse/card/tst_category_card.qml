// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import Brelta
import Brelta.Ui
import Brelta.Browse
import BreltaCore

// The category card's two looks: the grid's (opens the page, pins itself) and the compact one of
// Home's pinned categories (leaves the actions to its owner).
Item {
    id: root
    width: 800
    height: 600

TestCase {
    id: testCase
    name: "CategoryCard"
    when: windowShown

    Component {
        id: stackComponent
        StackView { width: 800; height: 600 }
    }
    Component { id: emptyPage; Item {} }
    Component { id: cardComponent; CategoryCard {} }
    Component { id: spyComponent; SignalSpy {} }

    property var stack: null

    function initTestCase() {
        tryVerify(function() { return PlaylistManager.loaded === true }, 10000)
    }

    function init() {
        stack = createTemporaryObject(stackComponent, root, { initialItem: emptyPage })
        AppNavigator.rootStack = stack
    }

    function cleanup() {
        AppNavigator.rootStack = null
        if (PlaylistManager.isCategoryFavorite("Dramas")) {
            PlaylistManager.removeFavoriteCategory("Dramas")
            tryVerify(function() { return !PlaylistManager.isCategoryFavorite("Dramas") }, 5000)
        }
    }

    function made(props) {
        const card = createTemporaryObject(cardComponent, stack.currentItem, props)
        verify(card !== null)
        return card
    }

    // The parts of the look the card shows.
    function tapOf(card) { return findChild(card, card.compact ? "compactCategoryCardTap" : "categoryCardTap") }
    function badgeOf(card) { return findChild(card, card.compact ? "compactPinBadge" : "pinBadge") }

    function pin(key) {
        PlaylistManager.addFavoriteCategory(key, key, true)
        tryVerify(function() { return PlaylistManager.isCategoryFavorite(key) }, 5000)
    }

    function test_look_data() {
        const grid = { category: { key: "Dramas", name: "Dramas" }, width: 200, height: 150 }
        return [
            { tag: "grid", props: grid, pinned: false, width: 200, height: 150, description: "" },
            { tag: "grid, pinned", props: grid, pinned: true, width: 200, height: 150,
              description: "Fijada en Inicio" },
            { tag: "compact in a grid", props: { compact: true, categoryKey: "Dramas", categoryName: "Dramas" },
              pinned: false, width: 160, height: 190, description: "Audio" },
            { tag: "compact in a row", props: { compact: true, inGrid: false, categoryKey: "Dramas",
                                                categoryName: "Dramas", isAudio: false },
              pinned: false, width: 175, height: 190, description: "Video" },
            { tag: "compact, pinned", props: { compact: true, categoryKey: "Dramas", categoryName: "Dramas" },
              pinned: true, width: 160, height: 190, description: "Audio" },
        ]
    }
    function test_look(data) {
        if (data.pinned)
            pin("Dramas")
        const card = made(data.props)
        compare(card.width, data.width)
        compare(card.height, data.height)
        compare(card.categoryKey, "Dramas")
        compare(card.pinned, data.pinned)
        const tap = tapOf(card)
        verify(tap !== null)
        verify(tap.visible)
        compare(tap.Accessible.role, Accessible.Button)
        compare(tap.Accessible.name, "Dramas")
        compare(tap.Accessible.description, data.description)
        compare(tap.activeFocusOnTab, true)
        compare(badgeOf(card).visible, data.pinned)
    }

    // Enter taps, the Menu key holds; the grid's card acts itself, the compact one tells its owner.
    function test_keys_data() {
        const grid = { category: { key: "Dramas", name: "Dramas" }, width: 200, height: 150 }
        const compact = { compact: true, categoryKey: "Dramas", categoryName: "Dramas" }
        return [
            { tag: "grid: Enter opens the page", props: grid, key: Qt.Key_Return, depth: 2, signal: "opened", pins: false },
            { tag: "grid: Space opens the page", props: grid, key: Qt.Key_Space, depth: 2, signal: "opened", pins: false },
            { tag: "grid: Menu pins", props: grid, key: Qt.Key_Menu, depth: 1, signal: "", pins: true },
            { tag: "compact: Enter tells", props: compact, key: Qt.Key_Return, depth: 1, signal: "tapped", pins: false },
            { tag: "compact: Menu tells", props: compact, key: Qt.Key_Menu, depth: 1, signal: "held", pins: false },
        ]
    }
    function test_keys(data) {
        const card = made(data.props)
        const spies = {}
        const names = ["opened", "tapped", "held"]
        for (let i = 0; i < names.length; ++i)
            spies[names[i]] = createTemporaryObject(spyComponent, testCase, { target: card, signalName: names[i] })
        const tap = tapOf(card)
        tap.forceActiveFocus()
        verify(tap.activeFocus)
        keyClick(data.key)
        for (let j = 0; j < names.length; ++j)
            compare(spies[names[j]].count, names[j] === data.signal ? 1 : 0, names[j])
        tryCompare(stack, "depth", data.depth)
        if (data.depth > 1) {
            compare(stack.currentItem.categoryKey, "Dramas")
            compare(stack.currentItem.isAudio, true)
        }
        if (data.pins)
            tryVerify(function() { return PlaylistManager.isCategoryFavorite("Dramas") }, 5000)
        else
            verify(!PlaylistManager.isCategoryFavorite("Dramas"))
    }

    // While Home's list is edited the compact card does nothing.
    function test_compactInEditModeIgnoresTaps() {
        const card = made({ compact: true, categoryKey: "Dramas", categoryName: "Dramas", isEditMode: true })
        const spy = createTemporaryObject(spyComponent, testCase, { target: card, signalName: "tapped" })
        const tap = tapOf(card)
        verify(!tap.enabled)
        mouseClick(tap)
        compare(spy.count, 0)
    }
}
}
