// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui

// The recommendation header: the first video's artwork 500 high, fading into the page, with the
// "RECOMENDADO" badge, the title and a frosted play button. A tap anywhere opens the video.
Item {
    id: hero
    property var item: ({})
    property string lang: "S"
    signal open()

    height: 500

    SmartImage {
        anchors.fill: parent
        address: Platform.imageUrl(hero.item)
        fit: "cover"
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.withAlpha(Theme.background, 0.15) }
            GradientStop { position: 0.55; color: Theme.withAlpha(Theme.background, 0.25) }
            GradientStop { position: 1.0; color: Theme.background }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: hero.open()
    }
    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spaceXl
        spacing: Theme.spaceM
        Rectangle {
            width: badge.implicitWidth + 16
            height: 24
            radius: 6
            color: Theme.accent
            Label {
                id: badge
                anchors.centerIn: parent
                text: qsTr("RECOMENDADO")
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTiny
                font.bold: true
                font.letterSpacing: 1
            }
        }
        Label {
            width: parent.width
            text: UiHelpers.safeString(hero.item ? hero.item.title : "")
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontDisplay
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        AbstractButton {
            id: heroPlayButton
            Accessible.onPressAction: clicked()
            objectName: "heroPlayButton"
            width: playRow.implicitWidth + 40
            height: 46
            text: AppTranslations.textIn("HomeHero", QT_TR_NOOP("Reproducir"), hero.lang)
            Accessible.name: text
            Keys.onReturnPressed: hero.open()
            Keys.onEnterPressed: hero.open()
            FocusRing { radius: 23 }
            onClicked: hero.open()
            // Built at once, not deferred as the style's own is, since it holds ids.
            contentItem: _body
            readonly property Item _body: Item {
                Row {
                    id: playRow
                    anchors.centerIn: parent
                    spacing: Theme.gapSmall
                    MaterialIcon { name: "play_arrow"; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                    Label {
                        text: AppTranslations.textIn("HomeHero", QT_TR_NOOP("Reproducir"), hero.lang)
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLabel
                        font.bold: true
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
            background: Rectangle {
                radius: 23
                color: heroPlayButton.down ? Theme.white35 : Theme.white22
                border.width: 0.5
                border.color: Theme.white40
            }
        }
    }
}
