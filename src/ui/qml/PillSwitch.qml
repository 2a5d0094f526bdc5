// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// A rounded pill of equal segments, one per label; the chosen one sits on an accent thumb that
// slides over. Screen readers see each segment as a tab that says whether it is the chosen one;
// Tab reaches them, Enter, Return and Space choose.
//   PillSwitch { labels: [qsTr("Playlists"), qsTr("Descargas")]; currentIndex: page.tab
//                onSelected: (index) => page.tab = index }
// selected() only reports the choice: the owner sets currentIndex (or keeps it bound).
Rectangle {
    id: pill

    property list<string> labels: []
    property int currentIndex: 0
    // The segments' labels are named labelObjectName + index, for tests that read them.
    property string labelObjectName: ""
    // How the segments' hover light and focus ring are rounded.
    property real segmentRadius: segmentHeight / 2
    property int thumbEasing: Easing.OutCubic
    property bool fadeLabels: true
    readonly property real segmentWidth: (width - 8) / Math.max(1, labels.length)
    readonly property real segmentHeight: height - 8
    signal selected(int index)

    radius: height / 2
    color: Theme.white06
    border.width: 0.5
    border.color: Theme.white10

    Rectangle {
        objectName: "pillThumb"
        width: pill.segmentWidth
        height: pill.segmentHeight
        y: 4
        x: 4 + pill.currentIndex * width
        radius: height / 2
        color: Theme.accent
        Behavior on x { NumberAnimation { duration: 200; easing.type: pill.thumbEasing } }
    }
    Row {
        x: 4
        y: 4
        Repeater {
            model: pill.labels
            delegate: Item {
                id: segment
                required property string modelData
                required property int index
                // The switch, reached through the row the repeater fills (a delegate's own scope
                // does not see the ids around it). Its members are read on the cast's result:
                // Qt 6.4 compiles that, not a read through a property holding the switch.
                readonly property PillSwitch owner: parent ? parent.parent as PillSwitch : null
                readonly property bool current: owner !== null && index === (owner as PillSwitch).currentIndex
                width: owner ? (owner as PillSwitch).segmentWidth : 0
                height: owner ? (owner as PillSwitch).segmentHeight : 0
                Label {
                    objectName: segment.owner && (segment.owner as PillSwitch).labelObjectName !== "" ? (segment.owner as PillSwitch).labelObjectName + segment.index : ""
                    anchors.centerIn: parent
                    text: segment.modelData
                    textFormat: Text.PlainText
                    color: segment.current ? Theme.text : Theme.secondaryText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.bold: segment.current
                    Behavior on color { enabled: segment.owner !== null && (segment.owner as PillSwitch).fadeLabels; ColorAnimation { duration: 200 } }
                }
                TapArea {
                    role: Accessible.PageTab
                    name: segment.modelData
                    ringRadius: segment.owner ? (segment.owner as PillSwitch).segmentRadius : 0
                    Accessible.selectable: true
                    Accessible.selected: segment.current
                    onTapped: if (segment.owner) segment.owner.selected(segment.index)
                }
            }
        }
    }
}
