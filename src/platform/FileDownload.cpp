// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileDownload.h"

#include "platform/DiskSpace.h"
#include "platform/HttpClient.h"
#include "platform/PathClaim.h"

#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPromise>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <memory>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

struct Sink {
    Sink(const QString& target, qint64 cap)
        : path(target), part(FileDownload::partPath(target)), maxBytes(cap) {}
    ~Sink() { discard(); }
    const QString path;
    const QString part;
    const qint64 maxBytes;
    QFile file;
    bool opened = false;
    bool committed = false;
    bool failed = false;
    bool noSpace = false;
    bool overCap = false;
    QString error;
    qint64 received = 0;
    qint64 refused = 0; // bytes of an error page, read and dropped
    QByteArray chunk;   // reused for every read, so a transfer allocates once

    // A body that cannot fit, on the disk or under the cap, is refused before the first byte is
    // written.
    bool ensureOpen(qint64 announcedBytes = -1) {
        if (opened)
            return true;
        if (failed)
            return false;
        if (announcedBytes > maxBytes) {
            failOverCap();
            return false;
        }
        if (announcedBytes > 0 && DiskSpace::isShort(path, announcedBytes)) {
            failWithoutSpace();
            return false;
        }
        const QString dir = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(dir)) {
            failed = true;
            error = QStringLiteral("cannot create folder %1").arg(dir);
            return false;
        }
        // Whatever stands at the part file's name (a link, an earlier attempt's leftover) goes,
        // and the file is made anew: O_EXCL with O_NOFOLLOW fails rather than follow a link that
        // appeared meanwhile.
        const QByteArray name = QFile::encodeName(part);
        if (::unlink(name.constData()) != 0 && errno != ENOENT) {
            failed = true;
            error = QStringLiteral("cannot replace %1: %2").arg(part, systemError());
            return false;
        }
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            failed = true;
            error = QStringLiteral("cannot create %1: %2").arg(part, systemError());
            noteFailedWrite(0);
            return false;
        }
        // Unbuffered: the chunks are already large, a second copy into the file's buffer buys nothing.
        if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            ::unlink(name.constData());
            failed = true;
            error = file.errorString();
            return false;
        }
        opened = true;
        return true;
    }

    // Writes n bytes of buf; false (and failed) when they do not fit under the cap or on the disk.
    bool write(const char* buf, qint64 n) {
        if (n > maxBytes - received) {
            failOverCap();
            return false;
        }
        if (file.write(buf, n) != n) {
            failed = true;
            error = file.errorString();
            noteFailedWrite(n);
            return false;
        }
        received += n;
        return true;
    }

    void failOverCap() {
        failed = true;
        overCap = true;
        error = QStringLiteral("body over its cap of %1 bytes").arg(maxBytes);
    }

    void failWithoutSpace() {
        failed = true;
        noSpace = true;
        error = QStringLiteral("not enough disk space for %1").arg(path);
        DiskSpace::reportFull(path);
    }

    // After a failed write or commit of the last `pending` bytes: was the disk full?
    void noteFailedWrite(qint64 pending) {
        if (DiskSpace::reportFailedWrite(path, pending))
            noSpace = true;
    }

    // The part file, closed and removed: nothing of an unfinished download stays on disk.
    void discard() {
        if (!opened || committed)
            return;
        file.close();
        ::unlink(QFile::encodeName(part).constData());
        opened = false;
    }

    // Syncs the part file to disk and renames it over the final name (a link there is replaced,
    // not followed). Runs on a worker thread: a sync can wait for other writes on the same disk.
    bool commit() {
        if (!file.flush() || ::fsync(file.handle()) != 0) {
            error = file.error() != QFileDevice::NoError ? file.errorString() : systemError();
            return false;
        }
        file.close();
        if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
            error = QStringLiteral("cannot rename %1: %2").arg(part, systemError());
            return false;
        }
        committed = true;
        // The rename itself lasts once the folder is synced too.
        const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return true;
    }
};

int statusOf(QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}
} // namespace

QCoro::Task<FileDownloadResult> FileDownload::toFile(QNetworkRequest request, QString path, int timeoutMs,
                                                     qint64 maxBytes, Progress progress) {
    FileDownloadResult out;
    const PathClaim claimed(path);
    if (!claimed.held) {
        out.error = QStringLiteral("%1 is being downloaded already").arg(path);
        co_return out;
    }
    auto sink = std::make_shared<Sink>(path, maxBytes);
    QPointer<QNetworkReply> reply = HttpClient::manager().get(request);
    reply->setReadBufferSize(2 * bufferSize);

    // Stops the transfer: over its cap (the part file goes at once), or for another failure.
    const auto stop = [sink](QNetworkReply* r) {
        if (!sink->overCap) {
            r->abort();
            return;
        }
        sink->discard();
        ReplyCap::stop(r, sink->maxBytes);
    };
    const auto checkLength = [sink, r = reply.data(), stop] {
        if (!sink->failed && statusOf(r) == 200 && ReplyCap::announcesMore(r, sink->maxBytes)) {
            sink->failOverCap();
            stop(r);
        }
    };
    const auto takeBody = [sink, r = reply.data(), progress, stop] {
        if (sink->failed)
            return;
        if (statusOf(r) != 200) {
            // An error page: not kept, and not read without end either.
            sink->refused += r->readAll().size();
            if (sink->refused > sink->maxBytes) {
                sink->failOverCap();
                stop(r);
            }
            return;
        }
        const QVariant announced = r->header(QNetworkRequest::ContentLengthHeader);
        if (!sink->ensureOpen(announced.isValid() ? announced.toLongLong() : -1)) {
            stop(r);
            return;
        }
        if (sink->chunk.size() != FileDownload::bufferSize)
            sink->chunk.resize(FileDownload::bufferSize);
        char* const buf = sink->chunk.data();
        qint64 n;
        while ((n = r->read(buf, FileDownload::bufferSize)) > 0) {
            if (!sink->write(buf, n)) {
                stop(r);
                return;
            }
        }
        if (progress)
            progress(sink->received, announced.isValid() ? announced.toLongLong() : -1);
    };
    const QMetaObject::Connection onHeaders =
        QObject::connect(reply.data(), &QNetworkReply::metaDataChanged, reply.data(), checkLength);
    const QMetaObject::Connection onBody =
        QObject::connect(reply.data(), &QNetworkReply::readyRead, reply.data(), takeBody);

    ReplyDeadline deadline(reply.data(), timeoutMs);
    if (!reply->isFinished())
        co_await reply.data();
    deadline.stop();

    // Every way out but a commit removes the part file.
    const auto fail = [&](FileDownloadResult result) {
        sink->discard();
        return result;
    };
    if (!reply) {
        out.error = QStringLiteral("request destroyed");
        co_return fail(out);
    }
    // Only this function's own connections: the access manager keeps some of its own on the reply.
    QObject::disconnect(onHeaders);
    QObject::disconnect(onBody);
    reply->deleteLater();
    out.status = statusOf(reply);
    out.bytes = sink->received;
    if (sink->overCap) {
        out.status = 0;
        out.overCap = true;
        out.error = sink->error;
        co_return fail(out);
    }
    if (deadline.expired()) {
        out.timedOut = true;
        out.status = 0;
        out.error = QStringLiteral("TimeoutException after %1 ms").arg(timeoutMs);
        co_return fail(out);
    }
    if (sink->failed) {
        out.error = sink->error;
        out.noSpace = sink->noSpace;
        co_return fail(out);
    }
    if (reply->error() != QNetworkReply::NoError && out.status == 0) {
        out.error = reply->errorString();
        co_return fail(out);
    }
    if (out.status != 200)
        co_return fail(out);
    if (reply->error() != QNetworkReply::NoError) {
        out.error = reply->errorString(); // dropped after the status line
        co_return fail(out);
    }
    // Whatever is still buffered (the last readyRead may not have been handled yet).
    if (!sink->ensureOpen()) {
        out.error = sink->error;
        out.noSpace = sink->noSpace;
        co_return fail(out);
    }
    const QByteArray rest = reply->readAll();
    if (!rest.isEmpty()) {
        if (!sink->write(rest.constData(), rest.size())) {
            if (sink->overCap) {
                ReplyCap::warn(reply->url(), maxBytes);
                out.overCap = true;
                out.status = 0;
            }
            out.error = sink->error;
            out.noSpace = sink->noSpace;
            co_return fail(out);
        }
        out.bytes = sink->received;
    }
    const QVariant len = reply->header(QNetworkRequest::ContentLengthHeader);
    if (len.isValid() && len.toLongLong() != sink->received) {
        out.error =
            QStringLiteral("body ended after %1 of %2 bytes").arg(sink->received).arg(len.toLongLong());
        co_return fail(out);
    }
    // The commit waits on a worker thread; the interface thread only awaits it.
    auto promise = std::make_shared<QPromise<bool>>();
    QFuture<bool> committed = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, sink] {
        promise->addResult(sink->commit());
        promise->finish();
    });
    if (!co_await committed) {
        out.error = sink->error;
        sink->noteFailedWrite(0);
        out.noSpace = sink->noSpace;
        co_return fail(out);
    }
    out.ok = true;
    co_return out;
}
