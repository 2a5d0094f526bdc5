import QtQuick
import QtQuick.Controls
import BreltaCore
import Brelta.Ui

// One category of a grid: its artwork with the name over a dark gradient. A tap opens the
// category page in the current tab; a long press pins it to Home or unpins it. A pinned category
// glows and carries a badge.
Item {
    id: card

    property var category: ({})
    property bool isAudio: true
    // Look the artwork up by key (the first item's picture) instead of the category's own.
    property bool lookupArtwork: false

    // Found by the look-up; "" until then. When it found nothing better than the default artwork
    // (e.g. no connection and nothing stored), the card's own picture.
    readonly property string lookedUpUrl: !artwork.answered ? ""
                                          : artwork.url !== "" && artwork.url !== Platform.imageUrl(null) ? artwork.url
                                                                                                          : Platform.imageUrl(category)
    readonly property string categoryKey: category && category.key !== undefined ? String(category.key) : ""
    readonly property string categoryName: category && category.name !== undefined ? String(category.name) : ""
    readonly property string artworkUrl: lookupArtwork && lookedUpUrl !== "" ? lookedUpUrl
                                                                            : Platform.imageUrl(category)
    readonly property bool pinned: categoryKey !== "" && PlaylistManager.pinnedKeys[categoryKey] === true

    signal opened()

    CategoryArtwork {
        id: artwork
        enabled: card.lookupArtwork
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
            address: card.artworkUrl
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
        pressAndHoldInterval: 500
        onTapped: card.open()
        onHeld: card.togglePin()
    }
}
