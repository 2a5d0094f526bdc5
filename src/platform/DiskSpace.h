// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

// Tells the program when a write failed because the disk is full, so the user hears it (once,
// not once per store) instead of every store failing quietly.
class DiskSpace : public QObject {
    Q_OBJECT
public:
    // Lives on the application's main thread whichever thread asks first.
    static DiskSpace* instance();

    // Whether the file system holding path (or its nearest existing folder) has fewer than
    // bytes free, with some room for the file system's own blocks.
    static bool isShort(const QString& path, qint64 bytes);

    // The bytes free for the program on the file system holding path (or its nearest existing
    // folder); -1 when that cannot be told. Asks the file system itself where Qt finds no mount
    // for the path (a chroot or container whose mount table names other paths).
    static qint64 freeBytes(const QString& path);

    // For a write of bytes to path that failed: true when the disk is short, and then full() is
    // announced on the main thread. Safe from any thread.
    static bool reportFailedWrite(const QString& path, qint64 bytes);
    // Announces full() on the main thread for a write refused beforehand. Safe from any thread.
    static void reportFull(const QString& path);

    // The next failure is announced even within the gap below.
    static void resetForTest() { instance()->m_lastAnnounced.invalidate(); }

    // The least time between two full() announcements.
    static constexpr qint64 repeatGapMs = 5000;

signals:
    // A write failed for lack of space on the disk holding path.
    void full(const QString& path);

private:
    DiskSpace() = default;
    void announce(const QString& path);
    QElapsedTimer m_lastAnnounced;
};
