// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import BreltaCore
import Brelta.Ui
import Brelta.Playback

// A tile made by a list view shows its row's roles; a tile given only its item reads the same
// values from the item.
Item {
    id: root
    width: 700
    height: 500

    MediaItemList { id: items }

    ListView {
        id: audioList
        width: 640
        height: 240
        model: items
        delegate: AudioListTile {
            required property var modelData
            required itemId
            required title
            required detailText
            required imageUrl
            width: 600
            media: modelData
        }
    }
    ListView {
        id: videoList
        y: 250
        width: 640
        height: 240
        model: items
        delegate: VideoListTile {
            required property var modelData
            required itemId
            required title
            required detailText
            required imageUrl
            width: 600
            media: modelData
        }
    }

    Component {
        id: plainVideoTile
        VideoListTile { width: 600 }
    }

    TestCase {
        name: "TileRoles"
        when: windowShown

        function init() {
            items.setItems([])
        }

        function test_delegate_shows_its_roles_data() {
            return [
                { tag: "length", item: { guid: "g-one", title: "Uno", duration: 65 }, id: "g-one", title: "Uno", detail: "1:05" },
                { tag: "formatted length", item: { guid: "g-two", title: "Dos", durationFormatted: "12:00" }, id: "g-two", title: "Dos", detail: "12:00" },
                { tag: "no guid", item: { title: "Tres" }, id: "Tres", title: "Tres", detail: "" },
                { tag: "no title", item: { guid: "g-four" }, id: "g-four", title: "", detail: "" },
            ]
        }
        function test_delegate_shows_its_roles(data) {
            items.setItems([data.item])
            for (const list of [audioList, videoList]) {
                // The view lays out the new row later: wait for the tile made for this item.
                tryVerify(function() {
                    const t = list.itemAtIndex(0)
                    return t !== null && t.modelData.guid === data.item.guid && t.modelData.title === data.item.title
                })
                const tile = list.itemAtIndex(0)
                compare(tile.itemId, data.id)
                compare(tile.title, data.title)
                compare(tile.text, data.title)
                compare(tile.Accessible.name, data.title)
                compare(tile.detailText, data.detail)
                compare(tile.Accessible.description, data.detail)
                compare(tile.imageUrl, Platform.imageUrl(data.item))
            }
        }

        // The model's rows change: the tiles follow the new roles.
        function test_delegate_follows_a_new_list() {
            items.setItems([{ guid: "a", title: "Antes", duration: 5 }])
            tryVerify(function() { return videoList.itemAtIndex(0) !== null })
            items.setItems([{ guid: "b", title: "Después", duration: 3600 }])
            tryCompare(videoList, "count", 1)
            tryVerify(function() { return videoList.itemAtIndex(0) !== null && videoList.itemAtIndex(0).modelData.guid === "b" })
            const tile = videoList.itemAtIndex(0)
            compare(tile.itemId, "b")
            compare(tile.text, "Después")
            compare(tile.detailText, "1:00:00")
        }

        // Without a model, the tile reads what it shows from its item, as the roles would.
        function test_plain_tile_reads_its_item() {
            const item = { guid: "p-one", title: "Suelto", duration: 125 }
            const tile = createTemporaryObject(plainVideoTile, root, { media: item })
            verify(tile)
            compare(tile.itemId, "p-one")
            compare(tile.text, "Suelto")
            compare(tile.detailText, "2:05")
            compare(tile.imageUrl, Platform.imageUrl(item))
            tile.caption = "Cánticos"
            compare(tile.detailText, "2:05 · Cánticos")
        }
    }
}
