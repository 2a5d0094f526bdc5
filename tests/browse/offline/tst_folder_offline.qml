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

// Download all with offline mode on: nothing is downloaded, the category is stored so that it
// opens offline later, and "Proceso finalizado" is shown all the same.
// TestCase itself is not visible: the pages under test live in this item.
Item {
    id: root
    width: 800
    height: 600

BreltaTestCase {
    id: testCase
    name: "FolderOffline"
    when: windowShown
    width: 800
    height: 600

    Component {
        id: folderPage
        FolderDetailScreen { width: 800; height: 600 }
    }

    // The category as the catalogue serves it, read past the offline store.
    function serverCategory(key) {
        let answer = null
        const xhr = new XMLHttpRequest()
        xhr.onreadystatechange = function() {
            if (xhr.readyState === XMLHttpRequest.DONE)
                answer = JSON.parse(xhr.responseText)
        }
        xhr.open("GET", serverUrl + "/mediator/v1/categories/E/" + key + "?detailed=1")
        xhr.send()
        tryVerify(function() { return answer !== null }, 10000)
        return answer
    }

    function initTestCase() {
        let stored = false
        Platform.storeBool("offline_mode", true).then(function() { stored = true })
        tryVerify(function() { return stored })
        OfflineManager.initialize()
        tryVerify(function() { return OfflineManager.isOfflineMode === true }, 10000)
    }

    function test_download_all_offline_stores_category() {
        const key = "SJJInstrumental"
        const page = createTemporaryObject(folderPage, root, { categoryKey: key, name: "Instrumental", isAudio: true })
        tryVerify(function() { return !page.loading }, 10000)
        // Offline and not stored: the page is empty.
        compare(page.content.count, 0)
        verify(findChild(page, "emptyText").visible)
        compare(CategoryFetch.categoryOf(OfflineManager.getCachedCategory(key)), null)

        // The same page with the items it would have had online.
        const answer = serverCategory(key)
        verify(page.content.showAnswer(answer))
        const from = snackHistory.length
        page._toggleDownloadAll()
        tryVerify(function() { return snackHistory.slice(from).indexOf("Proceso finalizado") >= 0 }, 10000)
        verify(!page.downloading)
        compare(findChild(page, "downloadAllButton").iconName, "download")

        const cached = OfflineManager.getCachedCategory(key)
        verify(cached && cached.category, "the category is stored")
        compare(cached.category.media.length, answer.category.media.length)
        for (let i = 0; i < answer.category.media.length; ++i)
            verify(!OfflineManager.isMediaDownloaded(Platform.itemId(answer.category.media[i])))

        // Opened again offline, it shows at once from the store.
        const again = createTemporaryObject(folderPage, root, { categoryKey: key, name: "Instrumental", isAudio: true })
        verify(!again.loading)
        compare(again.content.count, answer.category.media.length)
    }
}
}
