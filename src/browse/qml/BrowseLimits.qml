pragma Singleton
import QtQuick

// Time limits of the category pages, in one place so tests can shorten them.
QtObject {
    // Root category of a tab ("Audio", "VideoOnDemand").
    property int rootFetchMs: 5000
    // Each key of a tab's fixed fallback list.
    property int fallbackFetchMs: 3000
    // The category page's own fetch.
    property int folderFetchMs: 5000

    function reset() {
        rootFetchMs = 5000
        fallbackFetchMs = 3000
        folderFetchMs = 5000
    }
}
