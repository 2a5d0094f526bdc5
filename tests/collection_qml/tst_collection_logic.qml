// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import BreltaCore
import "qrc:/Brelta/Collection/CollectionLogic.js" as CL

TestCase {
    name: "CollectionLogic"

    function test_countText_data() {
        return [{ tag: "none", n: 0, text: "0 ítems" }, { tag: "one", n: 1, text: "1 ítem" },
                { tag: "two", n: 2, text: "2 ítems" }]
    }
    function test_countText(d) {
        compare(CL.countText(d.n), d.text)
    }

    function test_cleanName_data() {
        return [{ tag: "blank", input: "   ", out: "" }, { tag: "empty", input: "", out: "" },
                { tag: "tabs", input: "\t\n ", out: "" },
                { tag: "trimmed", input: "  Mi lista  ", out: "Mi lista" }]
    }
    function test_cleanName(d) {
        compare(CL.cleanName(d.input), d.out)
    }

    function test_selectionWording() {
        compare(CL.selectionTitle(0), "0 seleccionados")
        compare(CL.selectionTitle(1), "1 seleccionados")
        compare(CL.deleteDownloadsText(1), "¿Deseas eliminar 1 descarga?")
        compare(CL.deleteDownloadsText(3), "¿Deseas eliminar 3 descargas?")
    }

    function test_entryFields() {
        compare(CL.entryName({}), "Sin nombre")
        compare(CL.rawName({}), "")
        compare(CL.identityKey({ itemType: "playlist", id: "17" }), "playlist_17")
        compare(CL.identityKey({ itemType: "category", key: "K" }), "category_K")
        compare(CL.playlistType({ isDefault: true }), "Favoritos (sistema)")
        compare(CL.playlistType({ isDefault: false }), "Personalizada")
        compare(CL.categoryKindText({ isAudio: true }), "Categoría Audio")
        compare(CL.categoryKindText({}), "Categoría Video")
        compare(CL.entryId({ id: 1712345678901 }), "1712345678901")
        compare(CL.entryId({ id: "favorites" }), "favorites")
    }

    // A download-all run sends each item with whether it is a video, in the playlist's order.
    function test_downloadEntries() {
        const audio = { guid: "a", type: "audio" }
        const video = { guid: "v", files: [{ mimetype: "video/mp4" }] }
        const entries = CL.downloadEntries([audio, video])
        compare(entries.length, 2)
        compare(entries[0].item.guid, "a")
        verify(!entries[0].isVideo)
        compare(entries[1].item.guid, "v")
        verify(entries[1].isVideo)
        compare(CL.downloadEntries(undefined), [])
    }

    function test_itemKind() {
        verify(CL.isAudioItem({ type: "audio" }))
        verify(CL.isAudioItem({ files: [{ format: "mp4" }, { format: "mp3" }] }))
        verify(!CL.isAudioItem({ files: [{ format: "mp4" }] }))
        // The service today names no "format"; the mimetype tells.
        verify(CL.isAudioItem({ files: [{ mimetype: "audio/mpeg", label: "48kbps" }] }))
        verify(!CL.isAudioItem({ files: [{ mimetype: "video/mp4", label: "720p" }] }))
        verify(!CL.isAudioItem({ type: "video" }))
    }

    function test_splitDownloads() {
        var recs = [{ guid: "a", type: "audio" }, { guid: "v" }, { guid: "b", type: "audio" },
                    { guid: "w", type: "video" }]
        var s = CL.splitDownloads(recs)
        compare(s.audio.map(function (r) { return r.guid }), ["a", "b"])
        // A record without "type" counts as a video.
        compare(s.video.map(function (r) { return r.guid }), ["v", "w"])
        compare(CL.allDownloadIds(recs, function (r) { return r.guid }), ["a", "v", "b", "w"])
        compare(CL.splitDownloads(null).audio.length, 0)
    }

    function test_toggleKeepsInsertionOrder() {
        var ids = CL.toggleId([], "b")
        ids = CL.toggleId(ids, "a")
        compare(ids, ["b", "a"])
        compare(CL.toggleId(ids, "b"), ["a"])
    }

    function test_shakeAlternates() {
        verify(CL.shakeDegrees(1, 0) > 0)
        verify(CL.shakeDegrees(1, 1) < 0)
        fuzzyCompare(CL.shakeDegrees(1, 2), 0.05 * 180 / Math.PI, 1e-9)
        compare(CL.shakeDegrees(0, 3), 0)
    }

    function test_reportedIndex() {
        compare(CL.reportedNewIndex(0, 3), 4)
        compare(CL.reportedNewIndex(3, 0), 0)
    }

    function test_categoryArtwork() {
        var url = function (o) { return o.img || "" }
        var resp = { category: { img: "c", subcategories: [{ img: "s" }], media: [{ img: "m" }] } }
        compare(CL.categoryArtwork(resp, url, true), "s")
        resp.category.subcategories = [{}]
        compare(CL.categoryArtwork(resp, url, true), "m")
        resp.category.media = []
        compare(CL.categoryArtwork(resp, url, true), "c")
        compare(CL.categoryArtwork({ category: {} }, url, true), null)
        compare(CL.categoryArtwork({}, url, true), null)
        // The fetched pass answers the first subcategory even when its address is empty.
        compare(CL.categoryArtwork({ category: { img: "c", subcategories: [{}] } }, url, false), "")
        compare(CL.categoryArtwork({}, url, false), "")
    }

    // The list pages' shuffled play takes the player manager's copy.
    function test_shuffledKeepsOriginal() {
        var list = [1, 2, 3, 4, 5, 6, 7, 8]
        var s = MediaPlayerManager.shuffled(list)
        compare(list, [1, 2, 3, 4, 5, 6, 7, 8])
        compare(s.slice().sort(), [1, 2, 3, 4, 5, 6, 7, 8])
    }
}
