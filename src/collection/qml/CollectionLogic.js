// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
.pragma library

// Pure rules shared by the collection cards, rows, menus, the collection tab and the playlist page.

// The default playlist is shown in the interface language; its stored name stays as it is.
function entryName(entry) {
    if (entry && String(entry.id) === "favorites")
        return qsTr("Favoritos")
    if (!entry || entry.name === undefined || entry.name === null)
        return qsTr("Sin nombre")
    return String(entry.name)
}

// The Home rename form starts from the raw name: an entry without one starts empty.
function rawName(entry) {
    if (!entry || entry.name === undefined || entry.name === null)
        return ""
    return String(entry.name)
}

// Lists from the services may arrive as array-like sequences rather than JS arrays.
function toArray(v) {
    return (v && typeof v === "object" && typeof v.length === "number") ? Array.prototype.slice.call(v) : []
}

// The stored id of a playlist entry, as text.
function entryId(entry) {
    return String(entry.id)
}

function entryItems(entry) {
    return entry ? toArray(entry.items) : []
}

function isPlaylistEntry(entry) {
    return !!entry && entry.itemType === "playlist"
}

function isFavorites(entry) {
    return !!entry && entry.isDefault === true
}

function entryKey(entry) {
    if (!entry || entry.key === undefined || entry.key === null)
        return ""
    return String(entry.key)
}

function isAudioCategory(entry) {
    return !!entry && entry.isAudio === true
}

function countText(n) {
    return n === 1 ? qsTr("%1 ítem").arg(n) : qsTr("%1 ítems").arg(n)
}

function identityKey(entry) {
    return isPlaylistEntry(entry) ? "playlist_" + entry.id : "category_" + entryKey(entry)
}

// Names typed in the rename and create dialogs: blanks at both ends go; "" means refuse.
function cleanName(text) {
    return String(text === undefined || text === null ? "" : text).trim()
}

function isAudioItem(item) {
    if (!item)
        return false
    if (item.type === "audio")
        return true
    if (item.files && typeof item.files.length === "number") {
        for (var i = 0; i < item.files.length; ++i) {
            var f = item.files[i]
            // The real service names no "format"; its audio files say "audio/mpeg".
            if (f && (f.format === "mp3" || f.mimetype === "audio/mpeg"))
                return true
        }
    }
    return false
}

// What the offline store's group download takes: each item with whether it is a video.
function downloadEntries(items) {
    return toArray(items).map(function(item) { return { item: item, isVideo: !isAudioItem(item) } })
}

function selectionTitle(n) {
    return qsTr("%1 seleccionados").arg(n)
}

function deleteDownloadsText(n) {
    return n === 1 ? qsTr("¿Deseas eliminar %1 descarga?").arg(n) : qsTr("¿Deseas eliminar %1 descargas?").arg(n)
}

function menuDeleteText(name) {
    return qsTr("¿Estás seguro de eliminar \"%1\"?").arg(name)
}

function swipeDeleteText(name) {
    return qsTr("¿Deseas eliminar \"%1\"?\nEsta acción no se puede deshacer.").arg(name)
}

function playlistType(entry) {
    return isFavorites(entry) ? qsTr("Favoritos (sistema)") : qsTr("Personalizada")
}

function categoryKindText(entry) {
    return isAudioCategory(entry) ? qsTr("Categoría Audio") : qsTr("Categoría Video")
}

// Downloads split in index order: records whose "type" is "audio" are music, all others video.
function splitDownloads(records) {
    var audio = [], video = []
    var list = toArray(records)
    for (var i = 0; i < list.length; ++i) {
        var r = list[i]
        if (r && r.type === "audio")
            audio.push(r)
        else
            video.push(r)
    }
    return { audio: audio, video: video }
}

// Every download's id (idOf(record)), music and videos alike, in index order, each once.
function allDownloadIds(records, idOf) {
    var ids = []
    var list = toArray(records)
    for (var i = 0; i < list.length; ++i) {
        var id = idOf(list[i])
        if (ids.indexOf(id) < 0)
            ids.push(id)
    }
    return ids
}

// Insertion-ordered set of ids kept as an array: toggling returns a new array.
function toggleId(ids, id) {
    var out = ids.slice()
    var at = out.indexOf(id)
    if (at >= 0)
        out.splice(at, 1)
    else
        out.push(id)
    return out
}

// Rotation of a rocking category row, in degrees: clockwise on even rows, anticlockwise on odd.
function shakeDegrees(value, index) {
    var radians = value * 0.05 * (index % 2 === 0 ? 1 : -1)
    return radians * 180 / Math.PI
}

// A list view reports a move as (from, to) with "to" counted after the removal; the services
// want "to" counted before the removal.
function reportedNewIndex(from, to) {
    return from < to ? to + 1 : to
}

// First usable artwork of a category response. In the cached pass an empty address means "keep
// looking"; in the fetched pass the first existing element answers even when empty.
function categoryArtwork(response, imageUrl, cachedPass) {
    var c = response && response.category
    if (!c || typeof c !== "object")
        return cachedPass ? null : ""
    var subs = toArray(c.subcategories)
    var media = toArray(c.media)
    if (!cachedPass) {
        if (subs.length > 0)
            return imageUrl(subs[0])
        if (media.length > 0)
            return imageUrl(media[0])
        return imageUrl(c)
    }
    var url = subs.length > 0 ? imageUrl(subs[0]) : ""
    if (url)
        return url
    url = media.length > 0 ? imageUrl(media[0]) : ""
    if (url)
        return url
    url = imageUrl(c)
    return url ? url : null
}

