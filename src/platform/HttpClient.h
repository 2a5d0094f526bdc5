// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkRequest;

Q_DECLARE_LOGGING_CATEGORY(lcNetwork)

// The most bytes an answer of each kind may bring (as read, after any decompression). A body that
// passes its cap is dropped while it arrives, so a server that sends without end costs no more
// memory than the cap, and the caller gets its neutral result.
namespace BodyCap {
inline constexpr qint64 kCatalogue = 8LL * 1024 * 1024; // a category page or the listing
inline constexpr qint64 kLanguages = 4LL * 1024 * 1024;
inline constexpr qint64 kAlerts = 2LL * 1024 * 1024;
inline constexpr qint64 kToken = 16LL * 1024;
inline constexpr qint64 kSubtitles = 8LL * 1024 * 1024;
inline constexpr qint64 kArtwork = 8LL * 1024 * 1024;
} // namespace BodyCap

struct HttpResponse {
    int status = 0;        // HTTP status, 0 when no answer arrived
    QByteArray body;       // whole body (empty on failure)
    QString error;         // empty when the transport worked, whatever the status
    bool timedOut = false; // the time limit ran out before the whole answer arrived
    bool overCap = false;  // the body passed its cap and was dropped (status 0, error set)

    bool transportOk() const { return error.isEmpty(); }
};

// Aborts a reply that has not finished within a time limit, and remembers that it did. Lives on the
// awaiting coroutine's frame for the length of the wait.
class ReplyDeadline {
public:
    ReplyDeadline(QNetworkReply* reply, int timeoutMs);
    ReplyDeadline(const ReplyDeadline&) = delete;
    ReplyDeadline& operator=(const ReplyDeadline&) = delete;
    void stop() { m_timer.stop(); }
    bool expired() const { return m_expired; }

private:
    QTimer m_timer;
    bool m_expired = false;
};

// The byte cap of one reply: aborts it as soon as its announced length or what has arrived
// passes maxBytes, and writes the one console line about it.
class ReplyCap {
public:
    // For a reply read by someone else (QML's images): watches its headers and its progress.
    static void watch(QNetworkReply* reply, qint64 maxBytes);
    // The announced Content-Length passes maxBytes.
    static bool announcesMore(const QNetworkReply* reply, qint64 maxBytes);
    // Aborts reply and logs it, once however often it is called.
    static void stop(QNetworkReply* reply, qint64 maxBytes);
    // stop() has been called on reply.
    static bool stopped(const QNetworkReply* reply);
    // The console line for a body from url that passed maxBytes.
    static void warn(const QUrl& url, qint64 maxBytes);
};

// GET with the one extra header every request of the program carries, a limit on the time for
// the whole answer and a cap on its size.
class HttpClient {
public:
    static const QByteArray userAgent;

    // One access manager per thread (the interface thread in the program).
    static QNetworkAccessManager& manager();

    // A request carrying the program's User-Agent and nothing else of its own.
    static QNetworkRequest request(const QUrl& url);

    // Where a redirect may lead: anywhere Qt follows by default (not from https to http), or only
    // to the same scheme, host and port (a request that carries a secret, or whose answer must
    // come from that host).
    enum class Redirects { Follow, SameOrigin };

    // maxBytes: the BodyCap of the kind of answer asked for.
    static QCoro::Task<HttpResponse> get(QUrl url, int timeoutMs, qint64 maxBytes);
    // The same with further headers for this one request (e.g. an authorization).
    static QCoro::Task<HttpResponse> get(QUrl url, int timeoutMs, qint64 maxBytes,
                                         QList<QPair<QByteArray, QByteArray>> headers,
                                         Redirects redirects = Redirects::Follow);

    // How much the network thread may read ahead of a reader: beyond it, it stops taking bytes
    // from the connection, so a fast server cannot fill memory faster than the body is looked at.
    static constexpr qint64 readAhead = 1024 * 1024;
};
