import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import BreltaCore
import Brelta.Ui
import Brelta.Playback

// Search over everything stored or seen (the stored catalogue, downloads, playlists), with no
// connection needed. Results come as the user types, audio first, then video, each with the
// category it comes from. Enter plays the first result; Escape (the back action) closes.
//   BrowseNavigation.openSearch(fromItem)
Item {
    id: page
    objectName: "searchPage"

    property string query: ""
    property var audioResults: []
    property var videoResults: []
    // One list for the view: audio rows, then video rows; each knows its group. Replaced only when
    // the results differ, so a rebuilt index with the same answer leaves the tiles alone.
    property var rows: []
    // Results shown per kind: enough to find by scrolling; a longer list means a better query.
    readonly property int resultLimit: 50
    property string _rowsKey: ""
    readonly property real bottomSpace: PlayerSpace.getDynamicBottomPadding()

    onQueryChanged: _refresh()
    Connections {
        target: SearchService
        // A newer index may answer differently (the catalogue was updated meanwhile).
        function onIndexChanged() { page._refresh() }
        function onReadyChanged() { page._refresh() }
    }

    function _refresh() {
        const empty = query.trim() === "" || !SearchService.ready
        const found = empty ? { audio: [], video: [] } : SearchService.search(query, page.resultLimit)
        const audio = found.audio || []
        const video = found.video || []
        const out = []
        // Rows stay small: each delegate gets its row as a copy.
        for (let i = 0; i < audio.length; ++i)
            out.push({ group: "audio", item: audio[i], first: i === 0, count: audio.length })
        for (let i = 0; i < video.length; ++i)
            out.push({ group: "video", item: video[i], first: i === 0, count: video.length })
        const key = out.map(function(r) { return r.group + Platform.itemId(r.item) + "|" + r.item.categoryName }).join("\n")
        if (key === _rowsKey)
            return
        _rowsKey = key
        audioResults = audio
        videoResults = video
        rows = out
    }

    function playFirst() {
        if (audioResults.length > 0)
            MediaActions.playAudioFrom(page, audioResults[0], audioResults, qsTr("Búsqueda"))
        else if (videoResults.length > 0)
            MediaActions.openVideo(page, videoResults[0], videoResults)
    }

    function focusField() {
        field.forceActiveFocus()
        field.selectAll()
    }

    // Typing goes to the field as soon as the page is on its stack (not only after the slide-in,
    // so the first letters typed after Ctrl+F are kept).
    Timer {
        running: true
        interval: 0
        onTriggered: field.forceActiveFocus()
    }
    StackView.onActivated: if (!field.activeFocus) field.forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    ListView {
        id: list
        objectName: "searchResults"
        anchors.fill: parent
        model: page.rows
        // The lists the tiles play from, read by the rows through the view.
        readonly property var audioList: page.audioResults
        readonly property var videoList: page.videoResults
        topMargin: appBar.height + Theme.spaceM
        bottomMargin: page.bottomSpace
        leftMargin: Theme.spaceXl
        rightMargin: Theme.spaceXl
        spacing: Theme.spaceS
        cacheBuffer: 400
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        // An item with its height known at once (a Column learns its height only when it is
        // laid out): the view then makes just the rows it shows.
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            readonly property var view: ListView.view
            readonly property bool firstOfGroup: modelData.first
            width: view.width - view.leftMargin - view.rightMargin
            height: tileLoader.y + tileLoader.height

            Label {
                id: groupTitle
                visible: row.firstOfGroup
                topPadding: row.index === 0 ? 0 : Theme.spaceM
                text: (row.modelData.group === "audio" ? qsTr("Audio") : qsTr("Video")) + " (" + row.modelData.count + ")"
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLabel
                font.bold: true
                Accessible.name: text
            }
            Loader {
                id: tileLoader
                y: row.firstOfGroup ? groupTitle.implicitHeight + Theme.spaceS : 0
                width: parent.width
                sourceComponent: row.modelData.group === "audio" ? audioTile : videoTile
                onLoaded: {
                    item.media = row.modelData.item
                    item.mediaList = row.modelData.group === "audio" ? row.view.audioList : row.view.videoList
                    item.caption = UiHelpers.safeString(row.modelData.item.categoryName)
                }
            }
        }
    }

    Component {
        id: audioTile
        AudioListTile {
            sourceName: qsTr("Búsqueda")
        }
    }
    Component {
        id: videoTile
        VideoListTile {}
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: Theme.spaceM
        visible: page.rows.length === 0
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !SearchService.ready
            running: visible
            Material.accent: Theme.accent
        }
        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: SearchService.ready
            name: page.query.trim() === "" ? "search" : "search_off"
            color: Theme.mutedText
            size: 48
        }
        Label {
            objectName: "searchHint"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: !SearchService.ready ? qsTr("Preparando la búsqueda…")
                  : page.query.trim() === "" ? qsTr("Busca por título, descripción o categoría, también sin conexión.")
                  : qsTr("Sin resultados para «%1»").arg(page.query.trim())
            color: Theme.mutedText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontItem
        }
    }

    LiquidGlassAppBar {
        id: appBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        automaticallyImplyLeading: true
        blurSource: list
        titleItem: TextField {
            id: field
            objectName: "searchField"
            implicitWidth: Math.min(640, appBar.width - 140)
            placeholderText: qsTr("Buscar música y videos")
            Accessible.name: qsTr("Buscar")
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontItem
            Material.accent: Theme.accent
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextChanged: page.query = text
            onAccepted: page.playFirst()
        }
    }
}
