// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfflineFixture.h"

#include "offline/HomeFeed.h"

#include <QSignalSpy>

// Home's videos over the sample server and the stored catalogue: each step of the fallbacks, the
// bound on a list's length, and overlapping refreshes.
class TestHomeFeed : public QObject {
    Q_OBJECT
    OfflineFixture fx;

    // Faults are set by address, so this has to match what the service code asks for. Otherwise a
    // row meant to fail would quietly get a good answer.
    static QString path(const QString& key) { return QStringLiteral("/mediator/v1/categories/E/") + key; }

    // Wraps the guids in the same category and media nesting that the service uses, so the result
    // can be stored as a catalogue entry.
    static QJsonObject response(const QStringList& guids) {
        QJsonArray media;
        for (const QString& guid : guids)
            media.append(QJsonObject{{"guid", guid}, {"title", guid}});
        return QJsonObject{{"category", QJsonObject{{"media", media}}}};
    }

    // An entry without a guid, or one that is not an object, gives an empty string, so the result
    // has the same length as the list.
    static QStringList guids(const QJsonArray& list) {
        QStringList out;
        for (const QJsonValue& v : list)
            out.append(v.toObject().value("guid").toString());
        return out;
    }

    // The guids of the sample catalogue's own list under key.
    static QStringList served(const QString& key) {
        // Reads the sample server's own data, so the expected lists follow it when the samples
        // change. A missing file would give an empty list, which fallbacks() checks for.
        const QJsonValue file = OfflineFixture::readJson(QStringLiteral(BRELTA_DEVSERVER_DATA "/catalog/E/") +
                                                         key + QStringLiteral(".json"));
        return guids(file.toObject().value("category").toObject().value("media").toArray());
    }

    // The limit of -1 turns the cut off, so a test sees everything that is stored and not just
    // what Home would show.
    QStringList storedGuids(const OfflineManager& m, const QString& key) const {
        return guids(HomeFeed::storedMedia(m.getCachedCategory(key), -1));
    }

    // A refresh left running: its list and its end land in the caller's variables.
    static QCoro::Task<> refreshInto(HomeFeed* feed, QJsonArray* found, bool* done) {
        *found = co_await feed->refreshAsync();
        *done = true;
    }

    // A stored catalogue holding entries, read by a started offline store.
    void startWith(OfflineManager& m, const QJsonObject& entries) {
        // The stamp and the catalogue must both be on disk before the store is initialized,
        // because it reads them then.
        fx.freshStamp();
        fx.writeFile(fx.media() + "/catalog.json", QJsonDocument(entries).toJson());
        OfflineFixture::initialize(m);
        // The start-up's age check finds the catalogue fresh and fetches nothing.
        QTRY_COMPARE_WITH_TIMEOUT(m.ageChecks(), 1, 10000);
        // A catalogue download still running could replace the prepared entries or add to the
        // requests that the tests count.
        QVERIFY(!m.isDownloadingCatalog());
    }

private slots:
    void initTestCase() { fx.startServer(); }
    void init() { fx.reset(); }

    void storedMedia_data();
    void storedMedia();
    void fallbacks_data();
    void fallbacks();
    void longListsAreCut_data();
    void longListsAreCut();
    void latestOfOverlappingRefreshesWins();
    void goneWhileFetchingIsHarmless();
};

// Three rows try the limit: above the length, below it and switched off. The others hold a wrong
// or missing part at each level and must all read as an empty list, never as an error.
void TestHomeFeed::storedMedia_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("three of at most thirty")
        << QByteArray(R"({"category":{"media":[{"guid":"a"},{"guid":"b"},{"guid":"c"}]}})") << 30
        << QStringList{"a", "b", "c"};
    QTest::newRow("first two") << QByteArray(
                                      R"({"category":{"media":[{"guid":"a"},{"guid":"b"},{"guid":"c"}]}})")
                               << 2 << QStringList{"a", "b"};
    QTest::newRow("no limit") << QByteArray(R"({"category":{"media":[{"guid":"a"},{"guid":"b"}]}})") << -1
                              << QStringList{"a", "b"};
    QTest::newRow("empty media") << QByteArray(R"({"category":{"media":[]}})") << 30 << QStringList{};
    QTest::newRow("no media") << QByteArray(R"({"category":{"key":"x"}})") << 30 << QStringList{};
    QTest::newRow("media not a list") << QByteArray(R"({"category":{"media":"abc"}})") << 30 << QStringList{};
    QTest::newRow("category not an object") << QByteArray(R"({"category":[1,2]})") << 30 << QStringList{};
    QTest::newRow("nothing stored") << QByteArray("null") << 30 << QStringList{};
    QTest::newRow("empty object") << QByteArray("{}") << 30 << QStringList{};
}

void TestHomeFeed::storedMedia() {
    QFETCH(QByteArray, json);
    QFETCH(int, limit);
    QFETCH(QStringList, expected);
    // A JSON document holds an object or an array, so the null that stands for "nothing stored"
    // has to be made by hand.
    const QJsonValue value =
        json == "null" ? QJsonValue(QJsonValue::Null) : QJsonValue(QJsonDocument::fromJson(json).object());
    QCOMPARE(guids(HomeFeed::storedMedia(value, limit)), expected);
}

// The rows walk the order of the sources: the service's featured list, the stored featured list,
// the service's latest list, the stored latest list. The stored guids are sf and sl names, so the
// result shows which source it came from.
void TestHomeFeed::fallbacks_data() {
    QTest::addColumn<bool>("featuredFails");
    QTest::addColumn<bool>("latestFails");
    QTest::addColumn<QByteArray>("storedFeatured"); // "" when none
    QTest::addColumn<QByteArray>("storedLatest");
    QTest::addColumn<QString>("source"); // where the list comes from
    const QByteArray sf = R"({"category":{"media":[{"guid":"sf1"},{"guid":"sf2"}]}})";
    const QByteArray sl = R"({"category":{"media":[{"guid":"sl1"}]}})";
    // An entry that exists but has an empty list. It must be passed over just like a missing one,
    // or Home would stay empty although a latest list can be had.
    const QByteArray none = R"({"category":{"media":[]}})";
    QTest::newRow("featured from the service") << false << false << sf << sl << "service featured";
    QTest::newRow("stored featured") << true << false << sf << sl << "stored featured";
    QTest::newRow("latest from the service") << true << false << QByteArray() << sl << "service latest";
    QTest::newRow("empty stored featured counts as none") << true << false << none << sl << "service latest";
    QTest::newRow("stored latest") << true << true << QByteArray() << sl << "stored latest";
    QTest::newRow("stored latest after empty featured") << true << true << none << sl << "stored latest";
    QTest::newRow("nothing anywhere") << true << true << QByteArray() << QByteArray() << "none";
}

void TestHomeFeed::fallbacks() {
    QFETCH(bool, featuredFails);
    QFETCH(bool, latestFails);
    QFETCH(QByteArray, storedFeatured);
    QFETCH(QByteArray, storedLatest);
    QFETCH(QString, source);
    QJsonObject entries;
    // Empty bytes leave the key out altogether, which is a different case from storing an entry
    // whose list is empty.
    if (!storedFeatured.isEmpty())
        entries.insert(HomeFeed::featuredKey, QJsonDocument::fromJson(storedFeatured).object());
    if (!storedLatest.isEmpty())
        entries.insert(HomeFeed::latestKey, QJsonDocument::fromJson(storedLatest).object());
    OfflineManager m;
    startWith(m, entries);
    // The faults are set after start-up, so they touch only the refresh under test.
    if (featuredFails)
        fx.server->setStatus(path(HomeFeed::featuredKey), 500);
    if (latestFails)
        fx.server->setStatus(path(HomeFeed::latestKey), 500);
    // From here on the log holds only requests made by the feed.
    fx.server->clearLog();

    HomeFeed feed(&m);
    // Making a feed loads nothing; the list stays empty until refreshAsync() is called.
    QVERIFY(!feed.loaded());
    QVERIFY(feed.videos().isEmpty());
    QSignalSpy loading(&feed, &HomeFeed::loadingChanged);
    QSignalSpy loaded(&feed, &HomeFeed::loadedChanged);
    const QJsonArray found = QCoro::waitFor(feed.refreshAsync());
    QCOMPARE(found, feed.videoList());
    QCOMPARE(feed.videos(), found.toVariantList());
    QVERIFY(feed.loaded());
    QVERIFY(!feed.loading());
    QCOMPARE(loading.count(), 2); // on, then off
    // Loaded turns true once even when no source has anything: the feed then knows that its list
    // is empty.
    QCOMPARE(loaded.count(), 1);

    const QStringList shown = guids(found);
    QStringList expected;
    // If a sample list were empty, an empty result could match it and the comparison below would
    // prove nothing.
    QVERIFY(!served(HomeFeed::featuredKey).isEmpty() && !served(HomeFeed::latestKey).isEmpty());
    if (source == "service featured")
        expected = served(HomeFeed::featuredKey);
    else if (source == "stored featured")
        expected = {"sf1", "sf2"};
    else if (source == "service latest")
        expected = served(HomeFeed::latestKey);
    else if (source == "stored latest")
        expected = {"sl1"};
    QCOMPARE(shown, expected);
    if (source != "none")
        QVERIFY(!shown.isEmpty());

    // The latest list is asked for only when neither featured list has anything.
    const bool askedLatest = source == "service latest" || source == "stored latest" || source == "none";
    // The service is asked for the featured list in each row, also when a stored one exists: the
    // stored list is a fallback and not a shortcut.
    QCOMPARE(fx.categoryRequests(HomeFeed::featuredKey) > 0, true);
    QCOMPARE(fx.categoryRequests(HomeFeed::latestKey) > 0, askedLatest);

    // A list from the service replaces the stored one under its key; a stored list stays as it was.
    if (source == "service featured")
        QCOMPARE(storedGuids(m, HomeFeed::featuredKey), expected);
    else if (!storedFeatured.isEmpty())
        QCOMPARE(storedGuids(m, HomeFeed::featuredKey),
                 guids(HomeFeed::storedMedia(QJsonDocument::fromJson(storedFeatured).object(), -1)));
    else
        QCOMPARE(m.cachedCategory(HomeFeed::featuredKey).has_value(), false);
    if (source == "service latest")
        QCOMPARE(storedGuids(m, HomeFeed::latestKey), expected);
    else if (!storedLatest.isEmpty())
        QCOMPARE(storedGuids(m, HomeFeed::latestKey), QStringList{"sl1"});
    else
        QCOMPARE(m.cachedCategory(HomeFeed::latestKey).has_value(), false);
}

void TestHomeFeed::longListsAreCut_data() {
    QTest::addColumn<bool>("fromService");
    QTest::newRow("from the service") << true;
    QTest::newRow("from the stored catalogue") << false;
}

// Whatever the service or the stored catalogue hold, Home lists at most kHomeListLimit videos and
// stores no more.
void TestHomeFeed::longListsAreCut() {
    QFETCH(bool, fromService);
    const qsizetype limit = JwApiService::kHomeListLimit;
    QJsonObject entries;
    QStringList many;
    // More entries than Home may list, so the stored catalogue alone is enough to make the cut
    // visible.
    for (int i = 0; i < 500; ++i)
        many.append(QStringLiteral("stored-%1").arg(i));
    // Stored in both rows. When the service answers, this list of 500 has to give way to the
    // shortened one.
    entries.insert(HomeFeed::featuredKey, response(many));
    OfflineManager m;
    startWith(m, entries);
    if (fromService)
        fx.server->setOversizeList(path(HomeFeed::featuredKey), 100000);
    else
        fx.server->setStatus(path(HomeFeed::featuredKey), 500);
    HomeFeed feed(&m);
    const QStringList shown = guids(QCoro::waitFor(feed.refreshAsync()));
    QCOMPARE(shown.size(), limit);
    const QString prefix = fromService ? QStringLiteral("oversize-") : QStringLiteral("stored-");
    QCOMPARE(shown.first(), prefix + "0");
    // The cut keeps the front of the list in its order: with a limit of n, the entries run from 0
    // to n - 1.
    QCOMPARE(shown.last(), prefix + QString::number(limit - 1));
    // The cut falls in different places. A list from the service is shortened before it is stored,
    // while a stored one is shortened only when read, so its 500 entries stay.
    QCOMPARE(storedGuids(m, HomeFeed::featuredKey).size(), fromService ? limit : 500);
}

// A refresh that started earlier but ends later does not replace the newer one's list, and the
// feed loads until the newest has ended.
void TestHomeFeed::latestOfOverlappingRefreshesWins() {
    OfflineManager m;
    startWith(m, QJsonObject{{HomeFeed::featuredKey, response({"sf1"})}});
    // Long enough for the second refresh to start and end while the first still waits for its
    // answer.
    fx.server->setDelay(path(HomeFeed::featuredKey), 1500);
    fx.server->clearLog();
    HomeFeed feed(&m);
    QJsonArray firstFound;
    bool firstDone = false;
    auto first = refreshInto(&feed, &firstFound, &firstDone);
    // The first request must have reached the server before the faults change below, so that the
    // change applies to the second refresh only.
    QTRY_COMPARE(fx.categoryRequests(HomeFeed::featuredKey), 1);
    QVERIFY(feed.loading());
    // The second refresh finds the service failing and takes the stored list, before the first ends.
    fx.server->clearFaults();
    fx.server->setStatus(path(HomeFeed::featuredKey), 500);
    const QJsonArray second = QCoro::waitFor(feed.refreshAsync());
    QCOMPARE(guids(second), QStringList{"sf1"});
    // Confirms the overlap. Had the first refresh already ended, the checks that follow would not
    // test anything.
    QVERIFY(!firstDone);
    QCOMPARE(guids(feed.videoList()), QStringList{"sf1"});
    QVERIFY(!feed.loading());
    // Set up after the second refresh has settled, so any signal it counts could only come from
    // the older one.
    QSignalSpy videos(&feed, &HomeFeed::videosChanged);
    QTRY_VERIFY_WITH_TIMEOUT(firstDone, 10000);
    // The older refresh still hands its own list to its caller; it only may not publish it in the
    // feed.
    QCOMPARE(guids(firstFound), served(HomeFeed::featuredKey));
    QCOMPARE(guids(feed.videoList()), QStringList{"sf1"});
    QCOMPARE(videos.count(), 0);
    QVERIFY(!feed.loading());
}

// The feed may go while its answer is on the way (the Home tab closed): nothing is touched then.
void TestHomeFeed::goneWhileFetchingIsHarmless() {
    OfflineManager m;
    // Nothing is stored, so an entry found at the end could only have been written by the
    // abandoned refresh.
    startWith(m, QJsonObject{});
    fx.server->setDelay(path(HomeFeed::featuredKey), 500);
    fx.server->clearLog();
    // Held by a pointer so that the test can destroy the feed while its refresh is still waiting.
    auto feed = std::make_unique<HomeFeed>(&m);
    QJsonArray found;
    bool done = false;
    auto run = refreshInto(feed.get(), &found, &done);
    // Waits for the request to be sent, so the feed goes in the middle of the fetch and not before
    // it has begun.
    QTRY_COMPARE(fx.categoryRequests(HomeFeed::featuredKey), 1);
    feed.reset();
    // The refresh must still come to an end without its feed, or whoever awaits it would hang. The
    // list and the flag belong to the test and outlive it.
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    // The service's list came, but was neither stored nor followed by a request for the latest.
    QCOMPARE(guids(found), QStringList{});
    QCOMPARE(fx.categoryRequests(HomeFeed::latestKey), 0);
    QVERIFY(!m.cachedCategory(HomeFeed::featuredKey).has_value());
}

QTEST_GUILESS_MAIN(TestHomeFeed)
#include "tst_offline_homefeed.moc"
