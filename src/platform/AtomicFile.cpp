// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include "platform/DiskSpace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Stores files whole through QSaveFile, and moves ones that cannot be read to a free name beside
// the original. Both methods report failure through their return value. A failed write is also
// handed to DiskSpace, which works out whether a full disk explains it.
bool AtomicFile::write(const QString& path, const QByteArray& bytes, QString* errorOut) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorOut)
            *errorOut = file.errorString();
        DiskSpace::reportFailedWrite(path, bytes.size());
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        if (errorOut)
            *errorOut = file.errorString();
        // A short write leaves partial data in the temporary file; cancelling discards it, so the
        // old file stays in place.
        file.cancelWriting();
        DiskSpace::reportFailedWrite(path, bytes.size());
        return false;
    }
    if (!file.commit()) {
        if (errorOut)
            *errorOut = file.errorString();
        DiskSpace::reportFailedWrite(path, bytes.size());
        return false;
    }
    return true;
}

QString AtomicFile::keepAside(const QString& path) {
    const QString stem =
        path + QStringLiteral(".unreadable-") + QString::number(QDateTime::currentSecsSinceEpoch());
    QString aside = stem;
    // If "a.unreadable-50" is taken, this tries "a.unreadable-50-1", then "-2", until a name is
    // free.
    for (int n = 1; QFile::exists(aside); ++n)
        aside = stem + u'-' + QString::number(n);
    return QFile::rename(path, aside) ? aside : QString();
}
