// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "devserver/DevServer.h"
#include "ui/ImageCache.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
struct Fetch {
    QByteArray body;
    bool fromCache = false;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

// Turns a request into a plain result. wait() runs an event loop, so the transfer goes on while
// the test stands still here, and the values are copied out because the reply is deleted on
// return.
Fetch fetch(QNetworkAccessManager* nam, const QUrl& url) {
    std::unique_ptr<QNetworkReply> reply(nam->get(QNetworkRequest(url)));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    // A reply that has already finished does not emit the signal again, and waiting for it would
    // use up the full 10 seconds.
    if (!reply->isFinished())
        finished.wait(10000);
    Fetch f;
    f.body = reply->readAll();
    f.fromCache = reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool();
    f.error = reply->error();
    return f;
}
} // namespace

class TestImageCache : public QObject {
    Q_OBJECT
private slots:
    // Artwork fetched once is answered from the disk after a restart, even with the server down.
    void survivesRestartAndServesOffline() {
        DevServer server(QStringLiteral(BRELTA_DEVSERVER_DATA));
        QVERIFY(server.listen(0));
        QTemporaryDir dir;
        const QUrl url(server.origin() + QStringLiteral("/img/slate-sqr.jpg"));

        QByteArray first;
        {
            // This block is the first run of the program. Its factory and owner are gone at the
            // end, so the second run has to find the image through the directory, which outlives
            // both.
            ImageCacheFactory factory(dir.path());
            QObject owner;
            QNetworkAccessManager* nam = factory.create(&owner);
            const Fetch f = fetch(nam, url);
            QCOMPARE(f.error, QNetworkReply::NoError);
            QVERIFY(f.body.size() > 100);
            QVERIFY(!f.fromCache);
            first = f.body;
        }
        // One request shows that the first fetch did reach the server and was not answered from
        // elsewhere.
        QCOMPARE(server.requestCount(QStringLiteral("/img/slate-sqr.jpg")), 1);
        server.setDropConnection(QStringLiteral("*"));
        ImageCacheFactory restarted(dir.path());
        QObject owner;
        QNetworkAccessManager* nam = restarted.create(&owner);
        const Fetch again = fetch(nam, url);
        QCOMPARE(again.error, QNetworkReply::NoError);
        QVERIFY(again.fromCache);
        QCOMPARE(again.body, first);
    }

    void unknownImageStillFailsCleanly() {
        DevServer server(QStringLiteral(BRELTA_DEVSERVER_DATA));
        QVERIFY(server.listen(0));
        QTemporaryDir dir;
        ImageCacheFactory factory(dir.path());
        QObject owner;
        // The server is listening, so the error comes from asking for this image and not from a
        // closed port.
        const Fetch f =
            fetch(factory.create(&owner), QUrl(server.origin() + QStringLiteral("/img/missing.jpg")));
        QVERIFY(f.error != QNetworkReply::NoError);
    }

    void installsOnEngine() {
        QQmlEngine engine;
        QTemporaryDir dir;
        installImageCache(&engine, dir.path());
        // The engine returns the base type. The cast gives null both when no factory is set and
        // when it is of another class, so the next check covers the two cases.
        auto* factory = dynamic_cast<ImageCacheFactory*>(engine.networkAccessManagerFactory());
        QVERIFY(factory);
        QCOMPARE(factory->directory(), dir.path());
        installImageCache(nullptr); // nothing to install on: no crash
        QVERIFY(imageCacheDirectory().endsWith(QStringLiteral("/images")));
    }
};

QTEST_GUILESS_MAIN(TestImageCache)
#include "tst_imagecache.moc"
