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

function languageCountText(n) {
    return qsTr("%1 idiomas disponibles").arg(n)
}

function lowerOf(v) {
    return (v === undefined || v === null) ? "" : String(v).toLowerCase()
}

// With a query: the records whose vernacular, name or code contains it, ignoring case, in list
// order. Without: Spanish, English and the current language lead, the rest keep list order.
function filterLanguages(all, query, current) {
    // Lists from the services may arrive as array-like sequences.
    var list = (all && typeof all.length === "number") ? Array.prototype.slice.call(all) : []
    if (list.length === 0)
        return []
    var q = query ? String(query) : ""
    if (q.length > 0) {
        q = q.toLowerCase()
        return list.filter(function (r) {
            return lowerOf(r.vernacular).indexOf(q) >= 0 || lowerOf(r.name).indexOf(q) >= 0
                    || lowerOf(r.code).indexOf(q) >= 0
        })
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
