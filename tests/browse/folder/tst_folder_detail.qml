// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import BreltaTest
import Brelta
import Brelta.Ui
import Brelta.Playback
import Brelta.Settings
import Brelta.Browse
import Brelta.Collection
import BreltaCore

// The Audio tab from the root category, and the category page: stored copy, media list or
// subcategory grid, play all, pinning.
// TestCase itself is not visible: the pages under test live in this item.
Item {
    id: root
    width: 800
    height: 600

BreltaTestCase {
    id: testCase
    name: "FolderDetail"
    when: windowShown
    width: 800
    height: 600

    Component { id: audioScreen; AudioCategoryListScreen { width: 800; height: 600 } }
    Component {
        id: folderPage
        FolderDetailScreen { width: 800; height: 600 }
    }
    Component {
        id: stackComponent
        StackView { width: 800; height: 600 }
    }
    Component { id: emptyPage; Item {} }
    Component { id: loadedSpy; SignalSpy { signalName: "loaded" } }

    property var rootStack: null

    function initTestCase() {
        OfflineManager.initialize()
        tryVerify(function() { return OfflineManager.initialized === true }, 10000)
        MediaPlayerManager.offlineManager = OfflineManager
    }

    function init() {
        UiHelpers.clearSnackBars()
        rootStack = createTemporaryObject(stackComponent, root, { initialItem: emptyPage })
        AppNavigator.rootStack = rootStack
    }

    function cleanup() {
        AppNavigator.rootStack = null
    }

    // Fetches a category through the offline store, so it is stored afterwards.
    function fetchStored(key) {
        let done = false
        let answer = null
        OfflineManager.fetchDataUnified(key).then(function(r) { answer = r; done = true })
        tryVerify(function() { return done }, 10000)
        verify(answer && answer.category, "category " + key)
        return answer
    }

    function test_audio_grid_from_root() {
        const expected = fetchStored("Audio").category.subcategories.map(function(c) { return c.key })
        verify(expected.length > 0)
        const screen = createTemporaryObject(audioScreen, root)
        tryVerify(function() { return !screen.loading }, 10000)
        compare(screen.categories.map(function(c) { return c.key }), expected)
        tryVerify(function() { return findChild(screen, "category_" + expected[0] + "_0") !== null })
        compare(screen.grid.gridView.count, expected.length)
        verify(!findChild(screen, "noConnectionText").visible)
    }

    function test_stored_category_shows_at_once_without_spinner() {
        const stored = fetchStored("KingdomMelodies")
        const page = createTemporaryObject(folderPage, root,
                                           { categoryKey: "KingdomMelodies", name: "Melodías", isAudio: true })
        // Right after creation, before any event is processed.
        verify(!page.loading)
        compare(page.content.count, stored.category.media.length)
        verify(!findChild(page, "folderSpinner").visible)
        verify(page.isMediaList)
        // The fresh copy is still asked for, once the stored one is on screen.
        const refreshed = createTemporaryObject(loadedSpy, root, { target: page })
        tryVerify(function() { return refreshed.count === 1 }, 10000)
        compare(page.content.count, stored.category.media.length)
    }

    function test_media_list_or_grid_data() {
        return [
            { tag: "media", key: "SJJChorus", audio: true, mediaList: true },
            { tag: "subcategories", key: "VODMusicVideos", audio: false, mediaList: false },
            { tag: "audio container", key: "DramaticBibleReadings", audio: true, mediaList: false }
        ]
    }

    function test_media_list_or_grid(data) {
        const stored = fetchStored(data.key).category
        const page = createTemporaryObject(folderPage, root, { categoryKey: data.key, name: stored.name, isAudio: data.audio })
        tryVerify(function() { return !page.loading })
        compare(page.isMediaList, data.mediaList)
        compare(page.mediaList.visible, data.mediaList)
        compare(page.subcategoryGrid.visible, !data.mediaList)
        if (data.mediaList) {
            compare(page.content.count, stored.media.length)
            tryCompare(page.mediaList, "count", stored.media.length)
            verify(findChild(page, "playAllButton") !== null)
        } else {
            compare(page.content.count, stored.subcategories.length)
            tryCompare(page.subcategoryGrid.gridView, "count", stored.subcategories.length)
            // Video subcategories look their artwork up by key; audio ones use their own.
            compare(page.subcategoryGrid.lookupArtwork, !data.audio)
        }
    }

    // Hidden under another page or in a tab not selected, the page keeps its list and the place
    // the user scrolled to.
    function test_hidden_page_keeps_its_list_data() {
        return [
            { tag: "media list", key: "SJJChorus", audio: true },
            { tag: "subcategory grid", key: "VODMusicVideos", audio: false }
        ]
    }
    function test_hidden_page_keeps_its_list(data) {
        const stored = fetchStored(data.key).category
        const n = data.audio ? stored.media.length : stored.subcategories.length
        const stack = createTemporaryObject(stackComponent, root)
        const page = stack.push(folderPage, { categoryKey: data.key, name: stored.name, isAudio: data.audio },
                                StackView.Immediate)
        tryVerify(function() { return !page.loading })
        const view = data.audio ? page.mediaList : page.subcategoryGrid.gridView
        tryCompare(view, "count", n)
        view.positionViewAtEnd()
        const y = view.contentY
        const first = view.itemAtIndex(n - 1)
        verify(first !== null)

        stack.push(emptyPage, {}, StackView.Immediate)
        verify(!page.visible)
        compare(view.count, n)
        stack.pop(StackView.Immediate)
        verify(page.visible)
        compare(view.contentY, y)
        verify(view.itemAtIndex(n - 1) === first, "the same delegates")

        stack.visible = false
        compare(view.count, n)
        stack.visible = true
        compare(view.contentY, y)
        verify(view.itemAtIndex(n - 1) === first, "the same delegates")
    }

    function test_empty_category_text() {
        devServer.setStatus("/mediator/v1/categories/S/NoSuchKey", 404)
        devServer.setStatus("/mediator/v1/categories/E/NoSuchKey", 404)
        const page = createTemporaryObject(folderPage, root, { categoryKey: "NoSuchKey", name: "X", isAudio: true })
        tryVerify(function() { return !page.loading }, 10000)
        const empty = findChild(page, "emptyText")
        verify(empty.visible)
        compare(empty.text, "Carpeta vacía o sin conexión")
        devServer.clearFaults()
    }

    function test_play_all_plays_only_playable_items() {
        const media = fetchStored("Vocal").category.media
        verify(media.length >= 2)
        const page = createTemporaryObject(folderPage, root, { categoryKey: "Vocal", name: "Vocal", isAudio: true })
        tryVerify(function() { return !page.loading })
        // A list whose items are not all playable.
        page.content.setItems([media[0], { key: "NotMedia", name: "Sin archivos" }, media[1]])
        verify(page.isMediaList)
        page._playAll(false)
        tryVerify(function() { return MediaPlayerManager.audioQueue.count === 2 }, 10000)
        compare(MediaPlayerManager.audioQueue.get(0).guid, media[0].guid)
        compare(MediaPlayerManager.audioQueue.get(1).guid, media[1].guid)
        compare(MediaPlayerManager.playlistName, "Vocal")
        // The audio page opens above everything else.
        compare(rootStack.depth, 2)
        let stopped = false
        MediaPlayerManager.stopAudio().then(function() { stopped = true })
        tryVerify(function() { return stopped }, 10000)
    }

    // "Play all" of a video category opens the video page the way a tile does: a second press
    // while the first is carried out leaves one page, not two.
    function test_play_all_videos_opens_one_video_page() {
        const media = fetchStored("VODOriginalSongs").category.media
        verify(media.length >= 1)
        const page = createTemporaryObject(folderPage, root, { categoryKey: "VODOriginalSongs", name: "Videos", isAudio: false })
        tryVerify(function() { return !page.loading })
        verify(page.isMediaList)
        page._playAll(false)
        page._playAll(false)
        tryVerify(function() { return rootStack.depth >= 2 && !MediaActions.isNavigatingToVideo && !rootStack.busy }, 10000)
        compare(rootStack.depth, 2)
        compare(rootStack.currentItem, MediaActions.shownVideoPage)
        compare(Platform.itemId(rootStack.currentItem.video), Platform.itemId(media[0]))
        rootStack.pop(null, StackView.Immediate)
        let stopped = false
        MediaPlayerManager.stopVideo(true).then(function() { stopped = true })
        tryVerify(function() { return stopped }, 10000)
    }

    function test_play_all_with_nothing_playable_does_nothing() {
        const page = createTemporaryObject(folderPage, root, { categoryKey: "Vocal", name: "Vocal", isAudio: true })
        tryVerify(function() { return !page.loading })
        page.content.setItems([{ key: "A", name: "A" }])
        page._playAll(true)
        wait(50)
        compare(rootStack.depth, 1)
    }

    function test_pin_button_and_card_share_the_pinned_list() {
        const key = "SJJMeetings"
        const stored = fetchStored(key).category
        const page = createTemporaryObject(folderPage, root, { categoryKey: key, name: stored.name, isAudio: true })
        tryVerify(function() { return !page.loading })
        verify(!page.pinned)
        const pin = findChild(page, "pinButton")
        compare(pin.tooltip, "Agregar a Inicio")
        mouseClick(pin)
        tryVerify(function() { return page.pinned })
        compare(pin.tooltip, "Quitar de Inicio")
        tryVerify(function() { return snackHistory.indexOf("✓ Categoría agregada a Inicio") >= 0 })

        // A card of the same category follows at once, and its long press unpins.
        const card = createTemporaryObject(cardComponent, root, { category: stored, isAudio: true })
        verify(card.pinned)
        card.togglePin()
        tryVerify(function() { return !page.pinned && !card.pinned })
        tryVerify(function() { return snackHistory.indexOf("✓ Categoría removida de Inicio") >= 0 })
        card.togglePin()
        tryVerify(function() { return page.pinned })
        mouseClick(pin)
        tryVerify(function() { return !card.pinned })
        tryVerify(function() { return snackHistory.indexOf("Categoría removida de Inicio") >= 0 })
    }

    function test_cancel_download_all_shows_both_messages() {
        const key = "AudioBibleReadings"
        const media = fetchStored(key).category.media
        const page = createTemporaryObject(folderPage, root, { categoryKey: key, name: "Lecturas", isAudio: true })
        tryVerify(function() { return !page.loading })
        const from = snackHistory.length
        page._toggleDownloadAll()
        verify(page.downloading)
        page._toggleDownloadAll()
        // Cancelled at once: the button is idle again before the running item ends.
        verify(!page.downloading)
        compare(findChild(page, "downloadAllButton").iconName, "download")
        tryVerify(function() { return snackHistory.slice(from).indexOf("Proceso finalizado") >= 0 }, 20000)
        compare(snackHistory.slice(from), ["Descarga cancelada", "Proceso finalizado"])
        // Not every item was fetched.
        let downloaded = 0
        for (let i = 0; i < media.length; ++i)
            if (OfflineManager.isMediaDownloaded(Platform.itemId(media[i])))
                downloaded++
        verify(downloaded < media.length)
    }

    Component {
        id: cardComponent
        CategoryCard { width: 200; height: 150 }
    }

    function test_card_opens_category_page_in_its_stack() {
        const stack = createTemporaryObject(stackComponent, root)
        const stored = fetchStored("Audio").category.subcategories[0]
        const holder = stack.push(emptyPage)
        const card = cardComponent.createObject(holder, { category: stored, isAudio: true })
        card.open()
        compare(stack.depth, 2)
        compare(stack.currentItem.categoryKey, stored.key)
        compare(stack.currentItem.name, stored.name)
        compare(stack.currentItem.isAudio, true)
    }
}
}
