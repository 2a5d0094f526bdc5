// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DiskSpace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QThread>

#include <sys/statvfs.h>

namespace {
// Room the file system keeps for its own blocks and the folder entry beside the data.
constexpr qint64 kSlackBytes = 64 * 1024;

// Climbs towards the root until a folder exists, because a file system can only be queried through
// something already there. With only /a present, /a/b/c.txt tries /a/b and then settles on /a.
QString nearestExistingFolder(const QString& path) {
    QFileInfo info(path);
    QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        // The root is its own parent; without this check the climb could loop forever.
        if (parent == folder)
            break;
        folder = parent;
    }
    return folder;
}
} // namespace

DiskSpace* DiskSpace::instance() {
    static DiskSpace* const one = [] {
        auto* d = new DiskSpace;
        // The first caller may be a worker. The move works here because the object still belongs
        // to the thread that has just created it.
        if (auto* app = QCoreApplication::instance(); app && d->thread() != app->thread())
            d->moveToThread(app->thread());
        return d;
    }();
    return one;
}

qint64 DiskSpace::freeBytes(const QString& path) {
    if (path.isEmpty())
        return -1;
    const QString folder = nearestExistingFolder(path);
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.isReady())
        return storage.bytesAvailable();
    struct statvfs fs {};
    if (folder.isEmpty() || statvfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return -1;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
}

bool DiskSpace::isShort(const QString& path, qint64 bytes) {
    const qint64 free = freeBytes(path);
    // Unknown free space counts as enough, so a failure is not blamed on the disk without
    // evidence.
    if (free < 0)
        return false;
    // A negative size counts as 0, which still requires the slack of 65536 bytes.
    return free < std::max<qint64>(bytes, 0) + kSlackBytes;
}

bool DiskSpace::reportFailedWrite(const QString& path, qint64 bytes) {
    if (!isShort(path, bytes))
        return false;
    reportFull(path);
    return true;
}

void DiskSpace::reportFull(const QString& path) {
    DiskSpace* d = instance();
    // Queued even when called on the main thread, so receivers of full() run from the event loop
    // and not inside the failing write.
    QMetaObject::invokeMethod(
        d, [d, path] { d->announce(path); }, Qt::QueuedConnection);
}

void DiskSpace::announce(const QString& path) {
    // A suppressed call does not restart the gap: failures at 0, 3 and 6 seconds announce the
    // first and the third.
    if (m_lastAnnounced.isValid() && m_lastAnnounced.elapsed() < repeatGapMs)
        return;
    m_lastAnnounced.start();
    emit full(path);
}
