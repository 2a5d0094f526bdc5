// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

// MD5 of a stored file, for checking a download against the catalogue's checksum.
class FileChecksum {
public:
    // Lowercase hex MD5 of the file at path, hashed on a worker thread so the interface keeps
    // drawing; empty when the file cannot be read or is longer than maxBytes (-1: no cap).
    static QCoro::Task<QByteArray> md5Hex(QString path, qint64 maxBytes = -1);

    // The same, on the calling thread: for code already running on a worker.
    static QByteArray md5HexNow(const QString& path, qint64 maxBytes = -1);

    // The size of each read: large enough that the hash, not the calls, sets the pace.
    static constexpr qint64 chunkSize = 1024 * 1024;
};
