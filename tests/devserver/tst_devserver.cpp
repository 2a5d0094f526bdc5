// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sample catalogue server over loopback: shapes of its answers, origin substitution, media
// with ranges, the request log, the fault switches and the synthetic catalogue's size.
#include "devserver/DevServer.h"
#include "support/Sanitizers.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// A plain copy of what a reply held, so a test can go on using it after the reply is gone. A
// status of 0 means no HTTP status arrived, and a length of -1 means there was no Content-Length
// header.
struct Answer {
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QByteArray contentType;
    qint64 contentLength = -1;
    QByteArray contentRange;
    QByteArray etag;
    QByteArray lastModified;
    // A body that is not a JSON object, such as the list sent with a 404, gives an empty object
    // here. Tests of those answers parse the body themselves.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// The 21 category keys that the tests walk through. The synthetic catalogue is set up with the
// same number of main categories, so a change to this list also touches the sums in
// syntheticCatalogueIsLarge().
const QStringList kMainKeys{"VideoOnDemand",         "Audio",          "AudioOriginalSongs",
                            "KingdomMelodies",       "SJJMeetings",    "SJJChorus",
                            "SJJInstrumental",       "Vocal",          "AudioChildrenSongs",
                            "DramaticBibleReadings", "Dramas",         "VODMusicVideos",
                            "VODOriginalSongs",      "VODSJJMeetings", "ChildrensSongs",
                            "VODConvMusic",          "MakingMusic",    "VODSingToJah",
                            "StudioTalks",           "DramasGoodNews", "BibleBooks"};
} // namespace

// Each test gets its own server on a free loopback port and talks to it over real HTTP. The
// helpers wait in a local event loop, which also gives the server its turn to read requests and
// write answers. Faults are set either with the C++ setters or through the addresses under
// /__control/, and several tests go both ways to show that they do the same.
class TestDevServer : public QObject {
    Q_OBJECT

private:
    DevServer* m_server = nullptr;
    // Shared by all the tests, unlike the server. Since it can keep connections open and repeat
    // requests by itself, tests that need an exact number of answers use rawBody() instead.
    QNetworkAccessManager m_nam;

    // Sends one request and blocks until it is finished or 20 seconds have gone by. The target
    // starts with a slash and has the origin put in front of it. HTTP errors do not fail the test
    // here; they end up in the returned fields for the caller to judge.
    Answer get(DevServer& server, const QString& target,
               const QList<QPair<QByteArray, QByteArray>>& headers = {}, const QByteArray& verb = "GET") {
        QNetworkRequest request(QUrl(server.origin() + target));
        for (const auto& [k, v] : headers)
            request.setRawHeader(k, v);
        QNetworkReply* reply = verb == "HEAD" ? m_nam.head(request) : m_nam.sendCustomRequest(request, verb);
        QEventLoop loop;
        // The loop is the receiver of both this connection and the timer, so both end with it when
        // the function returns and a late timer cannot fire into a dead loop.
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        Answer a;
        // The loop can also end by the timer. The reply is then aborted and marked as timed out,
        // which keeps a silent server apart from one that dropped the connection.
        if (!reply->isFinished()) {
            reply->abort();
            a.error = QNetworkReply::TimeoutError;
        } else {
            a.error = reply->error();
        }
        // Without an HTTP answer the attribute is missing and converts to 0. The test of dropped
        // connections relies on that.
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        a.body = reply->readAll();
        a.contentType = reply->rawHeader("Content-Type");
        if (reply->hasRawHeader("Content-Length"))
            a.contentLength = reply->rawHeader("Content-Length").toLongLong();
        a.contentRange = reply->rawHeader("Content-Range");
        a.etag = reply->rawHeader("ETag");
        a.lastModified = reply->rawHeader("Last-Modified");
        reply->deleteLater();
        return a;
    }
    // One GET on its own connection, read until the server closes it: unlike the access manager,
    // which resends a request quietly when the connection closes early, this sees each answer.
    QByteArray rawBody(const QString& target, const QByteArray& extraHeaders = {}) {
        QTcpSocket socket;
        QByteArray all;
        QEventLoop loop;
        // The request goes out once the connection stands. Lines passed in extraHeaders must each
        // end with \r\n, as they are pasted in front of the last header.
        connect(&socket, &QTcpSocket::connected, &loop, [&] {
            socket.write("GET " + target.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders +
                         "Connection: close\r\n\r\n");
        });
        connect(&socket, &QTcpSocket::readyRead, &loop, [&] { all += socket.readAll(); });
        connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        socket.connectToHost(QHostAddress::LocalHost, m_server->port());
        loop.exec();
        all += socket.readAll();
        // The headers end at the first empty line. Its marker is four bytes long, hence the 4, and
        // what follows is the body exactly as sent, even when the server stopped too early.
        return all.mid(all.indexOf("\r\n\r\n") + 4);
    }
    Answer get(const QString& target, const QList<QPair<QByteArray, QByteArray>>& headers = {}) {
        return get(*m_server, target, headers);
    }
    // Reads target until it ends or more than limit bytes have come (then aborts), dropping the
    // bytes but its first kilobyte: how the hostile switches are looked at without holding them.
    struct Stream {
        int status = 0;
        qint64 contentLength = -1;
        qint64 received = 0;
        bool ended = false; // the body ended by itself before the limit
        QByteArray start;
    };
    Stream stream(const QString& target, qint64 limit) {
        QNetworkReply* reply = m_nam.get(QNetworkRequest(QUrl(m_server->origin() + target)));
        // Limits what the reply holds unread to 1 MiB. Without it the network code could pile up
        // an endless body faster than it is read here, and the memory check in hostileSwitches()
        // would measure the client.
        reply->setReadBufferSize(1024 * 1024);
        Stream out;
        QEventLoop loop;
        connect(reply, &QNetworkReply::readyRead, &loop, [&] {
            const QByteArray piece = reply->readAll();
            if (out.start.size() < 1024)
                out.start += piece.left(1024 - out.start.size());
            out.received += piece.size();
            if (out.received > limit)
                loop.quit();
        });
        connect(reply, &QNetworkReply::finished, &loop, [&] {
            // A body that breaks off also finishes the reply, but with an error, so it does not
            // count as ended.
            out.ended = reply->error() == QNetworkReply::NoError;
            loop.quit();
        });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->hasRawHeader("Content-Length"))
            out.contentLength = reply->rawHeader("Content-Length").toLongLong();
        if (!reply->isFinished()) {
            // abort() emits finished as well. Cutting the connections first keeps the handlers
            // above from running again for an ending that this function caused itself.
            disconnect(reply, nullptr, &loop, nullptr);
            reply->abort();
        } else {
            // Bytes that came in with the end of the reply may still be unread, so they are added
            // before the totals are used.
            const QByteArray rest = reply->readAll();
            out.received += rest.size();
            if (out.start.size() < 1024)
                out.start += rest.left(1024 - out.start.size());
        }
        reply->deleteLater();
        return out;
    }

    // Resident memory of this process in kB, taken from a line such as "VmRSS: 12345 kB". Where
    // /proc does not exist the result is -1 both before and after, so the difference is 0 and the
    // memory check passes.
    static qint64 residentKb() {
        QFile f("/proc/self/status");
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
        return -1;
    }

    static QString categoryPath(const QString& lang, const QString& key) {
        return QStringLiteral("/mediator/v1/categories/%1/%2?detailed=1").arg(lang, key);
    }

private slots:
    void init() {
        m_server = new DevServer(QStringLiteral(BRELTA_DEVSERVER_DATA), this);
        // Port 0 asks the system for a free port, so tests can run side by side. The real port,
        // and with it the origin, is known only after this call.
        QVERIFY(m_server->listen(0));
        QVERIFY(m_server->origin().startsWith("http://127.0.0.1:"));
        QCOMPARE(m_server->origin(), QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()));
    }
    void cleanup() {
        // Deleted here although it has a parent, because the parent lives through the whole run
        // and the old servers would otherwise stay until its end.
        delete m_server;
        m_server = nullptr;
    }

    void everyKeyTheProgramAsksFor_data() {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("key");
        // Two shapes, two languages and 21 + 2 keys make 92 rows. The shape and language are part
        // of the row name, so a failure tells which answer was wrong.
        for (const bool legacy : {false, true}) {
            for (const QString lang : {"E", "S"}) {
                for (const QString& key : kMainKeys + QStringList{"recomendados", "LatestVideos"})
                    QTest::addRow("%s/%s/%s", legacy ? "legacy" : "real", qPrintable(lang), qPrintable(key))
                        << legacy << lang << key;
            }
        }
    }
    void everyKeyTheProgramAsksFor() {
        QFETCH(bool, legacy);
        QFETCH(QString, lang);
        QFETCH(QString, key);
        m_server->setLegacyShapes(legacy);
        const Answer a = get(categoryPath(lang, key));
        QCOMPARE(a.status, 200);
        QCOMPARE(a.contentType, QByteArray("application/json"));
        // The announced length must be that of the text after the origin was put in. The origin
        // and its {{ORIGIN}} mark differ in length, so a length taken too early would be wrong.
        QCOMPARE(a.contentLength, a.body.size());
        QVERIFY(!a.body.contains("{{ORIGIN}}"));
        const QJsonObject root = a.json();
        const QJsonObject cat = root.value("category").toObject();
        QCOMPARE(cat.value("key").toString(), key);
        QVERIFY(!cat.value("name").toString().isEmpty());
        QCOMPARE(root.value("language").toObject().value("languageCode").toString(), lang);
        // A category holds either subcategories or media. The type says which, and the two checks
        // after it demand that exactly the other list is empty.
        const bool container = cat.value("type").toString() == "container";
        QCOMPARE(cat.value("subcategories").toArray().isEmpty(), !container);
        QCOMPARE(cat.value("media").toArray().isEmpty(), container);
        const QStringList topLevel{"Audio", "VideoOnDemand", "recomendados", "LatestVideos"};
        if (legacy) {
            QVERIFY(root.value("pagination").isObject());
            QCOMPARE(cat.contains("parentCategory"), !topLevel.contains(key));
        } else {
            // Pages only where there are media; "parentCategory" null at the top.
            QCOMPARE(root.value("pagination").isObject(), !container);
            // A missing field is undefined in Qt, not null, so this holds for the top categories
            // only when the null is really written. The older shape leaves the field out instead.
            QCOMPARE(cat.value("parentCategory").isNull(), topLevel.contains(key));
            QVERIFY(cat.contains("parentCategory"));
            for (const QJsonValue& sub : cat.value("subcategories").toArray())
                QVERIFY(sub.toObject().value("media").isArray() &&
                        sub.toObject().value("media").toArray().isEmpty());
        }
    }

    void addressesPointAtThisServer() {
        const Answer a = get(categoryPath("E", "AudioOriginalSongs"));
        const QJsonArray media = a.json().value("category").toObject().value("media").toArray();
        QVERIFY(media.size() >= 5);
        const QString url = media.at(0)
                                .toObject()
                                .value("files")
                                .toArray()
                                .at(0)
                                .toObject()
                                .value("progressiveDownloadURL")
                                .toString();
        QVERIFY2(url.startsWith(m_server->origin() + "/media/"), qPrintable(url));
        // The address is absolute and get() adds the origin itself, so it is cut off first.
        const Answer file = get(url.mid(m_server->origin().size()));
        QCOMPARE(file.status, 200);
        QCOMPARE(file.contentType, QByteArray("audio/mpeg"));
        QCOMPARE(file.contentLength, file.body.size());
        QCOMPARE(
            qint64(file.body.size()),
            media.at(0).toObject().value("files").toArray().at(0).toObject().value("filesize").toInteger());
        const QString image =
            media.at(0).toObject().value("images").toObject().value("sqr").toObject().value("md").toString();
        const Answer picture = get(image.mid(m_server->origin().size()));
        QCOMPARE(picture.status, 200);
        QCOMPARE(picture.contentType, QByteArray("image/jpeg"));
        // FF D8 are the two bytes a JPEG file starts with, so the body is checked as well as the
        // declared type.
        QVERIFY(picture.body.startsWith("\xFF\xD8"));
        // The default artwork lives at its fixed path on the artwork host.
        QCOMPARE(get("/assets/m/502016501/univ/art/502016501_univ_lsr_md.jpg").status, 200);
    }

    void legacyItemVariationsArePresent() {
        m_server->setLegacyShapes(true);
        // Items without "guid", "description", "images"; with and without "format" and
        // "durationFormatted"; video files labelled "720p" and "360p".
        int noGuid = 0, noDescription = 0, noImages = 0, withFormat = 0, withoutFormat = 0, formatted = 0,
            unformatted = 0, hd = 0, sd = 0;
        // No single category needs to show every variation; the counters add up over all four.
        // Each comparison adds 0 or 1, and at the end it is enough that none is still zero.
        for (const QString key : {"AudioOriginalSongs", "Vocal", "LatestVideos", "BibleBooks"}) {
            const QJsonArray media =
                get(categoryPath("E", key)).json().value("category").toObject().value("media").toArray();
            for (const QJsonValue& v : media) {
                const QJsonObject item = v.toObject();
                noGuid += !item.contains("guid");
                noDescription += !item.contains("description");
                noImages += !item.contains("images");
                (item.contains("durationFormatted") ? formatted : unformatted)++;
                for (const QJsonValue& f : item.value("files").toArray()) {
                    const QJsonObject file = f.toObject();
                    if (item.value("type") == "audio")
                        (file.contains("format") ? withFormat : withoutFormat)++;
                    hd += file.value("label") == "720p";
                    sd += file.value("label") == "360p";
                }
            }
        }
        QVERIFY(noGuid && noDescription && noImages && withFormat && withoutFormat && formatted &&
                unformatted && hd && sd);
    }

    void realItemShapes() {
        // No "durationFormatted" or "format" anywhere; float durations; a label listed twice with
        // the burnt-in copy first; images missing, empty, or only in families such as "pnr".
        int burntFirst = 0, noImages = 0, emptyImages = 0, otherFamiliesOnly = 0;
        for (const QString key : {"AudioOriginalSongs", "Vocal", "LatestVideos", "BibleBooks"}) {
            const QJsonArray media =
                get(categoryPath("E", key)).json().value("category").toObject().value("media").toArray();
            QVERIFY(!media.isEmpty());
            for (const QJsonValue& v : media) {
                const QJsonObject item = v.toObject();
                QVERIFY(!item.contains("durationFormatted"));
                QVERIFY(item.value("duration").isDouble() && item.value("durationFormattedHHMM").isString());
                const QJsonArray files = item.value("files").toArray();
                for (const QJsonValue& f : files) {
                    QVERIFY(!f.toObject().contains("format"));
                    QVERIFY(f.toObject().value("subtitled").isBool());
                }
                // Counts an item whose first two files share a label while the first one is marked
                // as subtitled. A client that takes the first file with a fitting label would pick
                // the burnt-in copy.
                if (files.size() >= 2 && files.at(0).toObject().value("subtitled").toBool() &&
                    files.at(1).toObject().value("label") == files.at(0).toObject().value("label"))
                    ++burntFirst;
                noImages += !item.contains("images");
                const QJsonObject images = item.value("images").toObject();
                // "images" present but empty is counted apart from "images" missing, since value()
                // gives an empty object for both.
                emptyImages += item.contains("images") && images.isEmpty();
                bool usual = false;
                for (const char* family : {"lss", "wsr", "sqr", "psr", "lsr"})
                    usual |= images.contains(family);
                otherFamiliesOnly += !images.isEmpty() && !usual;
            }
        }
        QVERIFY(burntFirst && noImages && emptyImages && otherFamiliesOnly);
    }

    void listingShapes() {
        // The real listing: the top categories in a list, without their contents.
        const Answer a = get("/mediator/v1/categories/S?detailed=1");
        QCOMPARE(a.status, 200);
        QStringList keys;
        for (const QJsonValue& c : a.json().value("categories").toArray()) {
            keys << c.toObject().value("key").toString();
            QVERIFY(!c.toObject().contains("subcategories") && !c.toObject().contains("media"));
        }
        // The comparison covers the order too, not just which keys are there.
        QCOMPARE(keys, QStringList({"Audio", "LatestVideos", "VideoOnDemand", "recomendados"}));
        QVERIFY(!a.body.contains("{{ORIGIN}}"));
        // The older one: every category keyed by its name.
        m_server->setLegacyShapes(true);
        // In this shape "categories" is an object with the keys as names, where the other one has
        // a list. Reading it as an object from the wrong shape would give nothing.
        const QJsonObject categories =
            get("/mediator/v1/categories/S?detailed=1").json().value("categories").toObject();
        for (const QString& key : kMainKeys)
            QCOMPARE(categories.value(key).toObject().value("key").toString(), key);
    }

    void unknownCategoryOrLanguageIs404() {
        for (const QString& path : {categoryPath("E", "NoSuchCategory"), categoryPath("ZZ", "Audio"),
                                    QStringLiteral("/mediator/v1/categories/ZZ?detailed=1")}) {
            const Answer a = get(path);
            QCOMPARE(a.status, 404);
            // The service's error body is a list.
            const QJsonDocument body = QJsonDocument::fromJson(a.body);
            QVERIFY2(body.isArray(), a.body.constData());
            QCOMPARE(body.array().at(0).toObject().value("title").toString(), QStringLiteral("Not Found"));
            QCOMPARE(body.array().at(0).toObject().value("status").toInt(), 404);
        }
        // A path that steps out of the media folder gets the same answer as a file that does not
        // exist.
        QCOMPARE(get("/media/%2e%2e/%2e%2e/languages.json").status, 404);
        QCOMPARE(get("/nothing/here.mp3").status, 404);
        m_server->setLegacyShapes(true);
        QCOMPARE(get(categoryPath("E", "NoSuchCategory")).status, 404);
    }

    void longCategoryComesInPages() {
        const QString path = categoryPath("E", "AudioCompleteCollection");
        const QJsonObject first = get(path).json();
        QCOMPARE(first.value("category").toObject().value("media").toArray().size(), DevServer::kPageLimit);
        QCOMPARE(first.value("pagination").toObject().value("totalCount").toInt(), 120);
        // Of 120 items, 100 are skipped, so 20 are left although 50 were asked for. The total
        // stays 120 on each page, and an offset past the end gives an empty list.
        const QJsonObject last = get(path + "&offset=100&limit=50").json();
        const QJsonArray media = last.value("category").toObject().value("media").toArray();
        QCOMPARE(media.size(), 20);
        QCOMPARE(last.value("pagination").toObject().value("offset").toInt(), 100);
        QCOMPARE(
            get(path + "&offset=500").json().value("category").toObject().value("media").toArray().size(), 0);
        // Every item is a different one.
        QSet<QString> ids;
        // Offsets 0, 40 and 80 cover the collection in three pages. 120 different keys in the set
        // mean that the pages neither overlap nor leave a gap.
        for (int offset = 0; offset < 120; offset += 40)
            for (const QJsonValue& v : get(path + QStringLiteral("&offset=%1&limit=40").arg(offset))
                                           .json()
                                           .value("category")
                                           .toObject()
                                           .value("media")
                                           .toArray())
                ids.insert(v.toObject().value("naturalKey").toString());
        QCOMPARE(ids.size(), 120);
    }

    void languagesListHasSignAndRightToLeft() {
        const Answer a = get("/mediator/v1/languages/E/web");
        QCOMPARE(a.status, 200);
        QCOMPARE(a.contentType, QByteArray("application/json"));
        bool sign = false, rtl = false, english = false, spanish = false;
        for (const QJsonValue& v : a.json().value("languages").toArray()) {
            const QJsonObject l = v.toObject();
            for (const char* m : {"code", "locale", "name", "vernacular", "script"})
                QVERIFY(l.value(m).isString());
            QVERIFY(l.value("isSignLanguage").isBool() && l.value("isRTL").isBool());
            sign |= l.value("isSignLanguage").toBool();
            rtl |= l.value("isRTL").toBool();
            english |= l.value("code") == "E";
            spanish |= l.value("code") == "S";
        }
        QVERIFY(sign && rtl && english && spanish);
    }

    void alertsNeedTheToken() {
        const QString list = QStringLiteral("/apis/alerts/list?type=news&lang=E&limit=5");
        QCOMPARE(get(list).status, 401);
        const Answer token = get("/tokens/jwl-public.jwt");
        QCOMPARE(token.status, 200);
        QCOMPARE(token.body, m_server->token().toLatin1());
        // A JWT whose payload says until when, about a week ahead.
        const QList<QByteArray> parts = token.body.split('.');
        // A JWT is three base64url parts joined by dots, and the middle one is the payload with
        // the expiry time "exp" in seconds.
        QCOMPARE(parts.size(), 3);
        const qint64 exp =
            QJsonDocument::fromJson(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding))
                .object()
                .value("exp")
                .toInteger();
        // Six days are demanded of a token meant for about seven, which leaves a day of slack for
        // clocks and rounding.
        QVERIFY(exp > QDateTime::currentSecsSinceEpoch() + 6 * 24 * 3600);
        const QByteArray bearer = "Bearer " + token.body;
        for (const QString lang : {"E", "S"}) {
            const QJsonArray alerts =
                get("/apis/alerts/list?type=news&lang=" + lang + "&limit=5", {{"Authorization", bearer}})
                    .json()
                    .value("alerts")
                    .toArray();
            QVERIFY(!alerts.isEmpty());
            const QJsonObject alert = alerts.at(0).toObject();
            for (const char* m : {"guid", "languageCode", "title", "body", "type"})
                QVERIFY(alert.contains(m));
            QVERIFY(!alert.contains("id") && !alert.contains("url") && !alert.contains("description"));
            QVERIFY(alert.value("body").toString().contains("<p>"));
        }
        QCOMPARE(get("/apis/alerts/list?type=news&lang=S&limit=1", {{"Authorization", bearer}})
                     .json()
                     .value("alerts")
                     .toArray()
                     .size(),
                 1);
        // A replaced token no longer opens the list.
        get("/__control/rotatetoken");
        // The header still carries the first token, so it is refused now. The next line asks
        // token() again, which returns the one that replaced it.
        QCOMPARE(get(list, {{"Authorization", bearer}}).status, 401);
        QCOMPARE(get(list, {{"Authorization", "Bearer " + m_server->token().toLatin1()}}).status, 200);
    }

    void legacyAlertsPerLanguage() {
        m_server->setLegacyShapes(true);
        for (const QString lang : {"E", "S"}) {
            const QJsonArray alerts =
                get("/apis/alerts/list?type=news&lang=" + lang + "&limit=5").json().value("alerts").toArray();
            QVERIFY(!alerts.isEmpty());
            for (const char* m : {"id", "title", "description", "url"})
                QVERIFY(alerts.at(0).toObject().contains(m));
        }
        QCOMPARE(get("/apis/alerts/list?type=news&lang=S&limit=1").json().value("alerts").toArray().size(),
                 1);
        // An unknown language gives an empty list of alerts here, unlike the category addresses,
        // which answer 404.
        QCOMPARE(get("/apis/alerts/list?type=news&lang=XX&limit=5").json().value("alerts").toArray().size(),
                 0);
    }

    void mediaRanges() {
        const Answer whole = get("/media/sample-720p.mp4");
        QCOMPARE(whole.status, 200);
        QCOMPARE(whole.contentType, QByteArray("video/mp4"));
        const Answer part = get("/media/sample-720p.mp4", {{"Range", "bytes=100-199"}});
        QCOMPARE(part.status, 206);
        // Both ends of a range are included, so 100-199 is 100 bytes. The form -10 below means the
        // last ten, and a start past the end of the file gives 416.
        QCOMPARE(part.body, whole.body.mid(100, 100));
        QCOMPARE(part.contentRange, "bytes 100-199/" + QByteArray::number(whole.body.size()));
        QCOMPARE(get("/media/sample-720p.mp4", {{"Range", "bytes=-10"}}).body, whole.body.right(10));
        QCOMPARE(get("/media/sample-720p.mp4", {{"Range", "bytes=99999999-"}}).status, 416);
        const Answer blob = get("/synthetic/blob/300000", {{"Range", "bytes=250000-"}});
        QCOMPARE(blob.status, 206);
        // Two separate requests for the same blob are compared, so its bytes must be the same each
        // time. The open range from 250000 covers the last 50000.
        QCOMPARE(blob.body, get("/synthetic/blob/300000").body.mid(250000));
    }

    void validatorsAndIfRange_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("file") << "/media/sample-720p.mp4";
        QTest::newRow("blob") << "/synthetic/blob/300000";
    }
    void validatorsAndIfRange() {
        QFETCH(QString, path);
        const Answer whole = get(path);
        QCOMPARE(whole.status, 200);
        // More than two characters, so that there is something between the quotes.
        QVERIFY(whole.etag.startsWith('"') && whole.etag.endsWith('"') && whole.etag.size() > 2);
        QVERIFY(whole.lastModified.endsWith(" GMT"));
        QCOMPARE(get(path).etag, whole.etag); // stable
        const QByteArray range = "bytes=1000-";
        // Either validator keeps the range; any other, or a weak form, gets the whole body.
        const Answer byTag = get(path, {{"Range", range}, {"If-Range", whole.etag}});
        QCOMPARE(byTag.status, 206);
        QCOMPARE(byTag.body, whole.body.mid(1000));
        QCOMPARE(byTag.etag, whole.etag);
        QCOMPARE(get(path, {{"Range", range}, {"If-Range", whole.lastModified}}).status, 206);
        const Answer other = get(path, {{"Range", range}, {"If-Range", "\"other\""}});
        QCOMPARE(other.status, 200);
        QCOMPARE(other.body, whole.body);
        QCOMPARE(get(path, {{"Range", range}, {"If-Range", "W/" + whole.etag}}).status, 200);
        QCOMPARE(get(path, {{"Range", range}, {"If-Range", "Mon, 01 Jan 2001 00:00:00 GMT"}}).status, 200);
    }

    void fileValidatorsFollowTheFile() {
        QTemporaryDir data;
        // The server is given the folder above "files", and files/media/x.bin below it is served
        // as /media/x.bin.
        QVERIFY(QDir().mkpath(data.filePath("files/media")));
        QFile f(data.filePath("files/media/x.bin"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'a'));
        f.close();
        DevServer server(data.path());
        QVERIFY(server.listen(0));
        const Answer before = get(server, "/media/x.bin");
        QVERIFY(!before.etag.isEmpty());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(6000, 'b'));
        f.close();
        // The range starts where the old file ended. Were the old tag still accepted, the client
        // would get the last 1000 bytes of the new file and join them to 5000 old ones; the
        // changed tag makes the server send all 6000.
        const Answer after =
            get(server, "/media/x.bin", {{"Range", "bytes=5000-"}, {"If-Range", before.etag}});
        QCOMPARE(after.status, 200);
        QCOMPARE(after.body, QByteArray(6000, 'b'));
        QVERIFY(after.etag != before.etag);
    }

    void dropAfterAndCorrupt_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("viaControl");
        QTest::newRow("drop, C++") << "dropafter" << false;
        QTest::newRow("drop, endpoint") << "dropafter" << true;
        QTest::newRow("corrupt, C++") << "corrupt" << false;
        QTest::newRow("corrupt, endpoint") << "corrupt" << true;
    }
    void dropAfterAndCorrupt() {
        QFETCH(QString, control);
        QFETCH(bool, viaControl);
        const QString path = "/synthetic/blob/300000";
        // Fetched before a switch is set, as the reference for all the comparisons that follow.
        const Answer clean = get(path);
        const bool drop = control == "dropafter";
        if (viaControl)
            QCOMPARE(get("/__control/" + control + "?path=/synthetic/blob/*&bytes=70000&times=2").status,
                     200);
        else if (drop)
            m_server->setDropAfter("/synthetic/blob/*", 70000, 2);
        else
            m_server->setCorruptBody("/synthetic/blob/*", true, 2);
        for (int i = 0; i < 2; ++i) {
            if (drop) {
                // Read over a plain socket, because a quiet resend by the access manager would use
                // up one of the two faulty answers.
                const QByteArray body = rawBody(path, "Range: bytes=1000-\r\n");
                // The limit counts the body bytes of this answer, not positions in the blob: with
                // a start at 1000 it ends at 71000.
                QCOMPARE(body.size(), 70000);
                QCOMPARE(body, clean.body.mid(1000, 70000));
            } else {
                const Answer a = get(path, {{"Range", "bytes=1000-"}});
                // A corrupt answer looks right from outside, with the full 300000 - 1000 bytes
                // announced and no error. Only comparing the content gives it away.
                QCOMPARE(a.contentLength, 299000);
                QCOMPARE(a.error, QNetworkReply::NoError);
                QCOMPARE(a.body.size(), 299000);
                QVERIFY(a.body != clean.body.mid(1000));
                QVERIFY(a.body.at(0) != clean.body.at(1000)); // the first byte sent
                // Damage also sits at a fixed place in the blob, byte 4113. In an answer that
                // starts at 1000 this is index 3113. The byte right after the first one is checked
                // to be intact.
                QVERIFY(a.body.at(4096 + 17 - 1000) != clean.body.at(4096 + 17));
                QCOMPARE(a.body.at(1), clean.body.at(1001));
            }
        }
        // The count is spent: the third answer is whole and clean.
        const Answer third = get(path);
        QCOMPARE(third.error, QNetworkReply::NoError);
        QCOMPARE(third.body, clean.body);
        // Without times the switch stays until turned off.
        if (drop)
            m_server->setDropAfter("/synthetic/blob/*", 10);
        else
            m_server->setCorruptBody("/synthetic/blob/*");
        // Three rounds, one more than the count used above, to show that nothing is counted down
        // now.
        for (int i = 0; i < 3; ++i)
            QVERIFY((drop ? rawBody(path) : get(path).body) != clean.body);
        if (viaControl)
            QCOMPARE(get("/__control/" + control + "?path=/synthetic/blob/*&on=0").status, 200);
        else if (drop)
            m_server->setDropAfter("/synthetic/blob/*", -1);
        else
            m_server->setCorruptBody("/synthetic/blob/*", false);
        QCOMPARE(get(path).body, clean.body);
    }

    void headAnswersTheLengthOnly() {
        const Answer a = get(*m_server, "/media/tone-a.mp3", {}, "HEAD");
        QCOMPARE(a.error, QNetworkReply::NoError);
        QCOMPARE(a.status, 200);
        QVERIFY(a.body.isEmpty());
        // The length must be that of the file on disk even though no body is sent.
        QCOMPARE(a.contentLength,
                 QFileInfo(QStringLiteral(BRELTA_DEVSERVER_DATA "/files/media/tone-a.mp3")).size());
        QCOMPARE(m_server->requests().last().method, QByteArray("HEAD"));
    }

    void throttledAndTruncatedStreams() {
        m_server->setThrottle("/synthetic/blob/*", 200'000);
        QElapsedTimer clock;
        clock.start();
        const Answer slow = get("/synthetic/blob/100000");
        QCOMPARE(slow.body.size(), 100000);
        // 100000 bytes at 200000 a second take half a second. The bound of 300 ms leaves room for
        // a first burst.
        QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed()))); // 0.5 s at that rate
        m_server->setTruncated("/media/sample-720p.mp4");
        const Answer cut = get("/media/sample-720p.mp4");
        QVERIFY(cut.error != QNetworkReply::NoError);
        QVERIFY(cut.body.size() < cut.contentLength);
    }

    void requestLogRecordsHeaders() {
        QSignalSpy spy(m_server, &DevServer::requestReceived);
        get(categoryPath("E", "Audio"), {{"User-Agent", "BreltaTest/1"}, {"X-Probe", "one"}});
        get(categoryPath("E", "Audio"));
        QCOMPARE(spy.count(), 2);
        // The count takes a full target with its query as well as the beginning of one, as the
        // next lines show.
        QCOMPARE(m_server->requestCount(categoryPath("E", "Audio")), 2);
        QCOMPARE(m_server->requestCount("/mediator/v1/categories/E/"), 2);
        QCOMPARE(m_server->requestCount("/mediator/v1/categories/S/"), 0);
        const DevServerRequest first = m_server->requests().first();
        QCOMPARE(first.method, QByteArray("GET"));
        QCOMPARE(first.path, QStringLiteral("/mediator/v1/categories/E/Audio"));
        QCOMPARE(first.query, QStringLiteral("detailed=1"));
        // Header names are looked up without regard to case, as HTTP asks.
        QCOMPARE(first.header("user-agent"), QByteArray("BreltaTest/1"));
        QCOMPARE(first.header("X-PROBE"), QByteArray("one"));
        QVERIFY(!first.hasHeader("X-Absent"));
        get("/__control/count"); // control requests stay out of the log
        QCOMPARE(m_server->requestCount(), 2);
        m_server->clearLog();
        QCOMPARE(m_server->requestCount(), 0);
    }

    // What the log says each media answer sent: the byte sum a resume benchmark relies on.
    void requestLogCountsBodyBytes_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("whole") << "whole" << qint64(300000);
        QTest::newRow("range") << "range" << qint64(299000);
        QTest::newRow("dropped") << "dropped" << qint64(70000);
        QTest::newRow("head") << "head" << qint64(0);
    }
    void requestLogCountsBodyBytes() {
        QFETCH(QString, how);
        QFETCH(qint64, bytes);
        const QString path = "/synthetic/blob/300000";
        get(categoryPath("E", "Audio"));
        // Drops the category request just made, so the log holds the media answer alone and the
        // entry can be read by position.
        m_server->clearLog();
        if (how == "whole")
            QCOMPARE(get(path).body.size(), 300000);
        else if (how == "range")
            QCOMPARE(get(path, {{"Range", "bytes=1000-"}}).body.size(), 299000);
        else if (how == "head")
            QCOMPARE(get(*m_server, path, {}, "HEAD").status, 200);
        else {
            m_server->setDropAfter("/synthetic/blob/*", 70000, 1);
            QCOMPARE(rawBody(path).size(), 70000);
        }
        // Waits instead of reading once, since the client can have its answer before the server
        // has finished the log entry.
        QTRY_COMPARE(m_server->requestLog().size(), 1);
        QTRY_COMPARE(m_server->requestLog().first().toMap().value("bodyBytes").toLongLong(), bytes);
        const Answer log = get("/__control/log");
        const QJsonArray requests = QJsonDocument::fromJson(log.body).object().value("requests").toArray();
        // Still one entry: asking for the log over HTTP does not add itself to it.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().toObject().value("bodyBytes").toInteger(), bytes);
        m_server->clearLog();
        QCOMPARE(m_server->requestLog().size(), 0);
    }

    void faults_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("status") << "status";
        QTest::newRow("malformed") << "malformed";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("drop") << "drop";
        QTest::newRow("delay") << "delay";
    }
    void faults() {
        QFETCH(QString, fault);
        // The faults are set on the path without its query, and the request below has one, so the
        // query plays no part in the match.
        const QString path = "/mediator/v1/categories/E/Audio";
        const QString other = categoryPath("E", "Vocal");
        if (fault == "status")
            m_server->setStatus(path, 503);
        else if (fault == "malformed")
            m_server->setMalformed(path);
        else if (fault == "truncated")
            m_server->setTruncated(path);
        else if (fault == "drop")
            m_server->setDropConnection(path);
        else
            m_server->setDelay(path, 400);

        QElapsedTimer clock;
        clock.start();
        const Answer a = get(path + "?detailed=1");
        if (fault == "status") {
            QCOMPARE(a.status, 503);
        } else if (fault == "malformed") {
            QCOMPARE(a.status, 200);
            QJsonParseError err{};
            QJsonDocument::fromJson(a.body, &err);
            QVERIFY(err.error != QJsonParseError::NoError);
        } else if (fault == "truncated") {
            QVERIFY(a.error != QNetworkReply::NoError);
            QVERIFY(a.body.size() < a.contentLength);
        } else if (fault == "drop") {
            QVERIFY(a.error != QNetworkReply::NoError);
            // The connection closes before any status line, so there is no status to report.
            QCOMPARE(a.status, 0);
            QVERIFY(a.body.isEmpty());
        } else {
            QVERIFY(clock.elapsed() >= 400);
            QCOMPARE(a.status, 200);
        }
        // At least one, not exactly one, because the access manager may repeat a request whose
        // connection was closed on it.
        QVERIFY(m_server->requestCount(path) >= 1);
        // Other paths are untouched, and clearing restores the path.
        QCOMPARE(get(other).status, 200);
        m_server->clearFaults();
        const Answer again = get(path + "?detailed=1");
        QCOMPARE(again.status, 200);
        QCOMPARE(again.json().value("category").toObject().value("key").toString(), QStringLiteral("Audio"));
    }

    void faultPatterns() {
        // The narrower pattern wins: an exact path over one with a star at its end, and that over
        // the star alone. The order in which they were set does not matter.
        m_server->setStatus("/mediator/v1/categories/E/*", 500);
        m_server->setStatus("/mediator/v1/categories/E/Vocal", 404);
        QCOMPARE(get(categoryPath("E", "Audio")).status, 500);
        QCOMPARE(get(categoryPath("E", "Vocal")).status, 404); // exact beats prefix
        QCOMPARE(get(categoryPath("S", "Audio")).status, 200);
        m_server->setStatus("*", 502);
        QCOMPARE(get("/mediator/v1/languages/E/web").status, 502);
        m_server->setStatus("/mediator/v1/categories/E/*", 0); // switched off: the wider pattern applies
        QCOMPARE(get(categoryPath("E", "Audio")).status, 502);
    }

    void controlEndpointFlipsSwitches() {
        QCOMPARE(get("/__control/status?path=/mediator/v1/languages/E/web&code=500").status, 200);
        QCOMPARE(get("/mediator/v1/languages/E/web").status, 500);
        QCOMPARE(get("/__control/drop?path=/apis/alerts/list").status, 200);
        QVERIFY(get("/apis/alerts/list?type=news&lang=E&limit=5").error != QNetworkReply::NoError);
        QCOMPARE(get("/__control/nonsense?path=/x").status, 404);
        QCOMPARE(get("/__control/status").status, 400);
        const QJsonArray log = get("/__control/log").json().value("requests").toArray();
        QVERIFY(!log.isEmpty());
        // Requests answered with a fault are logged too, and the control requests before them are
        // not, so the first entry is the one that got the 500.
        QCOMPARE(log.first().toObject().value("target").toString(),
                 QStringLiteral("/mediator/v1/languages/E/web"));
        get("/__control/clear");
        QCOMPARE(get("/mediator/v1/languages/E/web").status, 200);
    }

    void localPathsSwitchPutsPathsOnItems() {
        const QString vocal = categoryPath("E", "Vocal");
        // "image" may be given more than once. The items take the values in turn, so with two of
        // them even items get the first and odd items the second. At least three items are needed
        // to see the turn start over.
        QCOMPARE(get("/__control/localpaths?path=/mediator/v1/categories/E/*&image=/a/one.mp3&image=/a/"
                     "catalog.json&subtitles=/a/x.vtt")
                     .status,
                 200);
        const QJsonArray media = get(vocal).json().value("category").toObject().value("media").toArray();
        QVERIFY(media.size() >= 3);
        for (qsizetype i = 0; i < media.size(); ++i) {
            const QJsonObject item = media.at(i).toObject();
            QCOMPARE(item.value("localImage").toString(), i % 2 ? "/a/catalog.json" : "/a/one.mp3");
            QCOMPARE(item.value("localSubtitles").toString(), QStringLiteral("/a/x.vtt"));
            QVERIFY(item.contains("downloadDate"));
            QVERIFY(item.contains("files")); // the rest of the item as it was
        }
        // Other paths and languages are untouched; off again restores the answer.
        QVERIFY(!get(categoryPath("S", "Vocal")).body.contains("localImage"));
        QVERIFY(!get("/mediator/v1/languages/E/web").body.contains("localImage"));
        QCOMPARE(get("/__control/localpaths?path=/mediator/v1/categories/E/*&on=0").status, 200);
        QVERIFY(!get(vocal).body.contains("localImage"));
        m_server->setLocalPaths("/mediator/v1/categories/E/Vocal", {"/b/two.jpg"});
        QVERIFY(get(vocal).body.contains("/b/two.jpg"));
        m_server->clearFaults();
        QVERIFY(!get(vocal).body.contains("localImage"));
    }

    void hostileSwitches_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("target");
        QTest::addColumn<qint64>("announced"); // Content-Length expected: -1 none, -2 the whole body read
        QTest::addColumn<bool>("endless");     // no end within 64 MiB
        QTest::addColumn<QByteArray>("start");
        // 2147483648 is one more than a signed 32-bit number can hold, so lengths must be kept in
        // 64 bits. The LL on the first factor makes the whole product 64 bits wide.
        const qint64 twoGiB = 2LL * 1024 * 1024 * 1024;
        QTest::newRow("oversize list")
            << "oversizelist?path=/mediator/v1/categories/E/recomendados" << categoryPath("E", "recomendados")
            << qint64(-2) << false << QByteArray(R"({"category":{"key":"recomendados")");
        QTest::newRow("endless category")
            << "endless?path=/mediator/v1/categories/E/*" << categoryPath("E", "Audio") << qint64(-1) << true
            << QByteArray(R"({"category":{"key":"endless")");
        QTest::newRow("endless subtitles") << "endless?path=/media/sample.vtt"
                                           << "/media/sample.vtt" << qint64(-1) << true
                                           << QByteArray("WEBVTT\n\n00:00:01.000 --> 00:00:02.000\n");
        QTest::newRow("endless token")
            << "endless?path=/tokens/jwl-public.jwt"
            << "/tokens/jwl-public.jwt" << qint64(-1) << true << QByteArray("eyJabc");
        QTest::newRow("2 GiB media, announced") << "oversize?path=/media/sample-360p.mp4"
                                                << "/media/sample-360p.mp4" << twoGiB << true << QByteArray();
        QTest::newRow("2 GiB media, unannounced")
            << "oversize?path=/media/sample-360p.mp4&announce=0"
            << "/media/sample-360p.mp4" << qint64(-1) << true << QByteArray();
        QTest::newRow("sized media") << "oversize?path=/media/*&bytes=100000"
                                     << "/media/sample-360p.mp4" << qint64(100000) << false << QByteArray();
    }
    void hostileSwitches() {
        QFETCH(QString, control);
        QFETCH(QString, target);
        QFETCH(qint64, announced);
        QFETCH(bool, endless);
        QFETCH(QByteArray, start);
        QCOMPARE(get("/__control/" + control).status, 200);
        // Measured just before the stream. The growth allowed below is 48 MiB, less than the 64
        // MiB read in the endless rows, so holding the stream in memory would show.
        const qint64 before = residentKb();
        const Stream s = stream(target, 64LL * 1024 * 1024);
        QCOMPARE(s.status, 200);
        QVERIFY2(s.start.startsWith(start), s.start.left(80).constData());
        QCOMPARE(s.ended, !endless);
        if (endless)
            QVERIFY(s.received > 64LL * 1024 * 1024);
        if (announced >= 0) {
            QCOMPARE(s.contentLength, announced);
        } else if (announced == -1) {
            QCOMPARE(s.contentLength, qint64(-1));
        } else { // the whole oversize list, in one answer
            QCOMPARE(s.received, s.contentLength);
        }
        // Streamed: what went out is not held (the reader here keeps a kilobyte of it).
        if (!kUnderAddressSanitizer)
            QVERIFY2(residentKb() - before < 48 * 1024, qPrintable(QString::number(residentKb() - before)));
        QVERIFY(m_server->requestCount(target) >= 1);
        get("/__control/clear");
        // With the switches cleared the same target ends by itself again and is small.
        const Stream again = stream(target, 64LL * 1024 * 1024);
        QVERIFY(again.ended);
        QVERIFY(again.received < 1024 * 1024);
    }

    void oversizeListHoldsItsItems() {
        m_server->setOversizeList("/mediator/v1/categories/E/LatestVideos", 1234);
        const QJsonObject category =
            get(categoryPath("E", "LatestVideos")).json().value("category").toObject();
        const QJsonArray media = category.value("media").toArray();
        QCOMPARE(media.size(), 1234);
        QCOMPARE(category.value("key").toString(), QStringLiteral("LatestVideos"));
        // The items are numbered from 0, so the last of 1234 is 1233.
        QCOMPARE(media.at(1233).toObject().value("guid").toString(), QStringLiteral("oversize-1233"));
        QVERIFY(!media.at(0).toObject().value("title").toString().isEmpty());
        m_server->setOversizeList("/mediator/v1/categories/E/LatestVideos", 0); // off
        QCOMPARE(get(categoryPath("E", "LatestVideos"))
                     .json()
                     .value("category")
                     .toObject()
                     .value("media")
                     .toArray()
                     .size(),
                 6);
    }

    // Every "checksum" and "filesize" a category gives is the MD5 and size of what the server sends.
    void checksumsAreTheServedFiles_data() {
        QTest::addColumn<bool>("synthetic");
        QTest::addColumn<QString>("key");
        QTest::newRow("data: audio") << false << "AudioOriginalSongs";
        QTest::newRow("data: video") << false << "ChildrensSongs";
        QTest::newRow("data: monthly") << false << "VODStudioMonthly";
        QTest::newRow("data: latest") << false << "LatestVideos";
        QTest::newRow("synthetic: audio") << true << "AudioSub03";
        QTest::newRow("synthetic: video") << true << "VODMusicVideosSub02";
    }
    void checksumsAreTheServedFiles() {
        QFETCH(bool, synthetic);
        QFETCH(QString, key);
        DevServer server(QStringLiteral(BRELTA_DEVSERVER_DATA));
        // A server of its own, so that the synthetic catalogue is in place before it starts to
        // listen. With three subcategories each, AudioSub03 is the last one.
        if (synthetic)
            server.setSynthetic(21, 3, 5);
        QVERIFY(server.listen(0));
        const Answer category = get(server, categoryPath("E", key));
        QCOMPARE(category.status, 200);
        int checked = 0;
        for (const QJsonValue& item : category.json().value("category").toObject().value("media").toArray()) {
            for (const QJsonValue& f : item.toObject().value("files").toArray()) {
                const QJsonObject file = f.toObject();
                const QString address = file.value("progressiveDownloadURL").toString();
                QVERIFY(address.startsWith(server.origin()));
                const Answer body = get(server, address.mid(server.origin().size()));
                QCOMPARE(body.status, 200);
                QCOMPARE(file.value("checksum").toString().toLatin1(),
                         QCryptographicHash::hash(body.body, QCryptographicHash::Md5).toHex());
                QCOMPARE(qint64(file.value("filesize").toDouble()), qint64(body.body.size()));
                ++checked;
            }
        }
        // Without this, a category with no files would pass, as the checks in the loops would not
        // run.
        QVERIFY(checked > 0);
    }

    void syntheticCatalogueIsLarge() {
        DevServer big(QStringLiteral(BRELTA_DEVSERVER_DATA));
        big.setSynthetic(21, 20, 100);
        QVERIFY(big.listen(0));
        const QStringList keys = big.categoryKeys();
        // 21 main keys, 21 times 20 subcategories and two more: 443.
        QCOMPARE(keys.size(), 21 + 21 * 20 + 2);
        // What a full prefetch stores: every main key and each of its subcategories.
        qint64 stored = 0;
        for (const QString& key : kMainKeys) {
            const Answer main = get(big, categoryPath("E", key));
            QCOMPARE(main.status, 200);
            stored += main.body.size();
            const QJsonArray subs = main.json().value("category").toObject().value("subcategories").toArray();
            QCOMPARE(subs.size(), 20);
            for (const QJsonValue& s : subs) {
                const Answer sub = get(big, categoryPath("E", s.toObject().value("key").toString()));
                QCOMPARE(sub.status, 200);
                stored += sub.body.size();
            }
        }
        // The sum covers 21 main answers and their 420 subcategories, 441 in all, so they must
        // average about 90 kB.
        QVERIFY2(stored >= 40'000'000, qPrintable(QString::number(stored)));
        const QJsonArray media = get(big, categoryPath("S", "AudioSub07"))
                                     .json()
                                     .value("category")
                                     .toObject()
                                     .value("media")
                                     .toArray();
        QCOMPARE(media.size(), 100);
        QVERIFY(media.at(0)
                    .toObject()
                    .value("files")
                    .toArray()
                    .at(0)
                    .toObject()
                    .value("progressiveDownloadURL")
                    .toString()
                    .startsWith(big.origin() + "/media/"));
        // The subcategories are numbered from 01 to 20 here, so 21 is the first that does not
        // exist.
        QCOMPARE(get(big, categoryPath("E", "AudioSub21")).status, 404);
        QCOMPARE(get(big, categoryPath("E", "LatestVideos")).status, 200);
    }
};

QTEST_GUILESS_MAIN(TestDevServer)
#include "tst_devserver.moc"
