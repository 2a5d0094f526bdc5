// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's QML modules are static plugins: an executable that loads the program's QML
// includes this once (and links brelta_qml_modules).

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(BreltaCorePlugin)
Q_IMPORT_QML_PLUGIN(BreltaUiPlugin)
Q_IMPORT_QML_PLUGIN(BreltaPlaybackPlugin)
Q_IMPORT_QML_PLUGIN(BreltaSettingsPlugin)
Q_IMPORT_QML_PLUGIN(BreltaBrowsePlugin)
Q_IMPORT_QML_PLUGIN(BreltaCollectionPlugin)
Q_IMPORT_QML_PLUGIN(BreltaPlugin)
