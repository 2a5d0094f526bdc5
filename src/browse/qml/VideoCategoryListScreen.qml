// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import BreltaCore

// The Video tab: the catalogue's video section.
CategoryListPage {
    objectName: "videoCategoryListScreen"
    title: qsTr("Videos")
    isAudio: false
    rootKey: Platform.videoRootKey
    fallbackKeys: Platform.videoFallbackKeys
    rootCountPrefix: "VideoOnDemand tiene "
    rootErrorPrefix: "Error obteniendo VideoOnDemand: "
    fallbackErrorPrefix: "Error cargando categorías de video: "
    totalPrefix: "Total de categorías de video encontradas: "
}
