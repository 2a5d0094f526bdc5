#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QNetworkReply>
#include <QString>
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

// GET with the one extra header every request of the program carries, and a limit on the time
// for the whole answer.
class HttpClient {
public:
    static const QByteArray userAgent;

    // One access manager per thread (the interface thread in the program).
    static QNetworkAccessManager& manager();

    // A request carrying the program's User-Agent and nothing else of its own.
    static QNetworkRequest request(const QUrl& url);

    static QCoro::Task<HttpResponse> get(QUrl url, int timeoutMs);
};
