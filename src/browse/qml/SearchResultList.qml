import QtQuick
import BreltaCore

// The search page's result list. Its rows are made by the view, outside the page's scope: they
// read what they need here, through ListView.view.
ListView {
    property SearchResults results: null
    // The queues the result tiles play in ({ toArray() }).
    property var audioQueue: null
    property var videoQueue: null
    property Component audioTile: null
    property Component videoTile: null
}
