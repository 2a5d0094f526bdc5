// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import BreltaCore
import Brelta.Ui

// One category as a card, in two looks:
// - in a grid (the tabs and category pages): its artwork with the name over a dark gradient. A
//   tap opens the category page in the current tab; a long press pins it to Home or unpins it. A
//   pinned category glows and carries a badge.
//     CategoryCard { category: c; isAudio: a; lookupArtwork: l }
// - compact (a pinned category on Home): artwork looked up by key, then the name and "Audio" or
//   "Video". The owner gives the tap and long-press actions.
//     CategoryCard { compact: true; categoryKey: k; categoryName: n; isAudio: a; inGrid: false
//                    onTapped: ...; onHeld: (at) => ... }
Item {
    id: card

    property var category: ({})
    property bool isAudio: true
    // Look the artwork up by key (the first item's picture) instead of the category's own.
    // The compact look always does.
    property bool lookupArtwork: false
    property bool compact: false
    // Compact only: while editing, taps and long presses do nothing.
    property bool isEditMode: false
    // Compact only: outside a grid the card is a fixed 160 wide with 15 to its right, for a
    // horizontal row.
    property bool inGrid: true

    property string categoryKey: category && category.key !== undefined ? String(category.key) : ""
    property string categoryName: category && category.name !== undefined ? String(category.name) : ""

    // Found by the look-up; "" until then. When it found nothing better than the default artwork
    // (e.g. no connection and nothing stored), the card's own picture.
    readonly property string lookedUpUrl: !artwork.answered ? ""
                                          : artwork.url !== "" && artwork.url !== Platform.imageUrl(null) ? artwork.url
                                                                                                          : Platform.imageUrl(category)
    readonly property string artworkUrl: compact ? artwork.url
                                                 : lookupArtwork && lookedUpUrl !== "" ? lookedUpUrl
                                                                                       : Platform.imageUrl(category)
    readonly property bool loading: artwork.loading
    readonly property bool pinned: categoryKey !== "" && PlaylistManager.pinnedKeys[categoryKey] === true

    // The grid look: after it opened the category page.
    signal opened()
    // The compact look: tapped or held (at: a point of the window or "pointer").
    signal tapped()
    signal held(var at)

    implicitWidth: compact ? (inGrid ? 160 : 175) : 0
    implicitHeight: compact ? 190 : 0

    CategoryArtwork {
        id: artwork
        enabled: card.compact || card.lookupArtwork
        categoryKey: card.categoryKey
    }

    function open() {
        AppNavigation.pushInTab(card, BrowseNavigation.categoryPage,
                                { categoryKey: categoryKey, name: categoryName, isAudio: isAudio })
        opened()
    }

    function togglePin() {
        const key = categoryKey
        if (key === "")
            return
        if (PlaylistManager.isCategoryFavorite(key)) {
            PlaylistManager.removeFavoriteCategory(key).then(function() {
                if (UiHelpers.isAlive(card) && card.visible)
                    UiHelpers.showCustomSnackBar(qsTr("✓ Categoría removida de Inicio"))
            })
        } else {
            PlaylistManager.addFavoriteCategory(key, categoryName, isAudio).then(function() {
                if (UiHelpers.isAlive(card) && card.visible)
                    UiHelpers.showCustomSnackBar(qsTr("✓ Categoría agregada a Inicio"))
            })
        }
    }

    // Both looks are built; the one not shown is hidden from the pointer, the keyboard and screen
    // readers, and loads no picture.
    Item {
        anchors.fill: parent
        visible: !card.compact
        SoftGlow {
            anchors.fill: frame
            visible: card.pinned
            glow: 8
            spread: 0.15
            cornerRadius: frame.radius
            color: Theme.withAlpha(Theme.warning, 0.45)
        }

        Rectangle {
            id: frame
            anchors.fill: parent
            radius: Theme.radiusCard
            color: Theme.panel
            border.width: card.pinned ? 1.5 : 0
            border.color: Theme.warning
            scale: tap.pressed ? 0.97 : 1
            Behavior on scale { NumberAnimation { duration: 120 } }

            SmartImage {
                anchors.fill: parent
                address: card.compact ? "" : card.artworkUrl
                fit: "cover"
                borderRadius: frame.radius
            }

            // Darker towards the bottom so the name stays legible on any picture.
            Rectangle {
                anchors.fill: parent
                radius: frame.radius
                gradient: Gradient {
                    GradientStop { position: 0.35; color: "transparent" }
                    GradientStop { position: 1.0; color: Theme.black85 }
                }
            }

            Text {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.spaceM
                text: card.categoryName
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontItem
                font.bold: true
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                style: Text.Raised
                styleColor: Theme.black40
            }

            Rectangle {
                objectName: "pinBadge"
                visible: card.pinned
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: Theme.spaceS
                width: 30
                height: 30
                radius: 15
                color: Theme.warning
                MaterialIcon {
                    anchors.centerIn: parent
                    name: "folder_special"
                    size: 18
                    color: Theme.picture
                }
            }
        }

        TapArea {
            id: tap
            objectName: "categoryCardTap"
            name: card.categoryName
            description: card.pinned ? qsTr("Fijada en Inicio") : ""
            enabled: !card.compact
            Accessible.ignored: card.compact
            pressAndHoldInterval: 500
            onTapped: card.open()
            onHeld: card.togglePin()
        }
    }

    Item {
        anchors.fill: parent
        visible: card.compact
        Item {
            id: body
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: card.inGrid ? card.width : 160

            Rectangle {
                id: picture
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: labels.top
                anchors.bottomMargin: Theme.spaceS
                radius: Theme.radiusCard
                color: Theme.panel

                SmartImage {
                    anchors.fill: parent
                    visible: !card.loading
                    address: card.compact ? card.artworkUrl : ""
                    fit: "cover"
                    borderRadius: picture.radius
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    visible: card.loading
                    running: card.compact && card.loading
                    Material.accent: Theme.accent
                }
                Rectangle {
                    anchors.fill: parent
                    radius: picture.radius
                    gradient: Gradient {
                        GradientStop { position: 0.5; color: "transparent" }
                        GradientStop { position: 1.0; color: Theme.black60 }
                    }
                }
                Rectangle {
                    objectName: "compactPinBadge"
                    visible: card.pinned
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: Theme.spaceS
                    width: 28
                    height: 28
                    radius: Theme.radiusCard
                    color: Theme.black55
                    MaterialIcon {
                        anchors.centerIn: parent
                        name: "folder_special"
                        size: 17
                        color: Theme.accent
                    }
                }
            }

            Column {
                id: labels
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: Theme.spaceXxs
                Text {
                    width: parent.width
                    text: card.categoryName
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    text: card.isAudio ? qsTr("Audio") : qsTr("Video")
                    textFormat: Text.PlainText
                    color: Theme.secondaryText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
            }

            TapArea {
                objectName: "compactCategoryCardTap"
                enabled: card.compact && !card.isEditMode
                Accessible.ignored: !card.compact
                name: card.categoryName
                description: card.isAudio ? qsTr("Audio") : qsTr("Video")
                onTapped: card.tapped()
                onHeld: (at) => card.held(at)
            }
        }
    }
}
