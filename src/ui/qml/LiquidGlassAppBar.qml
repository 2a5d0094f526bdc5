// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A page's app bar: blurred backdrop, #0A0A0A at 70 %, a white-5 % top sheen, then a toolbar of
// leading element, centred title and actions, and an optional row under it.
//
//   Page {
//       header: LiquidGlassAppBar {
//           title: "Configuración"                 // or titleItem: Label { ... }
//           automaticallyImplyLeading: true        // back button when the page's stack can go back
//           leading: ToolButton { ... }            // replaces the implied back button
//           actions: [ GlassIconButton { iconName: "search" } ]
//           bottomContent: Item { implicitHeight: 60 }   // e.g. a segment control ("bottom")
//           blurSource: listView                   // what scrolls under it, if anything
//       }
//   }
// preferredHeight (= implicitHeight) is 56, plus bottomContent.implicitHeight when it is set.
// The implied back button pops the page's StackView; handle backRequested to replace that.
Item {
    id: bar

    property string title: ""
    property Item titleItem: null
    property Item leading: null
    property list<Item> actions
    property bool automaticallyImplyLeading: true
    property Item bottomContent: null
    property Item blurSource: null
    // Set by the page when it handles the back button itself.
    property bool handlesBack: false
    signal backRequested()

    readonly property real preferredHeight: 56 + (bottomContent ? (bottomContent as Item).implicitHeight : 0)
    readonly property bool impliesBack: {
        if (leading || !automaticallyImplyLeading)
            return false
        var stack = UiHelpers.enclosingStack(bar)
        return stack !== null && stack.depth > 1 && stack.currentItem === UiHelpers.enclosingPage(bar)
    }

    implicitHeight: preferredHeight
    implicitWidth: 360

    onLeadingChanged: _place()
    onTitleItemChanged: _place()
    onActionsChanged: _place()
    onBottomContentChanged: _place()
    Component.onCompleted: _place()

    // Moves the given elements into their places in the toolbar.
    function _place() {
        if (leading) {
            leading.parent = leadingHolder
            leading.anchors.verticalCenter = leadingHolder.verticalCenter
        }
        if (titleItem)
            titleItem.parent = titleHolder
        for (let i = 0; i < actions.length; ++i)
            actions[i].parent = actionsRow
        if (bottomContent) {
            bottomContent.parent = bottomHolder
            bottomContent.width = Qt.binding(function() { return bottomHolder.width })
            bottomContent.height = Qt.binding(function() { return bottomHolder.height })
        }
    }

    function _goBack() {
        backRequested()
        if (handlesBack)
            return
        const stack = UiHelpers.enclosingStack(bar)
        if (stack && stack.depth > 1)
            stack.pop()
    }

    GlassBlur {
        id: blurLayer
        anchors.fill: parent
        visible: bar.blurSource !== null
        source: bar.blurSource
        blur: 64
        origin: {
            if (!bar.blurSource)
                return Qt.point(0, 0)
            var _deps = [bar.x, bar.y, bar.width, bar.height]
            return bar.mapToItem(bar.blurSource, 0, 0)
        }
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.withAlpha(Theme.background, 0.7)
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.white05 }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }

    Item {
        id: toolbar
        width: parent.width
        height: 56

        Item {
            id: leadingHolder
            anchors.left: parent.left
            anchors.leftMargin: Theme.spaceXs
            anchors.verticalCenter: parent.verticalCenter
            width: bar.leading ? bar.leading.width : (bar.impliesBack ? 48 : 0)
            height: 48
            GlassIconButton {
                anchors.centerIn: parent
                visible: !bar.leading && bar.impliesBack
                iconName: "arrow_back"
                onClicked: bar._goBack()
            }
        }
        Label {
            anchors.centerIn: parent
            width: Math.max(0, parent.width - 2 * Math.max(leadingHolder.width, actionsRow.width) - 32)
            visible: !bar.titleItem
            text: bar.title
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontHeading
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        Item {
            anchors.centerIn: parent
            width: bar.titleItem ? (bar.titleItem as Item).implicitWidth : 0
            height: bar.titleItem ? (bar.titleItem as Item).implicitHeight : 0
            id: titleHolder
        }
        Row {
            id: actionsRow
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceXs
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Item {
        anchors.top: toolbar.bottom
        width: parent.width
        height: bar.bottomContent ? (bar.bottomContent as Item).implicitHeight : 0
        id: bottomHolder
    }
}
