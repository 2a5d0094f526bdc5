// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import BreltaCore

// Catalogue look-ups with a time limit for the browsing pages. When the limit runs out the stored
// copy (or an empty object) is used, so a slow network never keeps a page waiting for long.
//   CategoryFetch.fetchWithLimit("Audio", 5000).then(function(response) { ... })
QtObject {
    id: fetcher

    // Console lines of the browsing pages.
    property LoggingCategory log: LoggingCategory {
        name: "brelta.browse"
        defaultLogLevel: LoggingCategory.Debug
    }

    // A Promise of the category response for key: the service's answer, or, once ms have passed,
    // the stored copy or {}. Never rejected.
    function fetchWithLimit(key: string, ms: int): var {
        return new Promise(function(resolve) {
            let settled = false
            const timer = Qt.createQmlObject("import QtQml; Timer { repeat: false }", fetcher)
            timer.interval = Math.max(0, ms)
            timer.triggered.connect(function() {
                if (settled)
                    return
                settled = true
                timer.destroy()
                resolve(cachedOrEmpty(key))
            })
            timer.start()
            let task
            try {
                task = OfflineManager.fetchDataUnified(key)
            } catch (e) {
                console.log(log, "Error fetching category " + key + ": " + e)
                return  // the timer answers with the stored copy
            }
            task.then(function(response) {
                if (settled)
                    return
                settled = true
                timer.stop()
                timer.destroy()
                resolve(isObject(response) ? response : {})
            })
        })
    }

    function cachedOrEmpty(key: string): var {
        const cached = OfflineManager.getCachedCategory(key)
        return isObject(cached) ? cached : {}
    }

    // The "category" member of a response when it is an object, else null.
    function categoryOf(response: var): var {
        if (!isObject(response))
            return null
        const c = response.category
        return isObject(c) ? c : null
    }

    function isObject(v: var): bool {
        return v !== null && v !== undefined && typeof v === "object" && !Array.isArray(v)
    }
}
