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

// The Home tab over the real services and the in-process sample server.
Item {
    id: root
    width: 600
    height: 1000

    Component { id: homeComp; HomeTab { width: 600; height: 1000 } }
    Component { id: stackComp; StackView { width: 600; height: 1000 } }
    Component { id: mainComp; MainScreen { width: 600; height: 1000; runStartUp: false } }
    Component { id: sectionComp; HomePlaylistsSection { width: 900 } }

    BreltaTestCase {
        name: "HomeTab"
        when: windowShown

        property var audioItems: []
        property var videoItems: []

        function initTestCase() {
            OfflineManager.initialize()
            tryVerify(function() { return OfflineManager.initialized === true && PlaylistManager.loaded === true }, 15000)
            verify(!OfflineManager.isOfflineMode)
            audioItems = settle(OfflineManager.fetchDataUnified("KingdomMelodies")).category.media
            videoItems = settle(OfflineManager.fetchDataUnified("VODOriginalSongs")).category.media
        }

        function cleanup() {
            UiHelpers.clearSnackBars()
            devServer.clearFaults()
        }

        function test_a_offlineUntilVideosArriveThenOnline() {
            devServer.setDelay("/mediator/v1/categories/S/recomendados", 800)
            const home = createTemporaryObject(homeComp, root)
            compare(home.videos, null)
            verify(home.offlineLayout)
            tryVerify(function() { return home.videos !== null }, 10000)
            verify(home.videos.length > 0)
            compare(home.layoutName, "online")
            // The featured list was stored under "recomendados".
            verify(OfflineManager.getCachedCategory("recomendados").category.media.length > 0)
        }

        function test_b_storedPreferenceChoosesOffline() {
            const home = createTemporaryObject(homeComp, root)
            tryVerify(function() { return home.videos !== null }, 10000)
            compare(home.layoutName, "online")
            settle(Platform.storeBool("offline_mode", true))
            compare(home.layoutName, "offline")
            settle(Platform.storeBool("offline_mode", false))
            compare(home.layoutName, "online")
        }

        function test_c_featuredFailingUsesTheStoredList() {
            // "recomendados" was stored by the first load; with the service failing it still shows.
            verify(OfflineManager.getCachedCategory("recomendados") !== null)
            devServer.setStatus("/mediator/v1/categories/S/recomendados", 500)
            const home = createTemporaryObject(homeComp, root)
            tryVerify(function() { return home.videos !== null }, 15000)
            verify(home.videos.length > 0)
            compare(home.layoutName, "online")
            // The badge reads "RECOMENDADO" whatever list fills the hero.
        }

        function test_d_fiveAndSixDownloads() {
            // Clean slate, then 5 downloads: no "see all" button; the 6th brings it.
            const existing = OfflineManager.downloadedIds
            for (let i = 0; i < existing.length; ++i)
                settle(OfflineManager.deleteMedia(existing[i]))
            const pool = audioItems.slice(0, 4).concat(videoItems.slice(0, 2))
            verify(pool.length === 6)
            for (let i = 0; i < 5; ++i)
                verify(settle(OfflineManager.downloadMedia(pool[i], i >= 4)))
            settle(Platform.storeBool("offline_mode", true))
            const home = createTemporaryObject(homeComp, root)
            compare(home.layoutName, "offline")
            let section = findChild(home, "downloadsSection")
            verify(section)
            verify(!findChild(home, "allDownloadsButton").visible)
            verify(settle(OfflineManager.downloadMedia(pool[5], true)))
            tryCompare(OfflineManager.downloadedItems, "length", 6)
            tryVerify(function() { return findChild(home, "allDownloadsButton").visible })
            // Fewer than 5 per tab even so.
            verify(home._split.audio.length < 5 && home._split.video.length < 5)
            settle(Platform.storeBool("offline_mode", false))
        }

        function test_e_recordWithoutTypeIsVideo() {
            settle(Platform.storeBool("offline_mode", true))
            const home = createTemporaryObject(homeComp, root)
            home.downloads = [{ guid: "untyped-1", title: "Sin tipo" },
                              { guid: "audio-1", title: "Canción", type: "audio" }]
            compare(home.layoutName, "offline")
            const section = findChild(home, "downloadsSection")
            compare(section.videoShown.length, 1)
            compare(section.videoShown[0].guid, "untyped-1")
            compare(section.audioShown.length, 1)
            compare(findChild(home, "downloadsTabLabel0").text, "Audio (1)")
            compare(findChild(home, "downloadsTabLabel1").text, "Video (1)")
            verify(!findChild(home, "allDownloadsButton").visible)
            // Seven videos: the tab lists the first five in index order, and the button shows.
            const seven = []
            for (let i = 0; i < 7; ++i)
                seven.push({ guid: "v" + i, title: "Video " + i, type: "video" })
            home.downloads = seven
            compare(section.videoShown.map(function(r) { return r.guid }), ["v0", "v1", "v2", "v3", "v4"])
            compare(findChild(home, "downloadsTabLabel1").text, "Video (7)")
            verify(findChild(home, "allDownloadsButton").visible)
            settle(Platform.storeBool("offline_mode", false))
        }

        function test_f_editModeStripReorders() {
            settle(PlaylistManager.createPlaylist("H1"))
            settle(PlaylistManager.createPlaylist("H2"))
            const home = createTemporaryObject(homeComp, root)
            tryVerify(function() { return home.videos !== null }, 10000)
            home._toggleEditMode()
            const before = PlaylistManager.combinedItems.map(function(e) { return e.name })
            const strip = findChild(home, "playlistStrip")
            verify(strip)
            const first = strip.itemAtIndex(0)
            const handle = findChild(first, "dragHandle")
            verify(handle.enabled)
            verify(handle.dropAt(1))
            tryVerify(function() { return PlaylistManager.combinedItems[1].name === before[0] }, 5000)
            compare(PlaylistManager.combinedItems[0].name, before[1])
        }

        function tapAreasIn(item, found) {
            const list = found || []
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === "cardTapArea")
                    list.push(child)
                tapAreasIn(child, list)
            }
            return list
        }

        // The pinned cards read their size and the edit mode from their section, in the grid of a
        // wide window and in the strip.
        function test_f2_pinnedCardsFollowTheirSection_data() {
            return [{ tag: "grid", grid: true }, { tag: "strip", grid: false }]
        }
        function test_f2_pinnedCardsFollowTheirSection(d) {
            const entries = [{ itemType: "playlist", id: "g1", name: "G1", items: [] },
                             { itemType: "playlist", id: "g2", name: "G2", items: [] }]
            const section = createTemporaryObject(sectionComp, root, { entries: entries, grid: d.grid })
            tryVerify(function() { return tapAreasIn(section).length === 2 })
            const taps = tapAreasIn(section)
            verify(section.cellWidth > 0)
            for (let i = 0; i < taps.length; ++i) {
                const card = taps[i].parent
                if (d.grid) {
                    compare(card.width, section.cellWidth)
                    fuzzyCompare(card.height, section.cellWidth * 0.85, 0.001)
                } else {
                    compare(card.width, 160)
                    compare(card.height, 180)
                }
                verify(taps[i].enabled, "card " + i + " answers taps")
            }
            section.editMode = true
            for (let i = 0; i < taps.length; ++i)
                verify(!taps[i].enabled, "card " + i + " in edit mode")
            if (!d.grid)
                verify(findChild(section.strip.itemAtIndex(0), "dragHandle").enabled)
        }

        // A second pull while one refresh runs joins it: one catalogue update, one message.
        function test_g_refreshOnline() {
            const home = createTemporaryObject(homeComp, root)
            tryVerify(function() { return home.videos !== null }, 10000)
            const before = snackHistory.length
            const first = home._refresh()
            verify(home._refreshing)
            const second = home._refresh()
            verify(second === first, "joined the running refresh")
            settle(first, 120000)
            verify(!home._refreshing)
            compare(snackHistory.slice(before), ["✓ Contenido actualizado"])
            // Once it ended, a new pull is a new refresh.
            const third = home._refresh()
            verify(third !== first)
            settle(third, 120000)
        }

        // The edit switch lives in the offline layout only: going online ends the edit mode.
        function test_g2_editModeEndsWithTheOnlineLayout() {
            const home = createTemporaryObject(homeComp, root)
            tryVerify(function() { return home.videos !== null }, 10000)
            settle(Platform.storeBool("offline_mode", true))
            compare(home.layoutName, "offline")
            mouseClick(findChild(home, "homeEditButton"))
            verify(home.editMode)
            settle(Platform.storeBool("offline_mode", false))
            compare(home.layoutName, "online")
            verify(!home.editMode)
        }

        // The hero's play opens the video page on the window's root stack, above the tabs.
        function test_g3_heroOpensTheVideoPage() {
            const screen = createTemporaryObject(mainComp, root)
            const home = screen.tabStacks[0].currentItem
            verify(home)
            tryVerify(function() { return home.layoutName === "online" }, 10000)
            const hero = findChild(home, "homeHero")
            verify(hero)
            mouseClick(hero)
            tryCompare(screen.rootStack, "depth", 2, 10000)
            const page = screen.rootStack.currentItem
            verify(String(page).indexOf("VideoPlayerScreen") === 0, String(page))
            compare(page.video.guid, home.videos[0].guid)
            compare(page.videoList.length, home.videos.length)
            // A second tap while the page shows opens nothing more: the page stays.
            compare(settle(home._openVideoPlayer(home.videos[0], home.videos)), page)
            compare(screen.rootStack.depth, 2)
            compare(screen.rootStack.currentItem, page)
            screen.rootStack.pop(null, StackView.Immediate)
            tryVerify(function() { return !MediaActions.isNavigatingToVideo }, 5000)
            settle(MediaPlayerManager.stopVideo(true))
        }

        function test_h_settingsOpensOnTheTabStack() {
            const stack = createTemporaryObject(stackComp, root)
            stack.push(homeComp, {}, StackView.Immediate)
            stack.currentItem._openSettings()
            compare(stack.depth, 2)
            verify(stack.currentItem.toString().indexOf("SettingsScreen") >= 0)
        }
    }
}
