// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpClient.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QThreadStorage>
#include <QTimer>

// Fetches URLs into memory under a time limit and a cap on the body size. get() sends the request
// through its thread's own manager and gathers the body in signal handlers while the coroutine
// waits. Both limits act by aborting the reply, which ends the wait; the cap marks the reply and
// the deadline sets a flag, so get() can tell afterwards why it ended. The outcome is then sorted
// in a fixed order: cap, timeout, refused redirect, transport error, answer.
Q_LOGGING_CATEGORY(lcNetwork, "brelta.network")

namespace {
const char* const kStoppedProperty = "_brelta_over_cap";
} // namespace

const QByteArray HttpClient::userAgent =
    QByteArrayLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36");

QNetworkAccessManager& HttpClient::manager() {
    // A network access manager may only be used from the thread it belongs to, hence one for each
    // thread, created on first use.
    static QThreadStorage<QNetworkAccessManager*> perThread;
    if (!perThread.hasLocalData()) {
        perThread.setLocalData(new QNetworkAccessManager());
        // Left to the thread storage, the interface thread's manager would be deleted after the
        // application object is gone, while its network thread may still deliver an event: a
        // crash at exit. It goes while the application still exists.
        const QCoreApplication* app = QCoreApplication::instance();
        // Setting null deletes the stored manager. Other threads need no such routine: their
        // storage is cleared when they end.
        if (app && app->thread() == QThread::currentThread())
            qAddPostRoutine([] { perThread.setLocalData(nullptr); });
    }
    return *perThread.localData();
}

ReplyDeadline::ReplyDeadline(QNetworkReply* reply, int timeoutMs) {
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, reply, [this, target = QPointer<QNetworkReply>(reply)] {
        // Set before the abort, because abort() emits finished() and code resumed by that signal
        // may already ask whether the deadline expired.
        m_expired = true;
        if (target)
            target->abort();
    });
    m_timer.start(timeoutMs);
}

bool ReplyCap::announcesMore(const QNetworkReply* reply, qint64 maxBytes) {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A missing length gives false, so callers must also count the bytes as they arrive. A length
    // equal to the cap is allowed.
    return length.isValid() && length.toLongLong() > maxBytes;
}

void ReplyCap::warn(const QUrl& url, qint64 maxBytes) {
    // The query, user info and fragment can carry keys or passwords, so they are kept out of the
    // log.
    qCWarning(lcNetwork).noquote() << QStringLiteral("Answer of %1 passed its cap of %2 bytes; dropped")
                                          .arg(url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo |
                                                            QUrl::RemoveFragment)
                                                   .toDisplayString())
                                          .arg(maxBytes);
}

bool ReplyCap::stopped(const QNetworkReply* reply) {
    return reply->property(kStoppedProperty).toBool();
}

void ReplyCap::stop(QNetworkReply* reply, qint64 maxBytes) {
    // Several handlers may find the same reply over its cap; only the first call warns and aborts.
    if (stopped(reply))
        return;
    // Marked before the abort, since the signals abort() emits can run handlers that check this
    // mark.
    reply->setProperty(kStoppedProperty, true);
    warn(reply->url(), maxBytes);
    reply->abort();
}

// Enforces the cap without reading the body, which stays with whoever owns the reply. The progress
// check catches a body that announced no length or a false one.
void ReplyCap::watch(QNetworkReply* reply, qint64 maxBytes) {
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes] {
        if (announcesMore(reply, maxBytes))
            stop(reply, maxBytes);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, maxBytes](qint64 received, qint64) {
                         if (received > maxBytes)
                             stop(reply, maxBytes);
                     });
}

QNetworkRequest HttpClient::request(const QUrl& url) {
    QNetworkRequest req(url);
    req.setRawHeader("User-Agent", userAgent);
    return req;
}

QCoro::Task<HttpResponse> HttpClient::get(QUrl url, int timeoutMs, qint64 maxBytes) {
    return get(std::move(url), timeoutMs, maxBytes, {});
}

QCoro::Task<HttpResponse> HttpClient::get(QUrl url, int timeoutMs, qint64 maxBytes,
                                          QList<QPair<QByteArray, QByteArray>> headers, Redirects redirects) {
    HttpResponse out;
    QNetworkRequest req = request(url);
    // Applied after the default User-Agent, so a caller's header of that name replaces it.
    for (const auto& [name, value] : headers)
        req.setRawHeader(name, value);
    if (redirects == Redirects::SameOrigin)
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QPointer<QNetworkReply> reply = manager().get(req);
    // The extra byte leaves room to see that a body is too long. It also keeps the size at 1 for a
    // cap of 0, as a buffer size of 0 means unlimited.
    reply->setReadBufferSize(qMin(maxBytes + 1, readAhead));
    // The body is taken as it arrives, so the cap holds while it grows, not once it is whole.
    auto* body = &out.body;
    const auto checkLength = [r = reply.data(), maxBytes] {
        if (ReplyCap::announcesMore(r, maxBytes))
            ReplyCap::stop(r, maxBytes);
    };
    const auto takeBody = [r = reply.data(), maxBytes, body] {
        if (ReplyCap::stopped(r))
            return;
        const qint64 available = r->bytesAvailable();
        // Compares with the room left: with a cap of 100 and 60 bytes held, 40 more are taken and
        // 41 stop the reply.
        if (available > maxBytes - body->size()) {
            body->clear();
            ReplyCap::stop(r, maxBytes);
            return;
        }
        body->append(r->read(available));
    };
    const QMetaObject::Connection onHeaders =
        QObject::connect(reply.data(), &QNetworkReply::metaDataChanged, reply.data(), checkLength);
    const QMetaObject::Connection onBody =
        QObject::connect(reply.data(), &QNetworkReply::readyRead, reply.data(), takeBody);
    ReplyDeadline deadline(reply.data(), timeoutMs);
    // A reply that has already finished will not emit finished() again, so waiting for it would
    // never end.
    if (!reply->isFinished())
        co_await reply.data();
    deadline.stop();
    // The guarded pointer turns null if the reply was deleted during the wait; nothing below may
    // touch it then.
    if (!reply) {
        out.body.clear();
        out.error = QStringLiteral("request destroyed");
        co_return out;
    }
    // Only this function's own connections: the access manager keeps some of its own on the reply.
    QObject::disconnect(onHeaders);
    QObject::disconnect(onBody);
    // Deletion waits for the event loop, and nothing below suspends, so the reply can still be
    // read to the end of this function.
    reply->deleteLater();
    // Checked before the general error, because a reply aborted for its cap also reports one.
    if (ReplyCap::stopped(reply)) {
        out.body.clear();
        out.overCap = true;
        out.error = QStringLiteral("answer over its cap of %1 bytes").arg(maxBytes);
        co_return out;
    }
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.timedOut = deadline.expired();
    if (out.timedOut) {
        out.body.clear();
        // The status line may have arrived before time ran out; 0 keeps a cut-off body from
        // passing for an answer.
        out.status = 0;
        out.error = QStringLiteral("TimeoutException after %1 ms").arg(timeoutMs);
        co_return out;
    }
    const auto err = reply->error();
    // A redirect the request may not follow (see Redirects) is no answer either.
    if (err == QNetworkReply::InsecureRedirectError) {
        out.status = 0;
        out.error = QStringLiteral("redirect not followed: ") + reply->errorString();
        co_return out;
    }
    // An HTTP error status is an answer, not a transport failure.
    if (err != QNetworkReply::NoError && out.status == 0) {
        out.body.clear();
        out.error = reply->errorString();
        co_return out;
    }
    // Picks up bytes that no readyRead handler has taken yet, so the cap has to be checked once
    // more.
    const QByteArray rest = reply->readAll();
    if (rest.size() > maxBytes - out.body.size()) {
        // The reply has finished and needs no abort, so this only logs.
        ReplyCap::warn(url, maxBytes);
        // Starting afresh also drops the status and the body gathered so far.
        out = HttpResponse{};
        out.overCap = true;
        out.error = QStringLiteral("answer over its cap of %1 bytes").arg(maxBytes);
        co_return out;
    }
    out.body.append(rest);
    co_return out;
}
