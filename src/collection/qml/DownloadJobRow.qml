// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import BreltaCore
import Brelta.Ui

// One job of the download queue: its title, a progress bar, what it is doing (bytes, speed and
// time left, or its state and why), and the buttons for what can be done with it now. Its list
// is OfflineManager.queue; the buttons act on that queue by the job's item id.
FocusScope {
    id: row
    required property string itemId
    required property string title
    // The job's "state" role (it replaces Item's own state, which this row does not use).
    required property string state
    readonly property string jobState: state
    required property string waitReason
    required property double received
    required property double total
    required property double speed
    required property int secondsLeft
    required property string reason
    required property double progress

    readonly property bool canPause: jobState === "downloading" || jobState === "queued" || jobState === "waiting"
    readonly property bool canResume: jobState === "paused"
    readonly property bool canRetry: jobState === "failed"
    readonly property bool canCancel: jobState !== "done"
    readonly property string statusText: _statusText()

    // A stored job's item is listed with the stored downloads below the queue, once.
    visible: jobState !== "done"
    // The gap below the row is its own, so hidden rows leave none (the list has no spacing).
    height: visible ? 84 + Theme.spaceS : 0
    activeFocusOnTab: false
    Accessible.role: Accessible.ListItem
    Accessible.name: title
    Accessible.description: statusText

    // Formats sizes in the interface language (an empty list's sizeText).
    readonly property StoredDownloads _sizes: StoredDownloads {}

    function _bytes(n: double): string {
        return row._sizes.sizeText(n)
    }

    function _timeLeft(s: int): string {
        if (s < 0)
            return ""
        if (s < 60)
            return qsTr("%1 s").arg(s)
        if (s < 3600)
            return qsTr("%1 min").arg(Math.ceil(s / 60))
        return qsTr("%1 h %2 min").arg(Math.floor(s / 3600)).arg(Math.floor((s % 3600) / 60))
    }

    function _downloadingText(): string {
        const amount = row.total > 0 ? qsTr("%1 de %2").arg(_bytes(row.received)).arg(_bytes(row.total))
                                     : _bytes(row.received)
        const speed = row.speed > 0 ? " · " + qsTr("%1/s").arg(_bytes(row.speed)) : ""
        const left = row.secondsLeft >= 0 ? " · " + qsTr("quedan %1").arg(_timeLeft(row.secondsLeft)) : ""
        return amount + speed + left
    }

    function _statusText(): string {
        switch (row.jobState) {
        case "downloading":
            return _downloadingText()
        case "queued":
            return qsTr("En cola")
        case "paused":
            return qsTr("En pausa")
        case "waiting":
            return row.reason !== "" ? row.reason : qsTr("Esperando")
        case "verifying":
            return qsTr("Verificando")
        case "done":
            return qsTr("Completada")
        case "failed":
            return row.reason !== "" ? qsTr("Error: %1").arg(row.reason) : qsTr("Error")
        }
        return ""
    }

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.bottomMargin: Theme.spaceS
        radius: Theme.radiusCard
        color: Theme.white05
        border.width: 0.5
        border.color: row.jobState === "failed" ? Theme.error : Theme.white12
    }

    Column {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spaceM
        anchors.right: buttons.left
        anchors.rightMargin: Theme.spaceS
        anchors.verticalCenter: card.verticalCenter
        spacing: 4
        Label {
            objectName: "jobTitle"
            width: parent.width
            text: row.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontItem
            Accessible.ignored: true
        }
        ProgressBar {
            objectName: "jobProgress"
            width: parent.width
            from: 0
            to: 1
            value: row.progress
            indeterminate: row.jobState === "verifying"
            Material.accent: row.jobState === "failed" ? Theme.error : Theme.accent
            Accessible.name: qsTr("Progreso de %1").arg(row.title)
        }
        Label {
            objectName: "jobStatus"
            width: parent.width
            text: row.statusText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: row.jobState === "failed" ? Theme.error : Theme.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceS
        anchors.verticalCenter: card.verticalCenter
        spacing: Theme.spaceXs
        SquareIconButton {
            objectName: "pauseJob"
            visible: row.canPause
            iconName: "pause"
            text: qsTr("Pausar")
            onClicked: OfflineManager.queue.pause(row.itemId)
        }
        SquareIconButton {
            objectName: "resumeJob"
            visible: row.canResume
            iconName: "play_arrow"
            text: qsTr("Reanudar")
            onClicked: OfflineManager.queue.resume(row.itemId)
        }
        SquareIconButton {
            objectName: "retryJob"
            visible: row.canRetry
            iconName: "refresh"
            text: qsTr("Reintentar")
            onClicked: OfflineManager.queue.retry(row.itemId)
        }
        SquareIconButton {
            objectName: "cancelJob"
            visible: row.canCancel
            iconName: "close"
            text: qsTr("Cancelar descarga")
            onClicked: OfflineManager.queue.cancel(row.itemId)
        }
    }
}
