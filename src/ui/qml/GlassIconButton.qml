// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import "IconMeaning.js" as IconMeaning

// A round icon button drawn with a Material icon, with an optional tooltip.
//   GlassIconButton { icon: "favorite_border"; iconColor: Theme.accent; tooltip: "Agregar a favoritos"
//                     onClicked: ... }
//   GlassIconButton { icon: "keyboard_arrow_down"; backdrop: true }   // dark translucent disc
// ("iconName" is the same property as "icon".) Screen readers and the keyboard reach it as a button
// named accessibleName, else its tooltip, else what its icon means; Tab focuses it and Space or
// Enter presses it. An on/off one (toggle: true) is a check box whose checked state follows "on",
// so readers say the state and its change. Hovered or focused, it shows its tooltip, else its name.
Item {
    id: control
    property string icon: ""
    property alias iconName: control.icon
    property color iconColor: Theme.text
    property real iconSize: 24
    property string tooltip: ""
    property bool backdrop: false
    property string accessibleName: ""
    // An on/off button (shuffle, favourite) tells screen readers its state.
    property bool toggle: false
    property bool on: false
    readonly property bool down: mouse.pressed
    readonly property bool hovered: mouse.containsMouse
    signal clicked()
    signal pressAndHold()

    implicitWidth: 44
    implicitHeight: 44
    opacity: enabled ? 1 : 0.4
    activeFocusOnTab: visible && enabled

    Accessible.role: toggle ? Accessible.CheckBox : Accessible.Button
    Accessible.name: accessibleName !== "" ? accessibleName
                     : tooltip !== "" ? tooltip : IconMeaning.meaning(icon)
    // The tip: the tooltip given, else the accessible name (the icon alone says little).
    readonly property string tipText: tooltip !== "" ? tooltip : Accessible.name
    Accessible.focusable: true
    Accessible.checkable: toggle
    Accessible.checked: on
    Accessible.onPressAction: if (control.enabled) control.clicked()
    Accessible.onToggleAction: if (control.enabled) control.clicked()
    Keys.onSpacePressed: (event) => { if (!event.isAutoRepeat) control.clicked() }
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    // Made while hovered or focused only, with a label that shows the text as it is (the shared
    // attached tool tip would guess rich text from it).
    Loader {
        objectName: "tipLoader"
        active: control.tipText !== "" && (control.hovered || control.activeFocus) && control.visible
        sourceComponent: PlainToolTip {}
        onLoaded: {
            var tip = item as PlainToolTip
            tip.parent = control
            tip.delay = control.activeFocus ? 0 : 600
            tip.text = Qt.binding(function() { return control.tipText })
            tip.open()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: control.down ? Theme.white16
                            : control.backdrop ? Theme.black50
                                               : control.hovered ? Theme.white08 : "transparent"
    }
    FocusRing {
        anchors.margins: 0
        radius: width / 2
    }
    MaterialIcon {
        anchors.centerIn: parent
        name: control.icon
        size: control.iconSize
        color: control.iconColor
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: control.enabled
        onClicked: control.clicked()
        onPressAndHold: control.pressAndHold()
    }
}
