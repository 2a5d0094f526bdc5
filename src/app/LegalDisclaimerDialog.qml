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
    readonly property Item acceptButton: body.item ? body.item.acceptButton : null
    readonly property Item quitButton: body.item ? body.item.quitButton : null
    readonly property Item termsButton: body.item ? body.item.termsButton : null

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    width: Math.min(480, (parent ? parent.width : 528) - 48)
    height: Math.min(body.item ? body.item.implicitHeight : 0, (parent ? parent.height : 600) - 48)
    background: Item {}
    Overlay.modal: Rectangle { color: Theme.black60 }
    // Enter or Space accepts.
    onOpened: if (acceptButton) acceptButton.forceActiveFocus()

    contentItem: Loader {
        id: body
        active: legal.visible
        sourceComponent: glassBody
    }

    Component {
        id: glassBody
        LiquidGlassContainer {
            id: glass
            readonly property alias acceptButton: acceptButton
            readonly property alias quitButton: quitButton
            readonly property alias termsButton: termsButton
            blur: 40
            tintOpacity: 0.95
            borderRadius: 24
            padding: Theme.spaceXxl
            implicitHeight: heading.implicitHeight + scroller.contentHeight + buttons.implicitHeight + 2 * 16 + 48

            Item {
                width: legal.width - 48
                height: legal.height - 48

                Row {
                    id: heading
                    width: parent.width
                    spacing: 10
                    MaterialIcon { name: "warning"; size: 28; color: Theme.warning }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Aviso")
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
                            model: [qsTr("Que Brelta no está afiliada a Watchtower"),
                                    qsTr("Que usarás la app solo para fines personales"),
                                    qsTr("Que comprendes los riesgos de interrupción")]
                            delegate: Bullet { width: bodyColumn.width; text: modelData }
                        }
                        Row {
                            width: parent.width
                            Text {
                                text: "• "
                                color: Theme.accent
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontItem
                                font.bold: true
                            }
                            Column {
                                Text {
                                    text: qsTr("Nuestros Términos y Política de Privacidad")
                                    color: Theme.text
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontItem
                                }
                                DialogButton {
                                    id: termsButton
                                    text: qsTr("Ver términos")
                                    textColor: Theme.accent
                                    implicitHeight: 32
                                    leftPadding: 0
                                    onClicked: legal.termsRequested()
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
                        id: quitButton
                        text: qsTr("Salir")
                        onClicked: legal.quitRequested()
                    }
                    DialogButton {
                        id: acceptButton
                        text: qsTr("Aceptar y continuar")
                        filled: true
                        focus: true
                        onClicked: legal.acceptRequested()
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
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontItem
            font.bold: true
        }
        Text {
            id: bulletText
            width: parent.width - dot.width
            wrapMode: Text.WordWrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontItem
        }
    }
}
