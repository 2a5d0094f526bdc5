// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Whole-file writes that leave either the old or the new complete file after a crash or power
// cut: the bytes go to a temporary file in the same folder, which is then renamed over the name.
class AtomicFile {
public:
    // Creates missing parent folders. Returns false (and leaves the old file) on any failure;
    // errorOut receives the reason when given.
    static bool write(const QString& path, const QByteArray& bytes, QString* errorOut = nullptr);

    // Moves a stored file that cannot be read out of the way, to "<path>.unreadable-<seconds>" (a
    // name not taken yet), so the next write does not replace what the user may still want back.
    // Returns the name it now has, or an empty text when it could not be moved.
    static QString keepAside(const QString& path);
};
