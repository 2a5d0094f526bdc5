// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Brelta.Ui
import BreltaCore
import Brelta.Playback

// The search page's result list. Its rows are made by the view, outside the page's scope: they
// read what they need here, through ListView.view.
//
// Its rows' tiles are made ahead, a few at a time while the page opens, and kept on a hidden
// shelf: the first keystroke's rows then only take an item, instead of each building its tile in
// the frame that shows them.
ListView {
    id: view
    // Arrow keys, Home and End move the focus between its rows (UiHelpers.moveInView).
    keyNavigationEnabled: false
    Keys.onPressed: (event) => UiHelpers.moveInView(view, event)
    property SearchResults results: null
    // The queues the result tiles play in (the results' groups).
    property SearchResultsGroup audioQueue: null
    property SearchResultsGroup videoQueue: null
    property Component audioTile: null
    property Component videoTile: null

    property var _spares: ({ audio: [], video: [] })
    readonly property Item _shelf: Item {
        parent: view
        visible: false
    }

    // A tile for a row of that kind: one made ahead, else a new one.
    function takeTile(audio: bool): QtObject {
        const spares = _spares[audio ? "audio" : "video"]
        if (spares.length > 0)
            return spares.pop()
        const tile = audio ? audioTile : videoTile
        return tile ? tile.createObject(_shelf, { width: _rowWidth() }) : null
    }

    // A tile a row no longer shows (its row changed kind): back on the shelf, bound to nothing.
    function giveTile(tile: Item, audio: bool): void {
        tile.visible = false
        tile.parent = _shelf
        tile.y = 0
        tile.width = _rowWidth()
        tile.media = ({})
        tile.caption = ""
        // The row's roles were bound in: an empty item's values instead.
        tile.itemId = Platform.itemId(tile.media)
        tile.title = ""
        tile.detailText = ""
        tile.imageUrl = Platform.imageUrl(tile.media)
        _spares[audio ? "audio" : "video"].push(tile)
    }

    function _rowWidth(): real { return width - leftMargin - rightMargin }

    function _makeAhead(component: Component, kind: string, wanted: int): void {
        if (!component)
            return
        for (let i = 0; i < wanted; ++i) {
            const incubator = component.incubateObject(_shelf, { width: _rowWidth() }, Qt.Asynchronous)
            const keep = function() { _spares[kind].push(incubator.object) }
            if (incubator.status === Component.Ready)
                keep()
            else
                incubator.onStatusChanged = function(status) { if (status === Component.Ready) keep() }
        }
    }

    // Made ahead at the rows' width, so that showing them does not lay them out again.
    onWidthChanged: {
        var w = _rowWidth()
        var tiles = _spares.audio.concat(_spares.video)
        for (var i = 0; i < tiles.length; ++i)
            tiles[i].width = w
    }

    // Enough tiles for a screenful of rows of each kind (the list may not have its height yet).
    Component.onCompleted: {
        var screen = Math.max(height, 900)
        _makeAhead(audioTile, "audio", Math.ceil(screen / 80) + 2)
        _makeAhead(videoTile, "video", Math.ceil(screen / 114) + 2)
    }
}
