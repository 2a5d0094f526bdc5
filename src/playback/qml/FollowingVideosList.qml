import QtQuick
import Brelta.Ui

// The video page's list of the videos after the one it plays. Its header and rows are built from
// components, out of reach of the page's ids: they reach the layout's host through the list
// (ListView.view).
ListView {
    id: view
    // Arrow keys, Home and End move the focus between its rows (UiHelpers.moveInView).
    keyNavigationEnabled: false
    Keys.onPressed: (event) => UiHelpers.moveInView(view, event)
    property VideoPageLayoutHost host: null

    objectName: "followingList"
    clip: true
    spacing: Theme.spaceS
    model: host ? host.followingVideos : []
}
