// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/JwApiService.h"
#include "catalog/LoopbackHttp.h"
#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "support/LogCapture.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QSet>
#include <QTcpServer>
#include <QtTest>

namespace {
// JSON written with single quotes, so that test data reads without escapes.
inline QByteArray J(const char* singleQuoted) {
    // Replaces each single quote, so a value in the test data cannot itself contain an apostrophe.
    return QByteArray(singleQuoted).replace('\'', '"');
}
// The query is part of the target the server matches, and "S" is the language the service is back
// at after resetForTest().
const QByteArray kAudioPath = "/mediator/v1/categories/S/Audio?detailed=1";
const QByteArray kListingPath = "/mediator/v1/categories/S?detailed=1";
// "extra" is a member the client has no use for. Tests compare the whole answer, so it must come
// through untouched.
const QByteArray kAudioBody = J("{'category':{'key':'Audio','name':'Audio','type':'container','extra':{'kept'"
                                ":true},'media':[{'guid':'a1','title':'One'}]}}");
const QString kErrorPrefix = QStringLiteral("Error fetching category Audio: ");

// waitFor() runs an event loop until the coroutine ends, which lets a test read the result as if
// the call were blocking.
QJsonObject fetch(const QString& key) {
    return QCoro::waitFor(JwApiService::fetchCategory(key));
}

QJsonObject parse(const QByteArray& body) {
    return QJsonDocument::fromJson(body).object();
}

// An origin on which nothing listens.
QString deadOrigin() {
    // Listening on port 0 makes the system pick a free port. Once the probe is closed, connecting
    // to that port is refused at once, so the failure does not depend on a timeout.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}
} // namespace

// Runs the service against a local HTTP server that gives scripted answers and records what was
// asked. Remembered answers show up as requests that were not sent, so most tests count requests
// as well as compare results.
class TestJwApiService : public QObject {
    Q_OBJECT

    LoopbackHttp* m_server = nullptr;

    // The service takes its origin from the environment. A test may call this again halfway, as
    // the "server down" case does, and the next fetch must go to the new place.
    void pointAt(const QString& origin) { qputenv("BRELTA_CATALOG_ORIGIN", origin.toUtf8()); }

private slots:
    // Runs before each test function and each table row. The service keeps its state between
    // calls, so without the reset an answer remembered by one row would spare the next one its
    // request.
    void init() {
        m_server = new LoopbackHttp();
        pointAt(m_server->origin());
        JwApiService::resetForTest();
        // A fixed start time makes the age of remembered answers exact; it then moves only through
        // advanceForTest().
        Clock::setForTest(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    }
    // Qt Test calls this after a failed test too, so a changed language or clock does not leak
    // into the next one.
    void cleanup() {
        delete m_server;
        Clock::resetForTest();
        JwApiService::resetForTest();
    }

    void sendsCategoryPathWithOnlyTheUserAgentOfItsOwn() {
        m_server->setJson(kAudioPath, kAudioBody);
        const QJsonObject r = fetch(QStringLiteral("Audio"));
        QCOMPARE(r, parse(kAudioBody));
        QCOMPARE(m_server->requests().size(), 1);
        const auto req = m_server->requests().first();
        QCOMPARE(req.target, kAudioPath);
        // Comparing the full list of values also fails if the header were sent twice.
        QCOMPARE(req.headerValues("User-Agent"),
                 QList<QByteArray>{"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36"});
        // Apart from what the HTTP stack itself always sends, nothing else is added.
        const QSet<QByteArray> stackOwn{"host", "connection", "accept-encoding", "accept-language",
                                        "user-agent"};
        // The check goes one way: a header outside the set fails, while one of the set that is
        // missing does not.
        for (const auto& h : req.headers)
            QVERIFY2(stackOwn.contains(h.first.toLower()), h.first.constData());
        QCOMPARE(JwApiService::baseUrl(), m_server->origin() + QStringLiteral("/mediator/v1/categories/S"));
    }

    // An answer is good for less than 30 minutes. At 1799 seconds it is still used, and at exactly
    // 1800 seconds the server is asked again, which makes two requests.
    void secondFetchWithin30MinutesSendsNothing_data() {
        QTest::addColumn<qint64>("laterSecs");
        QTest::addColumn<int>("requests");
        QTest::newRow("at once") << qint64(0) << 1;
        QTest::newRow("29:59 later") << qint64(30 * 60 - 1) << 1;
        QTest::newRow("exactly 30:00 later") << qint64(30 * 60) << 2;
        QTest::newRow("40:00 later") << qint64(40 * 60) << 2;
    }
    void secondFetchWithin30MinutesSendsNothing() {
        QFETCH(qint64, laterSecs);
        QFETCH(int, requests);
        m_server->setJson(kAudioPath, kAudioBody);
        const QJsonObject first = fetch(QStringLiteral("Audio"));
        // The clock takes milliseconds, so 29:59 is 1799 * 1000.
        Clock::advanceForTest(laterSecs * 1000);
        const QJsonObject second = fetch(QStringLiteral("Audio"));
        QCOMPARE(second, first);
        QCOMPARE(m_server->count(kAudioPath), requests);
        // The listing is a fallback for a category that was not found, so a direct answer must not
        // cause a request for it.
        QCOMPARE(m_server->count(kListingPath), 0);
    }

    void languageChangeForgetsOnlyWhenTheCodeChanges() {
        m_server->setJson(kAudioPath, kAudioBody);
        m_server->setJson("/mediator/v1/categories/E/Audio?detailed=1",
                          J("{'category':{'key':'Audio','name':'Audio EN'}}"));
        fetch(QStringLiteral("Audio"));
        // Setting the language already in use must keep what is remembered: one entry stays, and
        // the next fetch sends nothing.
        JwApiService::setLanguage(QStringLiteral("S"));
        QCOMPARE(JwApiService::cachedEntryCount(), 1);
        fetch(QStringLiteral("Audio"));
        QCOMPARE(m_server->requests().size(), 1);

        JwApiService::setLanguage(QStringLiteral("E"));
        // A different code empties the memory at once, before any new fetch.
        QCOMPARE(JwApiService::cachedEntryCount(), 0);
        const QJsonObject en = fetch(QStringLiteral("Audio"));
        QCOMPARE(en.value("category").toObject().value("name").toString(), QStringLiteral("Audio EN"));
        QCOMPARE(m_server->requests().last().target,
                 QByteArray("/mediator/v1/categories/E/Audio?detailed=1"));
        QCOMPARE(m_server->requests().size(), 2);
    }

    void answerArrivingAfterLanguageChangeStaysWithItsLanguage() {
        // The fields are status, body, delay in milliseconds and whether to drop the connection.
        // The 300 ms leave time to change the language while the answer is on its way.
        m_server->set(kAudioPath, {200, kAudioBody, 300, false});
        m_server->setJson("/mediator/v1/categories/E/Audio?detailed=1",
                          J("{'category':{'key':'Audio','name':'EN'}}"));
        // A QCoro task starts running when it is called, not when it is awaited, so the request
        // for "S" is already under way before the next line changes the language.
        auto pending = JwApiService::fetchCategory(QStringLiteral("Audio"));
        JwApiService::setLanguage(QStringLiteral("E"));
        // The caller who asked in the old language still gets that answer.
        QCOMPARE(QCoro::waitFor(std::move(pending)), parse(kAudioBody));
        // If the late answer had been stored under the key alone, this fetch would find the
        // Spanish one instead of asking for "E".
        const QJsonObject en = fetch(QStringLiteral("Audio"));
        QCOMPARE(en.value("category").toObject().value("name").toString(), QStringLiteral("EN"));
    }

    void notFoundThenListing_data() {
        QTest::addColumn<QByteArray>("listing");
        // The service lists its top categories; older answers keyed them by name.
        QTest::newRow("list") << QByteArray(
            J("{'categories':[{'key':'Other'},{'key':'Audio','name':'From listing'}],'language':{}}"));
        QTest::newRow("keyed") << QByteArray(
            J("{'categories':{'Audio':{'key':'Audio','name':'From listing'},'Other':{}}}"));
    }
    // When the category itself gives 404, the client looks for the key in the listing of the
    // language, and wraps the entry it finds so that callers see the same shape as a direct
    // answer.
    void notFoundThenListing() {
        QFETCH(QByteArray, listing);
        // The service's 404 body is a JSON list.
        m_server->setJson(kAudioPath, J("[{'id':'x','title':'Not Found','status':404}]"), 404);
        m_server->setJson(kListingPath, listing);
        LogCapture log;
        const QJsonObject r = fetch(QStringLiteral("Audio"));
        QCOMPARE(r, parse(J("{'category':{'key':'Audio','name':'From listing'}}")));
        QCOMPARE(m_server->count(kAudioPath), 1);
        QCOMPARE(m_server->count(kListingPath), 1);
        // Finding the category by the second way is a success, so nothing is logged.
        QVERIFY(!log.containsPrefix(kErrorPrefix));
        // Remembered like a direct answer.
        QCOMPARE(fetch(QStringLiteral("Audio")), r);
        QCOMPARE(m_server->requests().size(), 2);
    }

    void nothingFoundGivesEmptyObjectWithoutConsoleLine_data() {
        QTest::addColumn<int>("categoryStatus");
        QTest::addColumn<QByteArray>("categoryBody");
        QTest::addColumn<int>("listingStatus");
        QTest::addColumn<QByteArray>("listingBody");
        QTest::newRow("404 twice") << 404 << QByteArray("{}") << 404 << QByteArray("{}");
        // A good status with a null category counts as not found, and the listing is tried just as
        // after a 404.
        QTest::newRow("null category, key not listed") << 200 << QByteArray(J("{'category':null}")) << 200
                                                       << QByteArray(J("{'categories':{'Video':{}}}"));
        // A 500 also leads on to the listing, and its body "oops" must not be reported as
        // malformed JSON.
        QTest::newRow("no categories member")
            << 500 << QByteArray("oops") << 200 << QByteArray(J("{'other':1}"));
    }
    void nothingFoundGivesEmptyObjectWithoutConsoleLine() {
        QFETCH(int, categoryStatus);
        QFETCH(QByteArray, categoryBody);
        QFETCH(int, listingStatus);
        QFETCH(QByteArray, listingBody);
        m_server->setJson(kAudioPath, categoryBody, categoryStatus);
        m_server->setJson(kListingPath, listingBody, listingStatus);
        LogCapture log;
        QCOMPARE(fetch(QStringLiteral("Audio")), QJsonObject{});
        // The listing is asked once and not retried.
        QCOMPARE(m_server->count(kListingPath), 1);
        // The server did answer here, so an unknown key stays silent; the console line is kept for
        // real failures.
        QVERIFY(!log.containsPrefix(kErrorPrefix));
    }

    void failureGivesStaleOrEmptyWithOneConsoleLine_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("server down") << QStringLiteral("down");
        QTest::newRow("malformed body") << QStringLiteral("malformed");
        QTest::newRow("body is a list") << QStringLiteral("list");
        QTest::newRow("categories is a text") << QStringLiteral("categoriesText");
        QTest::newRow("slow server") << QStringLiteral("slow");
        QTest::newRow("connection dropped") << QStringLiteral("drop");
    }
    // Each fault is tried on two keys. "Audio" was not fetched before and must give an empty
    // object, while "Video" has an expired answer, which must be returned in place of nothing.
    void failureGivesStaleOrEmptyWithOneConsoleLine() {
        QFETCH(QString, fault);
        // "Video" is fetched while all is well; 40 minutes later the service fails.
        const QByteArray videoPath = "/mediator/v1/categories/S/Video?detailed=1";
        const QByteArray videoBody = J("{'category':{'key':'Video','name':'Video'}}");
        m_server->setJson(videoPath, videoBody);
        QCOMPARE(fetch(QStringLiteral("Video")), parse(videoBody));
        // 40 minutes is past the 30-minute limit, so the next fetch of "Video" has to try the
        // network, yet the old answer must still be there to fall back on.
        Clock::advanceForTest(40 * 60 * 1000);

        // Shortened after the good fetch, so that the slow case with its 5000 ms delay fails after
        // 300 ms.
        JwApiService::setTimeoutMsForTest(300);
        // "down" has no branch here because it concerns the whole origin, not one path; it is set
        // up below by pointing at a dead port.
        auto breakPath = [&](const QByteArray& path) {
            if (fault == QLatin1String("malformed"))
                m_server->setJson(path, J("{'category': {'key': 'Aud"));
            else if (fault == QLatin1String("list"))
                m_server->setJson(path, "[1,2]");
            else if (fault == QLatin1String("categoriesText")) {
                // The 404 sends the client on to the listing, where "categories" is a text and can
                // be read neither as a list nor as an object. Unlike a listing without the key,
                // that is logged as an error.
                m_server->setJson(path, "{}", 404);
                m_server->setJson(kListingPath, J("{'categories':'Audio'}"));
            } else if (fault == QLatin1String("slow"))
                m_server->set(path, {200, videoBody, 5000, false});
            else if (fault == QLatin1String("drop"))
                m_server->set(path, {200, {}, 0, true});
        };
        breakPath(kAudioPath);
        breakPath(videoPath);
        if (fault == QLatin1String("down"))
            pointAt(deadOrigin());

        LogCapture log;
        QCOMPARE(fetch(QStringLiteral("Audio")), QJsonObject{});
        // One failed fetch gives one line in total; the next check makes sure that it names the
        // right key.
        QCOMPARE(log.lines().filter(QRegularExpression("^Error fetching category ")).size(), 1);
        QVERIFY2(log.containsPrefix(kErrorPrefix), qPrintable(log.lines().join('\n')));

        // The lines are counted per fetch, so those of "Audio" have to go first.
        log.clear();
        QCOMPARE(fetch(QStringLiteral("Video")), parse(videoBody));
        QCOMPARE(log.lines().filter(QRegularExpression("^Error fetching category Video: .+")).size(), 1);
        // The stale answer kept its old time: the next call asks the network again.
        log.clear();
        // A second line proves a second try. Had the failed fetch renewed the time of the old
        // answer, this call would return it without asking and log nothing.
        QCOMPARE(fetch(QStringLiteral("Video")), parse(videoBody));
        QCOMPARE(log.lines().filter(QRegularExpression("^Error fetching category Video: ")).size(), 1);
    }

    void slowServerIsCutAtTheLimit() {
        JwApiService::setTimeoutMsForTest(200);
        m_server->set(kAudioPath, {200, kAudioBody, 10000, false});
        LogCapture log;
        // Measures real time, since Clock stands still during the tests.
        QElapsedTimer t;
        t.start();
        QCOMPARE(fetch(QStringLiteral("Audio")), QJsonObject{});
        // The limit is 200 ms and the server waits 10000 ms. A bound of 5000 ms tells the two
        // apart and leaves room for a slow machine.
        QVERIFY(t.elapsed() < 5000);
        // A timeout does not go on to the listing.
        QCOMPARE(m_server->count(kListingPath), 0);
        QVERIFY(log.containsPrefix(kErrorPrefix));
    }

    // A long category arrives a page at a time; the client asks for the rest by offset and limit.
    void longCategoryIsFetchedWhole() {
        const QByteArray base = "/mediator/v1/categories/S/Big?detailed=1";
        // Five items at two a page need three requests, with offsets 0, 2 and 4. The last page
        // brings a single item.
        m_server->setJson(base, J("{'category':{'key':'Big','media':[{'guid':'1'},{'guid':'2'}]},"
                                  "'pagination':{'totalCount':5,'offset':0,'limit':2}}"));
        // Later pages carry no pagination here, so the total and the page size must be kept from
        // the first one.
        m_server->setJson(base + "&offset=2&limit=2",
                          J("{'category':{'key':'Big','media':[{'guid':'3'},{'guid':'4'}]}}"));
        m_server->setJson(base + "&offset=4&limit=2", J("{'category':{'key':'Big','media':[{'guid':'5'}]}}"));
        const QJsonArray media =
            fetch(QStringLiteral("Big")).value("category").toObject().value("media").toArray();
        QStringList ids;
        for (const QJsonValue& m : media)
            ids << m.toObject().value("guid").toString();
        // The pages must be joined in the order of their offsets, with no item lost or repeated at
        // the seams.
        QCOMPARE(ids, QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(m_server->requests().size(), 3);
        // Whole, it is remembered like any answer.
        fetch(QStringLiteral("Big"));
        // The joined answer is remembered as a whole, so the second fetch sends no request for any
        // page.
        QCOMPARE(m_server->requests().size(), 3);
    }

    // Both kinds of early end show the two items that arrived. They differ in what is remembered:
    // an empty page means the category is complete, while a failed or malformed page leaves it
    // incomplete.
    void longCategoryEdges_data() {
        QTest::addColumn<QByteArray>("secondPage");
        QTest::addColumn<int>("secondStatus");
        QTest::addColumn<int>("expectedItems");
        QTest::addColumn<bool>("remembered");
        // The service counted more than it has: stop at the first empty page.
        QTest::newRow("count too high") << QByteArray(J("{'category':{'media':[]}}")) << 200 << 2 << true;
        // A later page fails: what arrived is shown, but asked again next time.
        QTest::newRow("page fails") << QByteArray("{}") << 500 << 2 << false;
        QTest::newRow("page malformed") << QByteArray("{'categ") << 200 << 2 << false;
    }
    void longCategoryEdges() {
        QFETCH(QByteArray, secondPage);
        QFETCH(int, secondStatus);
        QFETCH(int, expectedItems);
        QFETCH(bool, remembered);
        const QByteArray base = "/mediator/v1/categories/S/Big?detailed=1";
        // No limit named: the client asks 50 at a time.
        m_server->setJson(base, J("{'category':{'key':'Big','media':[{'guid':'1'},{'guid':'2'}]},"
                                  "'pagination':{'totalCount':9000000000}}"));
        // The offset is the number of items received so far, 2, and not a multiple of the page
        // size, 50.
        m_server->setJson(base + "&offset=2&limit=50", secondPage, secondStatus);
        QCOMPARE(fetch(QStringLiteral("Big")).value("category").toObject().value("media").toArray().size(),
                 expectedItems);
        QCOMPARE(m_server->requests().size(), 2);
        fetch(QStringLiteral("Big"));
        // A remembered answer keeps the count at 2. Otherwise the first page and the failing
        // second one are both asked again, which makes 4.
        QCOMPARE(m_server->requests().size(), remembered ? 2 : 4);
    }

    // Both calls read the "media" of a fixed category and turn it into items.
    void latestAndFeaturedVideos() {
        m_server->setJson("/mediator/v1/categories/S/LatestVideos?detailed=1",
                          J("{'category':{'key':'LatestVideos','media':[{'guid':'v1'},{'guid':'v2'}]}}"));
        // "media" is an object here instead of a list, which must give an empty result, not an
        // error.
        m_server->setJson("/mediator/v1/categories/S/recomendados?detailed=1",
                          J("{'category':{'key':'recomendados','media':{'not':'a list'}}}"));
        const MediaItems latest = QCoro::waitFor(JwApiService::fetchLatestVideos());
        QCOMPARE(latest.size(), 2);
        QCOMPARE(latest.at(1).id(), QStringLiteral("v2"));
        // An item gives back just the members it was built from, with none filled in.
        QCOMPARE(latest.at(1).toJson(), QJsonObject({{"guid", "v2"}}));
        QCOMPARE(QCoro::waitFor(JwApiService::fetchFeaturedVideos()), MediaItems{});
        // Nothing found at all: an empty list.
        JwApiService::setLanguage(QStringLiteral("E"));
        QCOMPARE(QCoro::waitFor(JwApiService::fetchLatestVideos()), MediaItems{});
    }
};

QTEST_GUILESS_MAIN(TestJwApiService)
#include "tst_jwapiservice.moc"
