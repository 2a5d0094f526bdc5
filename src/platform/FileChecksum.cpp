// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileChecksum.h"

#include <QCoroFuture>
#include <QCryptographicHash>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

#include <fcntl.h>
#include <unistd.h>

QByteArray FileChecksum::md5HexNow(const QString& path, qint64 maxBytes) {
    // O_NOFOLLOW: a link put at the name is not a file this program wrote.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray buf(chunkSize, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 n = file.read(buf.data(), chunkSize);
        if (n < 0)
            return {};
        if (n == 0)
            break;
        total += n;
        if (maxBytes >= 0 && total > maxBytes)
            return {};
        hash.addData(QByteArrayView(buf.constData(), n));
    }
    return hash.result().toHex();
}

QCoro::Task<QByteArray> FileChecksum::md5Hex(QString path, qint64 maxBytes) {
    // A named future and result: this compiler mishandles temporaries inside `co_return co_await`.
    const QFuture<QByteArray> hashing =
        QtConcurrent::run([path, maxBytes] { return md5HexNow(path, maxBytes); });
    const QByteArray hex = co_await hashing;
    co_return hex;
}
