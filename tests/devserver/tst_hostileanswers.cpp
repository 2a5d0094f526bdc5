// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sample server's hostile switches: HTML in titles and cues, local addresses in items, and a
// redirect to another loopback host; each on a path pattern, through C++ and the control endpoint.
#include "devserver/DevServer.h"
#include "devserver/HostileAnswers.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QtTest>

namespace {
// What remains of a reply once it is deleted. The status stays 0 when no HTTP status arrived, so
// comparing it with 200 or 302 fails plainly.
struct Answer {
    int status = 0;
    QByteArray body;
    QByteArray location;
    // A body that is not a JSON object gives an empty object; lookups chained on it then give
    // empty values, and the comparison fails instead of crashing.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// The pattern "Audio*" used below covers this category but not kVideos, whose last part begins
// with "VOD".
const QString kSongs = QStringLiteral("/mediator/v1/categories/E/AudioOriginalSongs");
const QString kVideos = QStringLiteral("/mediator/v1/categories/E/VODOriginalSongs");
} // namespace

class TestHostileAnswers : public QObject {
    Q_OBJECT
    std::unique_ptr<DevServer> m_server;
    QNetworkAccessManager m_nam;

    // One GET that does not follow redirects, so the test sees them.
    Answer get(const QString& address) {
        QNetworkRequest request{QUrl(address)};
        // Needed by otherHostRedirect, which reads the 302 and its Location itself and counts the
        // requests reaching the other host.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = m_nam.get(request);
        // The nested loop turns the asynchronous request into a blocking call while events are
        // still delivered.
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Ends the wait after 20 seconds, so a reply that never finishes fails a comparison
        // instead of hanging the run. With the loop as its context, the timer cannot fire into it
        // after this method has returned.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        Answer a;
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        a.body = reply->readAll();
        a.location = reply->rawHeader("Location");
        reply->deleteLater();
        return a;
    }
    // The target must begin with a slash, as it is joined to the origin with nothing between.
    Answer local(const QString& target) { return get(m_server->origin() + target); }
    QJsonObject firstItem(const QString& path) {
        return local(path).json().value("category").toObject().value("media").toArray().first().toObject();
    }

private slots:
    // Runs before each data row too, so the switches and the beacon count start afresh. Port 0
    // lets the system pick a free port, which is why addresses are built from origin() after
    // listening.
    void init() {
        m_server = std::make_unique<DevServer>(QStringLiteral(BRELTA_DEVSERVER_DATA));
        QVERIFY(m_server->listen(0));
    }
    void cleanup() { m_server.reset(); }

    void htmlText_data() {
        QTest::addColumn<bool>("byControl");
        QTest::newRow("C++") << false;
        QTest::newRow("control endpoint") << true;
    }
    // Titles and names carry the beacon image, descriptions the escaped link too; a path outside
    // the pattern is answered as before.
    void htmlText() {
        QFETCH(bool, byControl);
        // Read before the switch is on: this is the reference for the prefixed title and for the
        // title after clearing. Being free of '<', it shows that any markup seen later was added.
        const QString plainTitle = firstItem(kSongs).value("title").toString();
        QVERIFY(!plainTitle.contains('<'));
        if (byControl)
            QCOMPARE(local("/__control/htmltext?path=/mediator/v1/categories/E/Audio*").status, 200);
        else
            m_server->setHtmlText("/mediator/v1/categories/E/Audio*");
        const QString title = hostile::titlePrefix(m_server->beaconUrl());
        // Pins the prefix to its literal form; otherwise the checks below would only compare the
        // helper with itself.
        QCOMPARE(title, QStringLiteral("<img src=\"%1/beacon\">").arg(m_server->origin()));
        const QJsonObject answer = local(kSongs).json();
        // The category's own name is not known here, so only as many characters as the prefix has
        // are compared.
        QCOMPARE(answer.value("category").toObject().value("name").toString().left(title.size()), title);
        const QJsonObject item =
            answer.value("category").toObject().value("media").toArray().first().toObject();
        QCOMPARE(item.value("title").toString(), title + plainTitle);
        QVERIFY(item.value("description").toString().startsWith(hostile::bodyPrefix(m_server->beaconUrl())));
        // The link is written with &lt; and &gt;, so it becomes a tag only for a reader that
        // decodes the references.
        QVERIFY(
            hostile::bodyPrefix(m_server->beaconUrl()).contains("&lt;a href=\"file:///etc/hostname\"&gt;"));
        QCOMPARE(firstItem(kVideos).value("title").toString().indexOf('<'), -1);
        // Serving answers that name the beacon does not count as a hit; only the request for
        // /beacon below moves the count from 0 to 1.
        QCOMPARE(m_server->beaconHits(), 0);
        local("/beacon");
        QCOMPARE(m_server->beaconHits(), 1);
        local("/__control/clear");
        QCOMPARE(firstItem(kSongs).value("title").toString(), plainTitle);
    }

    // The cue's own text stays, inside <b>, after the beacon image written as references; the
    // other files are served as they are.
    void htmlCues() {
        // The pattern covers the MP3 as well, so its unchanged bytes show that a match alone does
        // not alter a file.
        m_server->setHtmlText("/media/*");
        const Answer vtt = local("/media/sample.vtt");
        QCOMPARE(vtt.status, 200);
        // Compares the whole body, so the header, the blank line and the cue's times must survive
        // too.
        QCOMPARE(
            QString::fromUtf8(vtt.body),
            QStringLiteral("WEBVTT\n\n00:00:00.500 --> 00:00:03.500\n&lt;img src=\"%1\"&gt; <b>Brelta sample "
                           "subtitle</b>\n")
                .arg(m_server->beaconUrl()));
        QFile mp3(QStringLiteral(BRELTA_DEVSERVER_DATA "/files/media/tone-a.mp3"));
        QVERIFY(mp3.open(QIODevice::ReadOnly));
        QCOMPARE(local("/media/tone-a.mp3").body, mp3.readAll());
    }

    void localAddresses_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("asPaths");
        QTest::newRow("file addresses") << "/__control/localaddresses?path=*" << false;
        QTest::newRow("plain paths") << "/__control/localaddresses?path=*&form=path" << true;
    }
    // Media, subtitles and artwork of the server name the same files on disk.
    void localAddresses() {
        QFETCH(QString, control);
        QFETCH(bool, asPaths);
        QCOMPARE(local(control).status, 200);
        const QJsonObject video = firstItem(kVideos);
        const QJsonObject file = video.value("files").toArray().first().toObject();
        const QString media = file.value("progressiveDownloadURL").toString();
        const QString subtitles = file.value("subtitles").toObject().value("url").toString();
        const QString art = video.value("images").toObject().value("lss").toObject().value("md").toString();
        for (const QString& address : {media, subtitles, art}) {
            QVERIFY2(asPaths ? address.startsWith('/') : address.startsWith("file:///"), qPrintable(address));
            const QString path = asPaths ? address : QUrl(address).toLocalFile();
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
            // canonicalPath() resolves links in the data folder, so the served paths must be built
            // on the resolved folder as well.
            QVERIFY(path.startsWith(QDir(QStringLiteral(BRELTA_DEVSERVER_DATA "/files")).canonicalPath()));
        }
        QVERIFY(subtitles.endsWith("/media/sample.vtt"));
    }

    // A 302 to the same target on 127.0.0.2, which answers it and is counted apart.
    void otherHostRedirect() {
        // Empty until the switch is turned on, so the origin has to be read after the control
        // request.
        QCOMPARE(m_server->otherHostOrigin(), QString());
        QCOMPARE(local("/__control/otherhost?path=/tokens/*").status, 200);
        const QString other = m_server->otherHostOrigin();
        QVERIFY2(other.startsWith("http://127.0.0.2:"), qPrintable(other));
        const Answer redirect = local("/tokens/jwl-public.jwt");
        QCOMPARE(redirect.status, 302);
        QCOMPARE(redirect.location, (other + "/tokens/jwl-public.jwt").toUtf8());
        // Still 0, as the redirect was answered by the first host and get() did not follow it.
        QCOMPARE(m_server->otherHostRequestCount(), 0);
        const Answer there = get(other + "/tokens/jwl-public.jwt");
        QCOMPARE(there.status, 200);
        QCOMPARE(QString::fromLatin1(there.body), m_server->token());
        QCOMPARE(m_server->otherHostRequestCount(), 1);
        QCOMPARE(local("/mediator/v1/languages/E/web").status, 200); // outside the pattern
        m_server->clearFaults();
        QCOMPARE(local("/tokens/jwl-public.jwt").status, 200);
    }

    void patterns_data() {
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("expected");
        // For "/a/b" all four match: the exact one leads, then the prefixes "/a/b", "/a/" and the
        // empty one of "*", by falling length. The input order differs, so the result cannot
        // merely echo it.
        QTest::newRow("exact first, then longer prefixes")
            << QStringList{"*", "/a/*", "/a/b", "/a/b*"} << "/a/b"
            << QStringList{"/a/b", "/a/b*", "/a/*", "*"};
        QTest::newRow("none") << QStringList{"/x", "/y*"} << "/a" << QStringList{};
    }
    void patterns() {
        QFETCH(QStringList, patterns);
        QFETCH(QString, path);
        QFETCH(QStringList, expected);
        QCOMPARE(hostile::matchingPatterns(patterns, path), expected);
    }
};

QTEST_MAIN(TestHostileAnswers)
#include "tst_hostileanswers.moc"
