// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registers the library types QML needs before any QML loads: QCoro's task type, which the
// services' QML methods answer. The program's own types come with the module "BreltaCore".
void registerBreltaTypes();
