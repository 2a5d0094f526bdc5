// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import BreltaCore

// The Audio tab: the catalogue's audio section.
CategoryListPage {
    objectName: "audioCategoryListScreen"
    title: qsTr("Audio")
    isAudio: true
    rootKey: Platform.audioRootKey
    fallbackKeys: Platform.audioFallbackKeys
    rootCountPrefix: "Audio tiene "
    rootErrorPrefix: "Error obteniendo categoría Audio: "
    fallbackErrorPrefix: "Error cargando audio categories: "
    totalPrefix: "Total categorías de audio encontradas: "
}
