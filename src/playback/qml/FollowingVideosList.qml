import QtQuick
import Brelta.Ui

// The video page's list of the videos after the one it plays. Its header and rows are built from
// components, out of reach of the page's ids: they reach the layout's host through the list
// (ListView.view).
ListView {
    property VideoPageLayoutHost host: null

    objectName: "followingList"
    clip: true
    spacing: Theme.spaceS
    model: host ? host.followingVideos : []
}
