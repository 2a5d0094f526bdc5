#include "platform/HttpClient.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QThreadStorage>
#include <QTimer>

const QByteArray HttpClient::userAgent =
    QByteArrayLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36");

QNetworkAccessManager& HttpClient::manager() {
    static QThreadStorage<QNetworkAccessManager*> perThread;
    if (!perThread.hasLocalData()) {
        perThread.setLocalData(new QNetworkAccessManager());
        // Left to the thread storage, the interface thread's manager would be deleted after the
        // application object is gone, while its network thread may still deliver an event: a
        // crash at exit. It goes while the application still exists.
        const QCoreApplication* app = QCoreApplication::instance();
        if (app && app->thread() == QThread::currentThread())
            qAddPostRoutine([] { perThread.setLocalData(nullptr); });
    }
    return *perThread.localData();
}

ReplyDeadline::ReplyDeadline(QNetworkReply* reply, int timeoutMs) {
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, reply, [this, target = QPointer<QNetworkReply>(reply)] {
        m_expired = true;
        if (target)
            target->abort();
    });
    m_timer.start(timeoutMs);
}

QNetworkRequest HttpClient::request(const QUrl& url) {
    QNetworkRequest req(url);
    req.setRawHeader("User-Agent", userAgent);
    return req;
}

QCoro::Task<HttpResponse> HttpClient::get(QUrl url, int timeoutMs) {
    return get(std::move(url), timeoutMs, {});
}

QCoro::Task<HttpResponse> HttpClient::get(QUrl url, int timeoutMs,
                                          QList<QPair<QByteArray, QByteArray>> headers, Redirects redirects) {
    HttpResponse out;
    QNetworkRequest req = request(url);
    for (const auto& [name, value] : headers)
        req.setRawHeader(name, value);
    if (redirects == Redirects::SameOrigin)
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QPointer<QNetworkReply> reply = manager().get(req);
    ReplyDeadline deadline(reply.data(), timeoutMs);
    co_await reply.data();
    deadline.stop();
    if (!reply) {
        out.error = QStringLiteral("request destroyed");
        co_return out;
    }
    reply->deleteLater();
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.timedOut = deadline.expired();
    if (out.timedOut) {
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
        out.error = reply->errorString();
        co_return out;
    }
    out.body = reply->readAll();
    co_return out;
}
