// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui

// The top level of one catalogue section as a grid of categories (the Audio and Video tabs).
// The list comes from the section's root category, or, when that has no subcategories, from a
// fixed list of keys looked up one by one.
Item {
    id: page
    // Named for screen readers: the page says what it is as the focus enters it.
    Accessible.role: Accessible.Pane
    Accessible.name: title

    property real bottomSpace: 85
    property string title: ""
    property bool isAudio: true
    property string rootKey: ""
    property var fallbackKeys: []
    // Console texts of the section.
    property string rootCountPrefix: ""
    property string rootErrorPrefix: ""
    property string fallbackErrorPrefix: ""
    property string totalPrefix: ""

    property bool loading: true
    property var categories: []
    readonly property alias grid: grid
    // Bumped by each _getData run so a late answer of an older run is ignored.
    property int _run: 0

    signal dataLoaded()

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Component.onCompleted: reload()

    function reload(): void {
        const run = ++_run
        loading = true
        _getData().then(function(list) {
            if (!UiHelpers.isAlive(page) || run !== page._run)
                return
            page.categories = list
            page.loading = false
            page.dataLoaded()
        })
    }

    // ---- an empty grid tries again by itself --------------------------------------------------
    readonly property bool isEmpty: !loading && categories.length === 0
    property bool _retrying: false

    // Without the spinner: the message stays until there is something to show.
    function retryQuietly(): void {
        if (!isEmpty || _retrying)
            return
        const run = ++_run
        _retrying = true
        _getData().then(function(list) {
            if (!UiHelpers.isAlive(page))
                return
            page._retrying = false
            if (run !== page._run || list.length === 0)
                return
            page.categories = list
            page.dataLoaded()
        })
    }

    // The offline store notified (a catalogue refresh ended, the connection came back) and the
    // section is stored now.
    Connections {
        target: page.isEmpty ? OfflineManager : null
        function onChanged() {
            const stored = OfflineManager.getCachedCategory(page.rootKey)
            const category = CategoryFetch.categoryOf(stored)
            if (category && category.subcategories && category.subcategories.length > 0)
                page.retryQuietly()
        }
    }
    // And now and then, while the tab is on screen.
    Timer {
        interval: BrowseLimits.emptyRetryMs
        repeat: true
        running: page.isEmpty && page.visible && interval > 0
        onTriggered: page.retryQuietly()
    }

    // The section's categories: the root category's subcategories in the service's order, else
    // each named category of the fixed list, in that order, keyed by the key it was asked for.
    function _getData(): var {
        return CategoryFetch.fetchWithLimit(rootKey, BrowseLimits.rootFetchMs).then(function(response) {
            try {
                const category = CategoryFetch.categoryOf(response)
                const subs = category ? category.subcategories : null
                if (subs && typeof subs.length === "number" && subs.length > 0) {
                    console.log(CategoryFetch.log, rootCountPrefix + subs.length + " subcategorías")
                    return Array.prototype.slice.call(subs)
                }
            } catch (e) {
                console.log(CategoryFetch.log, rootErrorPrefix + e)
            }
            return _collectFallback()
        })
    }

    function _collectFallback(): var {
        const found = []
        const keys = fallbackKeys.slice()
        function finish() {
            console.log(CategoryFetch.log, totalPrefix + found.length)
            return found
        }
        function step(i) {
            if (i >= keys.length)
                return Promise.resolve(finish())
            const key = keys[i]
            return CategoryFetch.fetchWithLimit(key, BrowseLimits.fallbackFetchMs).then(function(response) {
                const category = CategoryFetch.categoryOf(response)
                if (category && category.name !== undefined && category.name !== null) {
                    const copy = Object.assign({}, category)
                    copy.key = key
                    found.push(copy)
                }
                return step(i + 1)
            })
        }
        return step(0).catch(function(e) {
            console.log(CategoryFetch.log, fallbackErrorPrefix + e)
            return finish()
        })
    }

    CategoryGrid {
        id: grid
        anchors.fill: parent
        loading: page.loading
        categories: page.categories
        isAudio: page.isAudio
        bottomSpace: page.bottomSpace
        topMargin: appBar.height + 20
        retryable: true
        onRetryRequested: page.reload()
    }

    // Over the grid, so the cards scroll under the glass.
    LiquidGlassAppBar {
        id: appBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        automaticallyImplyLeading: false
        blurSource: grid
        actions: [
            GlassIconButton {
                objectName: "searchButton"
                iconName: "search"
                accessibleName: qsTr("Buscar")
                tooltip: qsTr("Buscar (Ctrl+F)")
                onClicked: BrowseNavigation.openSearch(page)
            },
            SettingsButton {}
        ]
        titleItem: Text {
            text: page.title
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
    }
}
