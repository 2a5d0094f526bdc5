// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/PlaylistManager.h"
#include "offline/OfflineFixture.h"
#include "search/SearchService.h"

#include <QSignalSpy>
#include <memory>

namespace {
// Upper bound for each polled wait, in milliseconds. The waits end as soon as their condition
// holds, so a large value costs time just when a test fails.
constexpr int kWaitMs = 10000;

// A kind missing from the results reads as an empty list, so "no such group" and "a group without
// hits" look the same to the callers.
QStringList titles(const QVariantMap& results, const char* kind) {
    QStringList out;
    for (const QVariant& v : results.value(kind).toList())
        out << v.toMap().value("title").toString();
    return out;
}

// An item without a category name contributes an empty string instead of being skipped, so the
// list stays as long as the group. The downloads test relies on this when it expects one empty
// name.
QStringList categoryNames(const QVariantMap& results, const char* kind) {
    QStringList out;
    for (const QVariant& v : results.value(kind).toList())
        out << v.toMap().value("categoryName").toString();
    return out;
}
} // namespace

// Runs SearchService against real OfflineManager and PlaylistManager objects. Most tests store
// categories from the fixture's server, wait for the index, then compare what a search returns.
// Changes made later are followed through indexChanged, which is spied on from after the first
// build so that build is not counted.
class TestSearchService : public QObject {
    Q_OBJECT
    OfflineFixture fx;

    // Fetches the sample server's category and stores it, as opening its page does.
    static void store(OfflineManager& m, const char* key) {
        // An empty answer fails here. QVERIFY then returns from this helper alone, and the calling
        // test goes on to its next statement.
        QVERIFY(!QCoro::waitFor(m.fetchDataUnifiedAsync(QString::fromLatin1(key))).isEmpty());
    }
    // Both conditions are needed: isReady() stays true while a later rebuild runs, so it cannot
    // tell that the rebuild is over. Polling also runs the event loop, which a finished index
    // needs before it is put in place.
    static void waitReady(SearchService& s) {
        QTRY_VERIFY_WITH_TIMEOUT(s.isReady() && !s.isBuilding(), kWaitMs);
    }

private slots:
    // The server is started once for the whole run, while init() runs before each test function
    // and each data row.
    void initTestCase() { fx.startServer(); }
    void init() {
        fx.reset();
        fx.freshStamp();
    }

    void findsTheStoredCatalogueAfterStartUp();
    void followsTheStoredCatalogue();
    void findsDownloadsAndPlaylistItems();
    void searchDuringARebuildAnswersFromTheIndexInPlace();
    void indexesSeenCategories();
    void outlivesItsSources();
    void findGivesTheItemsSearchGives_data();
    void findGivesTheItemsSearchGives();
};

// The first manager flushes and is destroyed at the end of its scope before the second is made, so
// the index must come from what was left in storage.
void TestSearchService::findsTheStoredCatalogueAfterStartUp() {
    {
        OfflineManager first;
        store(first, "KingdomMelodies");
        store(first, "StudioTalks");
        QVERIFY(QCoro::waitFor(first.flushAsync()));
    }
    PreferencesStore::open()->setValueNow("offline_mode", true);
    OfflineManager m;
    PlaylistManager playlists(PreferencesStore::open());
    OfflineFixture::initialize(m);
    SearchService search(&m, &playlists);
    // Attached before the event loop runs again, so the one change to ready cannot be missed.
    QSignalSpy ready(&search, &SearchService::readyChanged);
    QVERIFY(!search.isReady());
    // A search before the first index exists gives an empty result and does not wait.
    QCOMPARE(search.search("hidden").value("total").toInt(), 0);
    waitReady(search);
    QCOMPARE(ready.count(), 1);
    // KingdomMelodies gives 4 items, as outlivesItsSources() counts, and StudioTalks the other 4.
    QCOMPARE(search.itemCount(), 8);

    // None of the four titles contains this word. They are found through their category's name,
    // "Melodies of Hope".
    QVariantMap found = search.search("melodies");
    QCOMPARE(titles(found, "audio"),
             (QStringList{"Open Voices", "Bright Seeds", "Hidden Promise", "Gentle Song"}));
    QCOMPARE(categoryNames(found, "audio"), QStringList(4, "Melodies of Hope"));
    QCOMPARE(found.value("total").toInt(), 4);

    // Case is ignored and "prom" is enough to match "Promise". The same title comes back once in
    // each kind.
    found = search.search("HIDDEN prom");
    QCOMPARE(titles(found, "audio"), QStringList{"Hidden Promise"});
    QCOMPARE(titles(found, "video"), QStringList{"Hidden Promise"});
    // The title check above returns from the test when the video list is empty, so first() has an
    // item to take.
    const QVariantMap talk = found.value("video").toList().first().toMap();
    QCOMPARE(talk.value("categoryName").toString(), "Studio Talks");
    QCOMPARE(talk.value("guid").toString().left(8), "62d3987a");
    QVERIFY(!talk.value("files").toList().isEmpty()); // the whole item, ready to play
}

void TestSearchService::followsTheStoredCatalogue() {
    OfflineManager m;
    OfflineFixture::initialize(m);
    store(m, "KingdomMelodies");
    SearchService search(&m, nullptr);
    // A short delay lets a rebuild that follows a change finish well within kWaitMs.
    search.setRebuildDelay(20);
    waitReady(search);
    // Shows that the word is unknown beforehand, so finding it later proves that the index was
    // rebuilt.
    QVERIFY(titles(search.search("harvest"), "audio").isEmpty());

    QSignalSpy rebuilt(&search, &SearchService::indexChanged);
    store(m, "Vocal"); // stored only: the catalogue's write to disk is the one sign of it
    QTRY_VERIFY_WITH_TIMEOUT(rebuilt.count() > 0 && !search.isBuilding(), kWaitMs);
    const QVariantMap found = search.search("harvest bridge");
    QCOMPARE(titles(found, "audio"), QStringList{"Harvest Bridge"});
    QCOMPARE(categoryNames(found, "audio"), QStringList{"Vocal Renditions"});
    // 4 items from KingdomMelodies and 3 from Vocal.
    QCOMPARE(search.itemCount(), 7);

    // Without this the count from the previous rebuild would satisfy the next wait at once.
    rebuilt.clear();
    QCoro::waitFor(m.clearCacheAsync());
    QTRY_VERIFY_WITH_TIMEOUT(rebuilt.count() > 0 && !search.isBuilding(), kWaitMs);
    // Clearing the cache empties the index too; the old items are not kept.
    QCOMPARE(search.itemCount(), 0);
    QCOMPARE(search.search("harvest").value("total").toInt(), 0);
}

void TestSearchService::findsDownloadsAndPlaylistItems() {
    OfflineManager m;
    OfflineFixture::initialize(m);
    PlaylistManager playlists(PreferencesStore::open());
    SearchService search(&m, &playlists);
    search.setRebuildDelay(20);
    waitReady(search);

    const QString origin = fx.server->origin();
    // The type is neither "audio" nor "video", yet the item is expected in the audio group.
    const QJsonObject song{
        {"guid", "dl-1"},
        {"title", "Lantern Chorus"},
        {"type", "media"},
        {"files", QJsonArray{QJsonObject{{"progressiveDownloadURL", origin + "/media/tone-a.mp3"},
                                         {"mimetype", "audio/mpeg"}}}}};
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(song, false)));
    QCoro::waitFor(playlists.createPlaylistAsync("Road Trip"));
    QString playlistId;
    // The new playlist's id is looked up by its name, and the check after the loop stops the test
    // if none was found.
    for (const QJsonValue& p : playlists.playlistRecords())
        if (p.toObject().value("name") == "Road Trip")
            playlistId = p.toObject().value("id").toString();
    QVERIFY(!playlistId.isEmpty());
    QCoro::waitFor(playlists.addToPlaylistAsync(
        playlistId,
        MediaItem(QJsonObject{{"guid", "pl-1"}, {"title", "Morning Compass"}, {"type", "video"}})));

    // Polls the search itself instead of counting signals, because the download and the playlist
    // change may share one rebuild or cause several.
    QTRY_COMPARE_WITH_TIMEOUT(titles(search.search("lantern"), "audio"), QStringList{"Lantern Chorus"},
                              kWaitMs);
    // The words are given in the opposite order to the title, so order must not matter.
    QTRY_COMPARE_WITH_TIMEOUT(titles(search.search("compass morn"), "video"), QStringList{"Morning Compass"},
                              kWaitMs);
    // A download without a category has an empty name, while a playlist item carries the name of
    // its playlist.
    QCOMPARE(categoryNames(search.search("lantern"), "audio"), QStringList{""});
    QCOMPARE(categoryNames(search.search("compass"), "video"), QStringList{"Road Trip"});
    // The download record is the item with what the download added.
    QVERIFY(search.search("lantern").value("audio").toList().first().toMap().contains("downloadDate"));
}

void TestSearchService::searchDuringARebuildAnswersFromTheIndexInPlace() {
    OfflineManager m;
    OfflineFixture::initialize(m);
    store(m, "KingdomMelodies");
    SearchService search(&m, nullptr);
    // One hour, 3,600,000 ms, keeps the store() below from starting a rebuild of its own during
    // the test.
    search.setRebuildDelay(60 * 60 * 1000); // only the rebuild asked for below
    waitReady(search);
    const QVariantMap before = search.search("open");
    QCOMPARE(titles(before, "audio"), QStringList{"Open Voices"});

    store(m, "Vocal");
    QSignalSpy rebuilt(&search, &SearchService::indexChanged);
    search.rebuildNow();
    QVERIFY(search.isBuilding());
    // The new index cannot be put in place before the event loop runs again: these answer from the old.
    QCOMPARE(search.search("open"), before);
    QVERIFY(titles(search.search("harvest"), "audio").isEmpty());
    QVERIFY(search.isReady());

    // wait() sees just the signals sent while it runs. None is lost, because nothing since
    // rebuildNow() has let the event loop run.
    QVERIFY(rebuilt.wait(kWaitMs));
    // Both categories hold this title and each copy is listed, so two hits mean the new index is
    // in place.
    QCOMPARE(titles(search.search("open"), "audio"), (QStringList{"Open Voices", "Open Voices"}));
    QCOMPARE(titles(search.search("harvest"), "audio"), QStringList{"Harvest Bridge"});
}

void TestSearchService::indexesSeenCategories() {
    // Both sources may be null: the service still becomes ready, with an empty index.
    SearchService search(nullptr, nullptr);
    search.setRebuildDelay(20);
    waitReady(search);
    QCOMPARE(search.itemCount(), 0);
    QSignalSpy rebuilt(&search, &SearchService::indexChanged);

    search.addSeenCategory(QJsonObject{
        {"key", "Net"},
        {"name", "From the network"},
        {"media", QJsonArray{QJsonObject{{"guid", "n1"}, {"title", "Evening Ferry"}, {"type", "video"}}}}});
    QTRY_VERIFY_WITH_TIMEOUT(rebuilt.count() > 0 && !search.isBuilding(), kWaitMs);
    QCOMPARE(categoryNames(search.search("ferry"), "video"), QStringList{"From the network"});

    // A later copy of the category, as a whole answer, takes the earlier one's place.
    rebuilt.clear();
    // Here the category is wrapped in a "category" object, unlike the bare one above. Its item has
    // no type and is expected among the videos.
    search.addSeenCategory(QJsonObject{
        {"category",
         QJsonObject{{"key", "Net"},
                     {"name", "From the network"},
                     {"media", QJsonArray{QJsonObject{{"guid", "n2"}, {"title", "Night Ferry"}}}}}}});
    QTRY_VERIFY_WITH_TIMEOUT(rebuilt.count() > 0 && !search.isBuilding(), kWaitMs);
    QCOMPARE(titles(search.search("ferry"), "video"), QStringList{"Night Ferry"});
    // One item, not two: n1 went with the earlier copy.
    QCOMPARE(search.itemCount(), 1);
}

void TestSearchService::outlivesItsSources() {
    // Held by pointer so that both sources can be destroyed while the search service still exists.
    auto m = std::make_unique<OfflineManager>();
    auto playlists = std::make_unique<PlaylistManager>(PreferencesStore::open());
    OfflineFixture::initialize(*m);
    store(*m, "KingdomMelodies");
    SearchService search(m.get(), playlists.get());
    search.setRebuildDelay(20);
    waitReady(search);
    QCOMPARE(search.itemCount(), 4);

    playlists.reset();
    m.reset();
    // The index answers without going back to the destroyed managers.
    QCOMPARE(titles(search.search("gentle"), "audio"), QStringList{"Gentle Song"});
    QSignalSpy rebuilt(&search, &SearchService::indexChanged);
    // This category has no key and is indexed all the same. The rebuild finds no other source, so
    // the count falls from 4 to 1.
    search.addSeenCategory(
        QJsonObject{{"name", "Seen"}, {"media", QJsonArray{QJsonObject{{"title", "Lone"}}}}});
    QTRY_VERIFY_WITH_TIMEOUT(rebuilt.count() > 0 && !search.isBuilding(), kWaitMs);
    QCOMPARE(search.itemCount(), 1);
}

void TestSearchService::findGivesTheItemsSearchGives_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("limit");
    QTest::newRow("one category") << "melodies" << 100;
    QTest::newRow("both kinds") << "HIDDEN prom" << 100;
    // "melodies" matches 4 audio items, so a limit of 2 really cuts the list.
    QTest::newRow("cut by the limit") << "melodies" << 2;
    QTest::newRow("nothing") << "zzzz" << 100;
    QTest::newRow("no words") << "  " << 100;
}

// The typed results are the maps QML is given, item for item.
void TestSearchService::findGivesTheItemsSearchGives() {
    QFETCH(QString, query);
    QFETCH(int, limit);
    OfflineManager m;
    PlaylistManager playlists(PreferencesStore::open());
    OfflineFixture::initialize(m);
    store(m, "KingdomMelodies");
    store(m, "StudioTalks");
    SearchService search(&m, &playlists);
    // Holds for the matching queries too, since the constructor does not build the index before it
    // returns.
    QCOMPARE(search.find(query, limit).total, 0); // no index yet
    search.setRebuildDelay(20);
    waitReady(search);

    const QVariantMap maps = search.search(query, limit);
    const SearchService::Found found = search.find(query, limit);
    QCOMPARE(found.total, maps.value("total").toInt());
    QCOMPARE(MediaItemConvert::toVariantList(found.audio), maps.value("audio").toList());
    QCOMPARE(MediaItemConvert::toVariantList(found.video), maps.value("video").toList());
    // Each hit comes from a stored category with a name. A download added to this test could break
    // the check, as its name may be empty.
    for (const MediaItems* list : {&found.audio, &found.video})
        for (const MediaItem& item : *list)
            QVERIFY(!item.json().value("categoryName").toString().isEmpty());
    // The limit applies to each kind separately, not to both lists together.
    QVERIFY(found.audio.size() <= limit && found.video.size() <= limit);
}

QTEST_GUILESS_MAIN(TestSearchService)
#include "tst_search_service.moc"
