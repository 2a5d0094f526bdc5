// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
.pragma library

// Texts and rules of the settings page and its language selector.

// The language sheet's texts, in the interface language.
function sheetTexts() {
    return {
        title: qsTr("Seleccionar idioma"),
        hint: qsTr("Buscar idioma..."),
        empty: qsTr("No se encontraron idiomas")
    }
}

// "1 idioma disponible", "3 idiomas disponibles". Spanish, the texts' own language, has no
// catalogue to give it plural forms: its singular is a text of its own; the catalogues give each
// text the forms of their language.
function languageCountText(n) {
    return n === 1 ? qsTr("%n idioma disponible", "", n) : qsTr("%n idiomas disponibles", "", n)
}

// Lower case without accents, so "aleman" finds "Alemán".
function lowerOf(v) {
    var s = (v === undefined || v === null) ? "" : String(v).toLowerCase()
    return typeof s.normalize === "function" ? s.normalize("NFD").replace(/[\u0300-\u036f]/g, "") : s
}

// A record's second line: its name in the interface language (localNames, by code), else the
// catalogue's English name.
function secondName(record, localNames) {
    var local = record && localNames ? localNames[record.code] : undefined
    if (local !== undefined && local !== null && String(local) !== "")
        return String(local)
    return record && record.name !== undefined && record.name !== null ? String(record.name) : ""
}

// The names of the records' languages in the interface language, by code: nameOf(locale) answers
// one ("" when unknown).
function localNamesOf(all, nameOf) {
    var list = (all && typeof all.length === "number") ? Array.prototype.slice.call(all) : []
    var out = {}
    for (var i = 0; i < list.length; ++i) {
        var r = list[i]
        if (r && r.code !== undefined && r.locale !== undefined && r.locale !== null)
            out[r.code] = nameOf(String(r.locale))
    }
    return out
}

function _matches(r, q, localNames) {
    if (lowerOf(r.vernacular).indexOf(q) >= 0 || lowerOf(r.name).indexOf(q) >= 0 || lowerOf(r.code).indexOf(q) >= 0)
        return true
    if (localNames && lowerOf(localNames[r.code]).indexOf(q) >= 0)
        return true
    var alt = r.altSpellings
    if (alt && typeof alt.length === "number") {
        for (var i = 0; i < alt.length; ++i) {
            if (lowerOf(alt[i]).indexOf(q) >= 0)
                return true
        }
    }
    return false
}

// With a query: the records whose own name, English name, name in the interface language
// (localNames, by code), other spellings or code contains it, ignoring case and accents, in list
// order. Without: Spanish, English and the current language lead, the rest keep list order.
function filterLanguages(all, query, current, localNames) {
    // Lists from the services may arrive as array-like sequences.
    var list = (all && typeof all.length === "number") ? Array.prototype.slice.call(all) : []
    if (list.length === 0)
        return []
    var q = query ? String(query) : ""
    if (q.length > 0) {
        q = lowerOf(q)
        return list.filter(function (r) { return !!r && _matches(r, q, localNames) })
    }
    var order = ["S", "E", current]
    var lead = [], rest = []
    for (var i = 0; i < list.length; ++i) {
        if (order.indexOf(list[i].code) >= 0)
            lead.push(list[i])
        else
            rest.push(list[i])
    }
    lead.sort(function (a, b) { return order.indexOf(a.code) - order.indexOf(b.code) })
    return lead.concat(rest)
}

function sectionTitle(text) {
    return String(text).toUpperCase()
}

function folderDialogTitle(isVideo) {
    return isVideo ? qsTr("Selecciona la carpeta para videos") : qsTr("Selecciona la carpeta para audios")
}

function folderUpdatedText(isVideo) {
    return isVideo ? qsTr("La carpeta de videos ha sido actualizada.\n\n¿Deseas reiniciar la aplicación para aplicar los cambios?")
                   : qsTr("La carpeta de audios ha sido actualizada.\n\n¿Deseas reiniciar la aplicación para aplicar los cambios?")
}

function offlineSnackText(on) {
    return on ? qsTr("Modo offline activado") : qsTr("Modo online activado")
}

function hostOf(url) {
    var m = /^[a-z][a-z0-9+.-]*:\/\/([^\/?#:]+)/i.exec(String(url))
    return m ? m[1] : String(url)
}

// A folder chosen in the picker arrives as a file URL; the services take a plain path.
function pathFromUrl(url) {
    var s = String(url)
    if (s.indexOf("file://") === 0) {
        s = decodeURIComponent(s.substring(7))
        if (/^\/[A-Za-z]:\//.test(s))
            s = s.substring(1)
    }
    return s
}

// A download speed limit's label: none, or MB/s as the interface language writes it.
function bandwidthName(bytesPerSecond) {
    switch (bytesPerSecond) {
    case 0: return qsTr("Sin límite")
    case 500000: return qsTr("0,5 MB/s")
    case 1000000: return qsTr("1 MB/s")
    case 2000000: return qsTr("2 MB/s")
    case 5000000: return qsTr("5 MB/s")
    case 10000000: return qsTr("10 MB/s")
    }
    return ""
}

// "Verificar descargas"'s line: checking, the damaged files found, or all fine.
function verifyText(running, checked, total, hasResult, damaged) {
    if (running)
        return qsTr("Comprobando %1 de %2").arg(checked).arg(total)
    if (!hasResult)
        return qsTr("Comprueba que los archivos descargados estén completos")
    if (damaged === 1)
        return qsTr("%n archivo dañado", "", 1)
    if (damaged > 1)
        return qsTr("%n archivos dañados", "", damaged)
    return qsTr("Todas las descargas están bien")
}
