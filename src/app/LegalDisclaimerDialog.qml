// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brelta.Ui

// The first-start disclaimer. A tap outside does not close it. Built only when it is to be shown.
Popup {
    id: legal
    signal acceptRequested()
    signal quitRequested()
    signal termsRequested()
    // The body exists only while the dialog is shown (most starts never show it).
    readonly property LegalDisclaimerPanel _panel: _body.item as LegalDisclaimerPanel
    readonly property Item acceptButton: _panel ? _panel.acceptButton : null
    readonly property Item quitButton: _panel ? _panel.quitButton : null
    readonly property Item termsButton: _panel ? _panel.termsButton : null

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    width: Math.min(480, (parent ? parent.width : 528) - 48)
    height: Math.min(_panel ? _panel.implicitHeight : 0, (parent ? parent.height : 600) - 48)
    background: Item {}
    Overlay.modal: Rectangle { color: Theme.black60 }
    // Enter or Space accepts: the accept button has the focus from the start (the loader passes
    // it on), so that screen readers read the heading and the body with it.
    onAboutToShow: UiHelpers.popupOpening(legal, null)
    onOpened: if (acceptButton && !acceptButton.activeFocus) acceptButton.forceActiveFocus(Qt.PopupFocusReason)
    onClosed: UiHelpers.popupClosed(legal)

    contentItem: _body
    readonly property Loader _body: Loader {
        focus: true
        active: legal.visible
        sourceComponent: glassBody
    }
    Connections {
        target: legal._panel
        function onAcceptRequested() { legal.acceptRequested() }
        function onQuitRequested() { legal.quitRequested() }
        function onTermsRequested() { legal.termsRequested() }
    }

    // A component cannot read the dialog's ids: the panel is sized by the loader and answers
    // through its own signals.
    Component {
        id: glassBody
        LegalDisclaimerPanel {
            id: glass
            acceptButton: acceptDialogButton
            quitButton: quitDialogButton
            termsButton: termsDialogButton
            blur: 40
            tintOpacity: 0.95
            borderRadius: Theme.radiusXxl
            padding: Theme.spaceXxl
            // Announced by its heading; on the panel, as a popup is no item.
            Accessible.role: Accessible.Dialog
            Accessible.name: headingText.text
            Accessible.description: introText.text + " " + bullets.model.join(". ") + ". " + termsText.text
            implicitHeight: heading.implicitHeight + scroller.contentHeight + buttons.implicitHeight + 2 * 16 + 48

            Item {
                width: glass.width - 48
                height: glass.height - 48

                Row {
                    id: heading
                    width: parent.width
                    spacing: Theme.gapMedium
                    MaterialIcon { name: "warning"; size: 28; color: Theme.warning }
                    Text {
                        id: headingText
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Aviso")
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge
                        font.bold: true
                    }
                }

                Flickable {
                    id: scroller
                    anchors.top: heading.bottom
                    anchors.topMargin: Theme.spaceL
                    anchors.bottom: buttons.top
                    anchors.bottomMargin: Theme.spaceL
                    width: parent.width
                    contentWidth: width
                    contentHeight: bodyColumn.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollIndicator.vertical: ScrollIndicator {}

                    Column {
                        id: bodyColumn
                        width: scroller.width
                        spacing: Theme.spaceM
                        Text {
                            id: introText
                            textFormat: Text.PlainText
                            width: parent.width
                            wrapMode: Text.WordWrap
                            color: Theme.softText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontItem
                            lineHeight: 1.15
                            text: qsTr("Brelta es una aplicación NO OFICIAL que accede al contenido del sitio web jw.org "
                                       + "a través de sus APIs públicas. Al continuar, aceptas lo siguiente:")
                        }
                        Repeater {
                            id: bullets
                            model: [qsTr("Que Brelta no está afiliada a Watchtower"),
                                    qsTr("Que usarás la app solo para fines personales"),
                                    qsTr("Que comprendes los riesgos de interrupción")]
                            delegate: Bullet { required property string modelData; width: parent ? parent.width : 0; text: modelData }
                        }
                        Row {
                            width: parent.width
                            Text {
                                text: "• "
                                textFormat: Text.PlainText
                                color: Theme.accent
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontItem
                                font.bold: true
                            }
                            Column {
                                Text {
                                    id: termsText
                                    text: qsTr("Nuestros Términos y Política de Privacidad")
                                    textFormat: Text.PlainText
                                    color: Theme.text
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontItem
                                }
                                DialogButton {
                                    id: termsDialogButton
                                    text: qsTr("Ver términos")
                                    textColor: Theme.accent
                                    implicitHeight: 32
                                    leftPadding: 0
                                    onClicked: glass.termsRequested()
                                }
                            }
                        }
                    }
                }

                Row {
                    id: buttons
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    spacing: Theme.spaceS
                    DialogButton {
                        id: quitDialogButton
                        text: qsTr("Salir")
                        onClicked: glass.quitRequested()
                    }
                    DialogButton {
                        id: acceptDialogButton
                        text: qsTr("Aceptar y continuar")
                        filled: true
                        focus: true
                        onClicked: glass.acceptRequested()
                    }
                }
            }
        }
    }

    component Bullet: Row {
        property alias text: bulletText.text
        Text {
            id: dot
            text: "• "
            textFormat: Text.PlainText
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontItem
            font.bold: true
        }
        Text {
            id: bulletText
            textFormat: Text.PlainText
            width: parent.width - dot.width
            wrapMode: Text.WordWrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontItem
        }
    }
}
