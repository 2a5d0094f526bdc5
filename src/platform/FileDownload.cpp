/*
 * Streams an HTTP body to disk in chunks, sharing one Sink between the readyRead handler, the
 * awaiting coroutine and the worker that commits. The handler opens the file at the first data of
 * a 200 answer and writes as bytes arrive; on a failure it records the reason and aborts the
 * reply, which wakes the coroutine. The coroutine then sorts out how the transfer ended, writes
 * what is still buffered, checks the length and commits. Each return before the commit drops the
 * temporary file, because QSaveFile discards uncommitted data when it is destroyed.
 */
#include "platform/FileDownload.h"

#include "platform/DiskSpace.h"
#include "platform/HttpClient.h"

#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPromise>
#include <QSaveFile>
#include <QThreadPool>
#include <QTimer>
#include <memory>

namespace {
// Held by shared_ptr, so the file outlives whichever of its users finishes first. The file is
// opened lazily, so an answer such as 404 creates neither a folder nor a temporary file.
struct Sink {
    explicit Sink(const QString& path) : file(path) {}
    QSaveFile file;
    bool opened = false;
    bool failed = false;
    bool noSpace = false;
    QString error;
    qint64 received = 0;
    QByteArray chunk; // reused for every read, so a transfer allocates once

    // A body that cannot fit is refused before the first byte is written.
    bool ensureOpen(qint64 announcedBytes = -1) {
        if (opened)
            return true;
        // With no announced length (-1) the check is skipped, and a full disk shows up only when a
        // write or the commit fails.
        if (announcedBytes > 0 && DiskSpace::isShort(file.fileName(), announcedBytes)) {
            failWithoutSpace();
            return false;
        }
        const QString dir = QFileInfo(file.fileName()).absolutePath();
        if (!QDir().mkpath(dir)) {
            failed = true;
            error = QStringLiteral("cannot create folder %1").arg(dir);
            return false;
        }
        // Unbuffered: the chunks are already large, a second copy into the file's buffer buys nothing.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            failed = true;
            error = file.errorString();
            noteFailedWrite(0);
            return false;
        }
        opened = true;
        return true;
    }

    // For a refusal decided before writing: the shortage is already known, so it is reported
    // without measuring the disk again as noteFailedWrite does.
    void failWithoutSpace() {
        failed = true;
        noSpace = true;
        error = QStringLiteral("not enough disk space for %1").arg(file.fileName());
        DiskSpace::reportFull(file.fileName());
    }

    // After a failed write or commit of the last `pending` bytes: was the disk full?
    void noteFailedWrite(qint64 pending) {
        if (DiskSpace::reportFailedWrite(file.fileName(), pending))
            noSpace = true;
    }
};

int statusOf(QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}
} // namespace

QCoro::Task<FileDownloadResult> FileDownload::toFile(QNetworkRequest request, QString path, int timeoutMs,
                                                     Progress progress) {
    FileDownloadResult out;
    auto sink = std::make_shared<Sink>(path);
    QPointer<QNetworkReply> reply = HttpClient::manager().get(request);
    reply->setReadBufferSize(2 * bufferSize);

    QObject::connect(reply.data(), &QNetworkReply::readyRead, reply.data(),
                     [sink, r = reply.data(), progress] {
                         // Keeps the first error: data that still arrives after a failure must not
                         // be written behind a gap.
                         if (sink->failed)
                             return;
                         // Draining matters because the read buffer is limited: an error page
                         // larger than 2 MiB would otherwise fill it and the reply could not
                         // finish.
                         if (statusOf(r) != 200) {
                             r->readAll(); // an error page: not kept
                             return;
                         }
                         const QVariant announced = r->header(QNetworkRequest::ContentLengthHeader);
                         if (!sink->ensureOpen(announced.isValid() ? announced.toLongLong() : -1)) {
                             r->abort();
                             return;
                         }
                         if (sink->chunk.size() != FileDownload::bufferSize)
                             sink->chunk.resize(FileDownload::bufferSize);
                         char* const buf = sink->chunk.data();
                         qint64 n;
                         // With 1.5 MiB buffered this writes 1048576 and then 524288 bytes, and
                         // the next read returns 0 and ends the loop. A chunk counts as received
                         // only after it was written whole.
                         while ((n = r->read(buf, FileDownload::bufferSize)) > 0) {
                             if (sink->file.write(buf, n) != n) {
                                 sink->failed = true;
                                 sink->error = sink->file.errorString();
                                 sink->noteFailedWrite(n);
                                 r->abort();
                                 return;
                             }
                             sink->received += n;
                         }
                         if (progress) {
                             const QVariant len = r->header(QNetworkRequest::ContentLengthHeader);
                             progress(sink->received, len.isValid() ? len.toLongLong() : -1);
                         }
                     });

    ReplyDeadline deadline(reply.data(), timeoutMs);
    if (!reply->isFinished())
        co_await reply.data();
    // Stopped right after the wait, so the limit covers the transfer but not the commit.
    deadline.stop();

    if (!reply) {
        out.error = QStringLiteral("request destroyed");
        co_return out;
    }
    // The deletion happens once control is back in the event loop, so everything needed from the
    // reply is read before the commit is awaited below.
    reply->deleteLater();
    out.status = statusOf(reply);
    out.bytes = sink->received;
    // Tested before the other failures, since the deadline's abort also leaves an error on the
    // reply. The status is cleared even when a 200 had already arrived.
    if (deadline.expired()) {
        out.timedOut = true;
        out.status = 0;
        out.error = QStringLiteral("TimeoutException after %1 ms").arg(timeoutMs);
        co_return out;
    }
    // Comes before the reply's own error, which after an abort from the handler would only say
    // that the operation was cancelled and hide the disk's reason.
    if (sink->failed) {
        out.error = sink->error;
        out.noSpace = sink->noSpace;
        co_return out;
    }
    // Qt sets an error for HTTP statuses such as 404 too. Those have a status other than 0, so
    // they pass this test and return below with the status and an empty error text.
    if (reply->error() != QNetworkReply::NoError && out.status == 0) {
        out.error = reply->errorString();
        co_return out;
    }
    if (out.status != 200)
        co_return out;
    if (reply->error() != QNetworkReply::NoError) {
        out.error = reply->errorString(); // dropped after the status line
        co_return out;
    }
    // Whatever is still buffered (the last readyRead may not have been handled yet).
    if (!sink->ensureOpen()) {
        out.error = sink->error;
        out.noSpace = sink->noSpace;
        co_return out;
    }
    // An empty 200 body may never have triggered the handler; the file was then opened just above,
    // and an empty file is committed.
    const QByteArray rest = reply->readAll();
    if (!rest.isEmpty()) {
        if (sink->file.write(rest) != rest.size()) {
            out.error = sink->file.errorString();
            sink->noteFailedWrite(rest.size());
            out.noSpace = sink->noSpace;
            co_return out;
        }
        sink->received += rest.size();
        out.bytes = sink->received;
    }
    const QVariant len = reply->header(QNetworkRequest::ContentLengthHeader);
    // If 1000 bytes were announced and 600 came, the transfer fails here and an earlier file under
    // that name stays. Without a Content-Length there is nothing to compare, and the body is
    // accepted as it is.
    if (len.isValid() && len.toLongLong() != sink->received) {
        out.error =
            QStringLiteral("body ended after %1 of %2 bytes").arg(sink->received).arg(len.toLongLong());
        co_return out;
    }
    // The commit syncs the file to disk and renames it; a sync can wait for other writes on the
    // same disk, so it runs on a worker thread and the interface thread only awaits it.
    auto promise = std::make_shared<QPromise<bool>>();
    QFuture<bool> committed = promise->future();
    promise->start();
    // The lambda holds its own references to promise and sink. The coroutine leaves the file alone
    // until the future finishes, so the two threads never use it at once.
    QThreadPool::globalInstance()->start([promise, sink] {
        promise->addResult(sink->file.commit());
        promise->finish();
    });
    if (!co_await committed) {
        out.error = sink->file.errorString();
        // No bytes are pending any more, so this only asks whether the disk is down to its slack.
        sink->noteFailedWrite(0);
        out.noSpace = sink->noSpace;
        co_return out;
    }
    out.ok = true;
    co_return out;
}
