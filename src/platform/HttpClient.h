#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QNetworkReply>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkRequest;

struct HttpResponse {
    int status = 0;        // HTTP status, 0 when no answer arrived
    QByteArray body;       // whole body (empty on failure)
    QString error;         // empty when the transport worked, whatever the status
    bool timedOut = false; // the time limit ran out before the whole answer arrived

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

// GET with the one extra header every request of the program carries, and a limit on the time
// for the whole answer.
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

    static QCoro::Task<HttpResponse> get(QUrl url, int timeoutMs);
    // The same with further headers for this one request (e.g. an authorization).
    static QCoro::Task<HttpResponse> get(QUrl url, int timeoutMs,
                                         QList<QPair<QByteArray, QByteArray>> headers,
                                         Redirects redirects = Redirects::Follow);
};
