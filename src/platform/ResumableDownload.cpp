// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ResumableDownload.h"

#include "platform/AtomicFile.h"
#include "platform/BandwidthLimiter.h"
#include "platform/DiskSpace.h"
#include "platform/FileChecksum.h"
#include "platform/HttpClient.h"
#include "platform/PathClaim.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fetches one file over HTTP into a part file, continues an earlier part when its stored validator
// allows it, then checks size and MD5 and renames. run() drives this: it sends the request, waits
// until stop() has recorded a reason in m_end, and turns that reason into a Result. In between,
// the reply's signals call onHeaders(), which judges the answer and opens the part, and
// takeBody(), which copies the bytes. Both end the transfer through stop(), where the first reason
// wins, so m_failOutcome has to be set before that call.
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// The size of a regular file at path without following a link; -1 when there is none, -2 when
// something else (a link, a folder) stands there.
qint64 plainFileSize(const QString& path) {
    // lstat() reports on a link itself, so a link at the name gives -2 even when its target is a
    // regular file.
    struct stat st {};
    if (::lstat(encoded(path).constData(), &st) != 0)
        return -1;
    return S_ISREG(st.st_mode) ? qint64(st.st_size) : -2;
}

// A validator as it may be sent back: printable ASCII of a sane length.
bool saneToken(const QByteArray& v, int maxLength) {
    if (v.isEmpty() || v.size() > maxLength)
        return false;
    return std::all_of(v.cbegin(), v.cend(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

struct Stored {
    QByteArray etag;
    QByteArray lastModified;
    qint64 total = -1;
};

// The validator file beside a part file, read as hostile: capped, not through a link, and only
// when it names this address and a total the part file still fits in.
std::optional<Stored> readValidator(const QString& path, const QUrl& url, qint64 partSize, qint64 maxBytes) {
    // O_NONBLOCK keeps open() from waiting for a writer if a FIFO stands at the name; the S_ISREG
    // test below then turns it away.
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    QByteArray bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= ResumableDownload::validatorCap) {
        // Room for one byte over the cap: a file that grew after fstat() reads as 4097 bytes and
        // is refused below, rather than being cut to a valid-looking 4096.
        bytes.resize(ResumableDownload::validatorCap + 1);
        const ssize_t n = ::read(fd, bytes.data(), bytes.size());
        bytes.resize(n > 0 ? n : 0);
    }
    ::close(fd);
    if (bytes.isEmpty() || bytes.size() > ResumableDownload::validatorCap)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    // Compared in the same fully encoded form that writeValidator() stores, so a part of another
    // address is not continued.
    if (o.value(QLatin1String("url")).toString() != url.toString(QUrl::FullyEncoded))
        return std::nullopt;
    Stored s;
    s.etag = o.value(QLatin1String("etag")).toString().toLatin1();
    s.lastModified = o.value(QLatin1String("lastModified")).toString().toLatin1();
    const QJsonValue total = o.value(QLatin1String("size"));
    // A missing or non-numeric size becomes -1, unknown, which skips the range check at the end.
    s.total = total.isDouble() ? qint64(total.toDouble()) : -1;
    if (!s.etag.isEmpty() && !saneToken(s.etag, 256))
        return std::nullopt;
    if (!s.lastModified.isEmpty() && !saneToken(s.lastModified, 64))
        return std::nullopt;
    // A weak tag cannot stand in If-Range.
    if (s.etag.startsWith("W/"))
        s.etag.clear();
    // Without a validator there is nothing to put in If-Range, and the rest could belong to a
    // changed file.
    if (s.etag.isEmpty() && s.lastModified.isEmpty())
        return std::nullopt;
    // A part of 1200 bytes cannot belong to a file of 1000. A part of exactly 1000 passes: it may
    // be whole and only lack its checks and rename.
    if (s.total >= 0 && (partSize > s.total || s.total > maxBytes))
        return std::nullopt;
    return s;
}

// "bytes a-b/total" -> a and total (-1 when "*"); false when it is not that shape.
bool parseContentRange(const QByteArray& header, qint64* first, qint64* total) {
    const QByteArray h = header.trimmed();
    if (!h.startsWith("bytes "))
        return false;
    const QByteArray rest = h.mid(6);
    const int slash = rest.indexOf('/');
    if (slash < 0)
        return false;
    const QByteArray range = rest.left(slash);
    const QByteArray size = rest.mid(slash + 1);
    // Stays true for "*", where no number is parsed.
    bool ok = true;
    *total = size == "*" ? -1 : size.toLongLong(&ok);
    if (!ok)
        return false;
    if (range == "*") {
        *first = -1;
        return true;
    }
    // Refuses both a missing dash and an empty start such as "-999".
    const int dash = range.indexOf('-');
    if (dash <= 0)
        return false;
    *first = range.left(dash).toLongLong(&ok);
    return ok;
}

// Gives 0 while no HTTP answer has arrived, because the missing attribute converts to 0;
// onHeaders() and run() rely on that.
int statusOf(QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Syncs a file descriptor's folder, so a rename in it lasts.
void syncFolder(const QString& path) {
    // Best effort: the rename has already happened, so a folder that cannot be opened or synced is
    // not reported.
    const int dir =
        ::open(encoded(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// An error page is read, not kept; this much of it at most.
constexpr qint64 kErrorPageCap = 64 * 1024;
} // namespace

ResumableDownload::ResumableDownload(QNetworkRequest request, QString finalPath, Options options,
                                     QObject* parent)
    : QObject(parent), m_request(std::move(request)), m_final(std::move(finalPath)),
      m_opt(std::move(options)) {
    // Both timers fire once per start. takeBody() restarts m_stall whenever bytes are waiting, so
    // it measures silence, not the length of the whole transfer.
    m_stall.setSingleShot(true);
    m_paceWait.setSingleShot(true);
    connect(&m_stall, &QTimer::timeout, this,
            [this] { stop(End::Stalled, QStringLiteral("no data for %1 ms").arg(m_opt.stallTimeoutMs)); });
    // Once the limiter has tokens again, takeBody() goes on with what the reply still holds; no
    // new readyRead is needed for that.
    connect(&m_paceWait, &QTimer::timeout, this, &ResumableDownload::takeBody);
}

ResumableDownload::~ResumableDownload() {
    // Disconnected first, because abort() emits finished() at once and would call takeBody() on an
    // object being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void ResumableDownload::pause() {
    stop(End::Paused);
}

void ResumableDownload::cancel() {
    // Remembered apart from m_end: once the transfer has finished, stop() ignores this call, and
    // run() looks at the flag before the rename instead.
    m_cancelRequested = true;
    stop(End::Cancelled);
}

// unlink() removes a link itself and not its target. Files that do not exist are no error here, so
// this may be called at any stage.
void ResumableDownload::removePart() {
    if (m_part.isOpen())
        m_part.close();
    ::unlink(encoded(partPath(m_final)).constData());
    ::unlink(encoded(validatorPath(m_final)).constData());
}

void ResumableDownload::stop(End why, const QString& error) {
    // The first reason stands: a pause() after a failure, or a time-out after a cancel(), changes
    // nothing and sends no second transferEnded().
    if (m_end != End::None)
        return;
    m_end = why;
    if (!error.isEmpty())
        m_error = error;
    m_stall.stop();
    m_paceWait.stop();
    if (m_reply && !m_reply->isFinished()) {
        // abort() emits finished() synchronously; without the disconnect, takeBody() would be
        // entered again from here.
        m_reply->disconnect(this);
        m_reply->abort();
    }
    // Queued: run() goes on from the event loop, not from inside a reply's signal.
    QMetaObject::invokeMethod(this, &ResumableDownload::transferEnded, Qt::QueuedConnection);
}

bool ResumableDownload::openPart(bool append) {
    const QByteArray name = encoded(partPath(m_final));
    int fd;
    if (append) {
        // No O_CREAT: if the part has vanished since run() measured it, the open fails, since
        // appending to a new empty file would lose the first m_offset bytes.
        fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    } else {
        // Whatever stands at the name goes; O_EXCL with O_NOFOLLOW will not follow a link put there
        // meanwhile.
        if (::unlink(name.constData()) != 0 && errno != ENOENT) {
            m_error = QStringLiteral("cannot replace %1: %2").arg(partPath(m_final), systemError());
            return false;
        }
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    }
    if (fd < 0) {
        m_error = QStringLiteral("cannot open %1: %2").arg(partPath(m_final), systemError());
        // A true answer turns the outcome into NoSpace; otherwise NetworkError stays. Either way
        // run() keeps what is on disk.
        if (DiskSpace::reportFailedWrite(m_final, 0))
            m_failOutcome = Outcome::NoSpace;
        return false;
    }
    struct stat st {};
    // The size must still be the m_offset sent in the Range header. If the part grew from 4000 to
    // 4100 bytes meanwhile, bytes from 4000 on would land at the wrong place.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (append && qint64(st.st_size) != m_offset)) {
        ::close(fd);
        m_error = QStringLiteral("%1 changed while resuming").arg(partPath(m_final));
        return false;
    }
    // On success m_part owns the descriptor and closes it; on failure it is still ours to close.
    // Unbuffered, so a full disk shows up at the write that hits it.
    if (!m_part.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        m_error = m_part.errorString();
        return false;
    }
    return true;
}

bool ResumableDownload::writeValidator(qint64 total) {
    const QString path = validatorPath(m_final);
    QByteArray etag = m_etag;
    // If-Range needs a strong tag, so a weak one is not stored; Last-Modified may still serve.
    if (etag.startsWith("W/"))
        etag.clear();
    if (!saneToken(etag, 256))
        etag.clear();
    const QByteArray modified = saneToken(m_lastModified, 64) ? m_lastModified : QByteArray();
    if (etag.isEmpty() && modified.isEmpty()) {
        // Nothing to resume against: a later attempt starts from zero.
        ::unlink(encoded(path).constData());
        return true;
    }
    // JSON numbers are doubles, exact for whole numbers up to 2^53. An unknown total is stored as
    // -1.
    QJsonObject o{{QStringLiteral("url"), m_request.url().toString(QUrl::FullyEncoded)},
                  {QStringLiteral("size"), double(total)}};
    if (!etag.isEmpty())
        o.insert(QStringLiteral("etag"), QString::fromLatin1(etag));
    if (!modified.isEmpty())
        o.insert(QStringLiteral("lastModified"), QString::fromLatin1(modified));
    return AtomicFile::write(path, QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void ResumableDownload::onHeaders() {
    // Runs from metaDataChanged and again from takeBody(); m_headersSeen makes sure an answer is
    // judged once.
    if (m_headersSeen || !m_reply || m_end != End::None)
        return;
    const int status = statusOf(m_reply);
    if (status == 0)
        return;
    // A redirect's own headers: the answer that counts comes after it.
    if (status >= 300 && status < 400 &&
        m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid())
        return;
    m_headersSeen = true;
    m_status = status;
    // The tag this attempt sent, saved before m_etag takes the one from the answer; empty when
    // there was none to send.
    const QByteArray sentTag = m_etag;
    if (status == 416) {
        // The range starts at or past the end of the server's file, so the part may already be
        // whole. No body is written; run() compares the part's size with the total given here.
        m_rangeRefused = true;
        qint64 first = 0;
        if (!parseContentRange(m_reply->rawHeader("Content-Range"), &first, &m_total))
            m_total = -1;
        return;
    }
    // Any other status leaves m_writing false: takeBody() drops the page and run() reports
    // HttpError with an earlier part untouched.
    if (status != 200 && status != 206)
        return;
    m_etag = m_reply->rawHeader("ETag");
    m_lastModified = m_reply->rawHeader("Last-Modified");
    if (status == 206) {
        qint64 first = -1;
        // A 206 is only usable if a range was asked for and it starts exactly where the part ends:
        // for a part of 4000 bytes, "bytes 4000-9999/10000" passes and "bytes 0-9999/10000" does
        // not.
        if (m_offset <= 0 || !parseContentRange(m_reply->rawHeader("Content-Range"), &first, &m_total) ||
            first != m_offset) {
            m_failOutcome = Outcome::Corrupt;
            stop(End::Failed, QStringLiteral("answer for another range: %1")
                                  .arg(QString::fromLatin1(m_reply->rawHeader("Content-Range").left(100))));
            return;
        }
        // A server that ignored If-Range would send another version's bytes.
        if (!sentTag.isEmpty() && !m_etag.isEmpty() && m_etag != sentTag) {
            m_failOutcome = Outcome::Corrupt;
            stop(End::Failed, QStringLiteral("a range of another version of the file"));
            return;
        }
        m_resumed = true;
    } else {
        // A 200 carries the whole file, so the earlier part no longer counts and openPart()
        // replaces it.
        m_offset = 0;
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        m_total = length.isValid() ? length.toLongLong() : -1;
    }
    // An unknown total (-1) passes here; takeBody() then enforces the cap byte by byte.
    if (m_total > m_opt.maxBytes || m_offset > m_opt.maxBytes) {
        m_failOutcome = Outcome::OverCap;
        stop(End::Failed, QStringLiteral("file over its cap of %1 bytes").arg(m_opt.maxBytes));
        return;
    }
    if (m_opt.expectedSize >= 0 && m_total >= 0 && m_total != m_opt.expectedSize) {
        m_failOutcome = Outcome::Corrupt;
        stop(End::Failed, QStringLiteral("the server has %1 bytes, the catalogue says %2")
                              .arg(m_total)
                              .arg(m_opt.expectedSize));
        return;
    }
    // Only the missing bytes need room: a total of 10000 with 4000 on disk asks for 6000. With an
    // unknown total the check is skipped.
    if (m_total > m_offset && DiskSpace::isShort(m_final, m_total - m_offset)) {
        DiskSpace::reportFull(m_final);
        m_failOutcome = Outcome::NoSpace;
        stop(End::Failed, QStringLiteral("not enough disk space for %1").arg(m_final));
        return;
    }
    if (!openPart(status == 206)) {
        stop(End::Failed, m_error);
        return;
    }
    // Written after the old part is gone and before the first body byte, so a new validator does
    // not end up describing an older version's bytes.
    if (!writeValidator(m_total)) {
        stop(End::Failed, QStringLiteral("cannot write %1").arg(validatorPath(m_final)));
        return;
    }
    // Set last: takeBody() writes to the part only when every check above has passed.
    m_writing = true;
}

// Called for readyRead, for finished and by m_paceWait. The call for finished matters even without
// data: it is what ends an empty body or a failed connection, through finishIfDrained().
void ResumableDownload::takeBody() {
    if (m_end != End::None || !m_reply)
        return;
    if (!m_headersSeen)
        onHeaders();
    if (m_end != End::None)
        return;
    if (m_reply->bytesAvailable() > 0)
        m_stall.start();
    if (!m_writing) {
        // An error page or a 416's body: read and dropped, not without end.
        m_received += m_reply->readAll().size();
        if (m_received > kErrorPageCap) {
            m_failOutcome = Outcome::OverCap;
            stop(End::Failed, QStringLiteral("error page over %1 bytes").arg(kErrorPageCap));
        } else {
            finishIfDrained();
        }
        return;
    }
    if (m_chunk.size() != bufferSize)
        m_chunk.resize(bufferSize);
    // With expectedSize 1000 and maxBytes 5000 the limit is 1000 and byte 1001 means Corrupt; with
    // the size unknown the limit is 5000 and exceeding it means OverCap.
    const qint64 limit = m_opt.expectedSize >= 0 ? qMin(m_opt.expectedSize, m_opt.maxBytes) : m_opt.maxBytes;
    while (m_reply->bytesAvailable() > 0) {
        qint64 n = qMin(m_reply->bytesAvailable(), bufferSize);
        if (m_opt.limiter) {
            n = m_opt.limiter->take(n);
            if (n == 0) {
                // Returns without finishIfDrained(), since bytes are still waiting. If the reply
                // finishes meanwhile, the timer's call drains the rest.
                m_paceWait.start(m_opt.limiter->msUntilAvailable());
                return;
            }
        }
        n = m_reply->read(m_chunk.data(), n);
        if (n <= 0)
            break;
        // Checked before the write, so the part file does not grow past the limit.
        if (m_offset + m_received + n > limit) {
            m_failOutcome = limit == m_opt.maxBytes ? Outcome::OverCap : Outcome::Corrupt;
            stop(End::Failed, QStringLiteral("body longer than %1 bytes").arg(limit));
            return;
        }
        if (m_part.write(m_chunk.constData(), n) != n) {
            m_error = m_part.errorString();
            if (DiskSpace::reportFailedWrite(m_final, n))
                m_failOutcome = Outcome::NoSpace;
            stop(End::Failed, m_error);
            return;
        }
        m_received += n;
        // Counts the earlier part too, so progress of a resumed download starts from m_offset and
        // not from zero.
        if (m_opt.progress)
            m_opt.progress(m_offset + m_received, m_total);
    }
    finishIfDrained();
}

void ResumableDownload::finishIfDrained() {
    // A finished reply may still hold unread bytes, as when the limiter held them back; ending
    // then would cut the file short.
    if (m_end == End::None && m_reply && m_reply->isFinished() && m_reply->bytesAvailable() == 0)
        stop(End::Finished);
}

QCoro::Task<ResumableDownload::Result> ResumableDownload::run() {
    Result out;
    // Lives in the coroutine's frame, so the name stays claimed across every co_await until run()
    // returns.
    const PathClaim claimed(m_final);
    if (m_running || !claimed.held) {
        out.error = QStringLiteral("%1 is being downloaded already").arg(m_final);
        co_return out;
    }
    // Not cleared again: one object serves one attempt, as the other members are not reset either.
    m_running = true;
    const QString part = partPath(m_final);
    if (!QDir().mkpath(QFileInfo(m_final).absolutePath())) {
        out.error = QStringLiteral("cannot create folder %1").arg(QFileInfo(m_final).absolutePath());
        co_return out;
    }

    // Continue an earlier part only when its validator names this address and still fits it.
    const qint64 partSize = plainFileSize(part);
    std::optional<Stored> stored;
    if (partSize > 0)
        stored = readValidator(validatorPath(m_final), m_request.url(), partSize, m_opt.maxBytes);
    // With a known size the stored total must match it exactly, so a stored total of -1 also means
    // starting over.
    if (stored && m_opt.expectedSize >= 0 &&
        (stored->total != m_opt.expectedSize || partSize > m_opt.expectedSize))
        stored.reset();
    if (stored) {
        m_offset = partSize;
        m_storedTotal = stored->total;
        m_etag = stored->etag;
        m_lastModified = stored->lastModified;
    } else {
        removePart(); // a link there goes, its target stays
        m_offset = 0;
    }

    QNetworkRequest request = m_request;
    if (m_offset > 0) {
        request.setRawHeader("Range", "bytes=" + QByteArray::number(m_offset) + '-');
        // If the file has changed, If-Range makes the server answer 200 with the whole file
        // instead of a range of the new version.
        request.setRawHeader("If-Range", m_etag.isEmpty() ? m_lastModified : m_etag);
    }
    if (m_end == End::None) { // not paused or cancelled before it started
        m_reply = HttpClient::manager().get(request);
        // Paced: a small buffer, so the socket, not memory, holds what waits for the limiter.
        const bool paced = m_opt.limiter && m_opt.limiter->bytesPerSecond() > 0;
        m_reply->setReadBufferSize(paced ? 64 * 1024 : 2 * bufferSize);
        connect(m_reply, &QNetworkReply::metaDataChanged, this, &ResumableDownload::onHeaders);
        connect(m_reply, &QNetworkReply::readyRead, this, &ResumableDownload::takeBody);
        connect(m_reply, &QNetworkReply::finished, this, &ResumableDownload::takeBody);
        // Also sets the interval that the plain start() in takeBody() reuses. Covers the wait for
        // the connection and the first byte as well.
        m_stall.start(qMax(1, m_opt.stallTimeoutMs));
        co_await qCoro(this, &ResumableDownload::transferEnded);
    }

    QNetworkReply::NetworkError netError = QNetworkReply::NoError;
    QString netErrorText;
    if (m_reply) {
        m_reply->disconnect(this);
        netError = m_reply->error();
        netErrorText = m_reply->errorString();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    out.status = m_status;
    // For an error page or a 416, m_received counts dropped bytes, which are not part of the file.
    out.wireBytes = m_writing ? m_received : 0;
    out.resumed = m_resumed;
    out.error = m_error;
    // Leaves part and validator for a later attempt. The size comes from the disk; the negative
    // answers of plainFileSize() become 0.
    const auto kept = [&](Outcome o) {
        if (m_part.isOpen()) {
            m_part.flush();
            m_part.close();
        }
        out.outcome = o;
        out.size = qMax<qint64>(0, plainFileSize(part));
        return out;
    };
    const auto dropped = [&](Outcome o) {
        removePart();
        out.outcome = o;
        out.size = 0;
        return out;
    };

    switch (m_end) {
    case End::Paused:
        co_return kept(Outcome::Paused);
    case End::Cancelled:
        co_return dropped(Outcome::Cancelled);
    case End::Stalled:
        co_return kept(Outcome::TimedOut);
    case End::Failed:
        // These bytes are wrong or too many, and continuing from them would fail again. Other
        // failures, such as a full disk, leave a good beginning.
        if (m_failOutcome == Outcome::Corrupt || m_failOutcome == Outcome::OverCap)
            co_return dropped(m_failOutcome);
        co_return kept(m_failOutcome);
    case End::None:
    case End::Finished:
        break;
    }

    if (!m_rangeRefused) {
        if (m_status == 0) {
            if (out.error.isEmpty())
                out.error = netErrorText;
            co_return kept(Outcome::NetworkError);
        }
        // Tested before netError, because Qt reports a 404 as a network error too and the outcome
        // would be NetworkError.
        if (m_status != 200 && m_status != 206) {
            out.outcome = Outcome::HttpError;
            out.size = qMax<qint64>(0, plainFileSize(part));
            co_return out; // an earlier part stays as it was
        }
        // Qt does not always report a connection closed early: the announced length tells.
        if (netError != QNetworkReply::NoError || (m_total >= 0 && m_offset + m_received != m_total)) {
            out.error = netError != QNetworkReply::NoError ? netErrorText
                                                           : QStringLiteral("body ended after %1 of %2 bytes")
                                                                 .arg(m_offset + m_received)
                                                                 .arg(m_total);
            co_return kept(Outcome::NetworkError);
        }
    } else if (m_offset <= 0) {
        co_return dropped(Outcome::Corrupt);
    }

    // Verification and the rename wait on worker threads: a sync or a hash of a large file takes a
    // while, and the interface keeps drawing meanwhile.
    if (m_part.isOpen()) {
        // m_part stays open until the worker is done, as the worker syncs through its descriptor.
        // Syncing before the rename keeps the final name from pointing at data not yet on disk.
        const int fd = m_part.handle();
        const QFuture<bool> syncing = QtConcurrent::run([fd] { return ::fsync(fd) == 0; });
        const bool synced = co_await syncing;
        m_part.close();
        if (!synced) {
            out.error = QStringLiteral("cannot sync %1: %2").arg(part, systemError());
            co_return kept(Outcome::NetworkError);
        }
    }
    const qint64 size = plainFileSize(part);
    out.size = qMax<qint64>(0, size);
    // The caller's size comes first, then the server's, and after a 416 without a size the stored
    // one. If all are unknown after a 200, the size is not compared and only an MD5 can tell.
    qint64 wanted = m_opt.expectedSize >= 0 ? m_opt.expectedSize : m_total;
    if (m_rangeRefused && wanted < 0)
        wanted = m_storedTotal;
    // A 416 from a server that gives no size: nothing says the part is whole.
    if (size < 0 || (wanted >= 0 && size != wanted) || (m_rangeRefused && wanted < 0)) {
        out.error = QStringLiteral("%1 has %2 bytes, %3 expected").arg(part).arg(size).arg(wanted);
        co_return dropped(Outcome::Corrupt);
    }
    if (!m_opt.md5.isEmpty()) {
        const QByteArray md5 = co_await FileChecksum::md5Hex(part, m_opt.maxBytes);
        if (md5 != m_opt.md5.toLower()) {
            out.error = QStringLiteral("MD5 of %1 is %2, %3 expected")
                            .arg(part, QString::fromLatin1(md5), QString::fromLatin1(m_opt.md5));
            co_return dropped(Outcome::Corrupt);
        }
    }
    // A cancel() during the sync or the hash shows up only here. A pause() at that stage has no
    // such flag, so the attempt runs to its end.
    if (m_cancelRequested)
        co_return dropped(Outcome::Cancelled);
    // rename() replaces a link at the final name instead of writing through it.
    const QString finalPath = m_final;
    // Captures copies of both paths, so the worker does not touch this object.
    const QFuture<QString> renaming = QtConcurrent::run([part, finalPath] {
        if (::rename(encoded(part).constData(), encoded(finalPath).constData()) != 0)
            return QStringLiteral("cannot rename %1: %2").arg(part, systemError());
        syncFolder(finalPath);
        return QString();
    });
    const QString renameError = co_await renaming;
    if (!renameError.isEmpty()) {
        out.error = renameError;
        // The part is complete here and its validator still stands, so the next attempt can ask
        // from its end.
        co_return kept(Outcome::NetworkError);
    }
    ::unlink(encoded(validatorPath(m_final)).constData());
    // The validator goes only after the rename succeeded; removed earlier, a failed rename would
    // leave a part that cannot be continued.
    out.outcome = Outcome::Done;
    out.size = size;
    co_return out;
}
