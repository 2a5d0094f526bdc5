// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfflineFixture.h"

#include "platform/HostProbe.h"
#include "support/LogCapture.h"

#include <QSignalSpy>

// Tests how OfflineManager keeps the category catalogue: fetched from the fixture's server, held
// in memory and written to catalog.json in the media folder. Tests of stored data write that file
// first and then initialize a manager. Since saves are written behind the caller's back, a test
// awaits flushAsync before it reads the file. Limits, preferences, the probe host and the clock
// are set through shared state, and mostly before the manager exists.
class TestOfflineCatalog : public QObject {
    Q_OBJECT
    OfflineFixture fx;
private slots:
    void initTestCase() { fx.startServer(); }
    void init() { fx.reset(); }

    void fetchesStoresAndFindsAfterRestart();
    void storedCategoryAnsweredAtOnceAndRefreshedOnce();
    void offlineModeNeverProbesOrFetches();
    void emptyAnswerNeverStored();
    void timeoutWritesLineAndGivesEmpty();
    void callerLimitFallsBackToStoredEntry();
    void unusableCatalogFileSetAside_data();
    void unusableCatalogFileSetAside();
    void catalogFileOverTheCapSetAside_data();
    void catalogFileOverTheCapSetAside();
    void splitsTheFileIntoEntries_data();
    void splitsTheFileIntoEntries();
    void damagedEntryCountsAsNotStored();
    void categoryStoredWhileLoadingIsKept();
    void clearCacheThenOneSaveLeavesOneEntry();
    void missingCustomFolderFallsBackSilently();
    void probeIsALookup();
    void ageRule_data();
    void ageRule();
    void writesAreCoalescedDuringBursts();
    void savesWaitingForAPauseAreWrittenAtTheEnd();
};

void TestOfflineCatalog::fetchesStoresAndFindsAfterRestart() {
    {
        // The inner scope destroys the first manager before the second one starts, so what the
        // second knows comes from the disk.
        OfflineManager m;
        const QJsonObject audio = QCoro::waitFor(m.fetchDataUnifiedAsync("Audio"));
        QCOMPARE(audio.value("category").toObject().value("key").toString(), QStringLiteral("Audio"));
        QVERIFY(m.cachedCategory("Audio").has_value());
        // A save only schedules the write; without this wait the file might not exist yet.
        QVERIFY(QCoro::waitFor(m.flushAsync()));
        const QJsonObject onDisk = OfflineFixture::readJson(fx.media() + "/catalog.json").toObject();
        QCOMPARE(onDisk.value("Audio").toObject(), audio);
    }
    fx.server->clearLog();
    // A name that does not resolve makes the connection probe fail, so the second manager has to
    // answer from its stored entry.
    qputenv("BRELTA_PROBE_HOST", "no-such-host.invalid");
    OfflineManager again;
    OfflineFixture::initialize(again);
    QVERIFY(again.getCachedCategory("Audio").isObject());
    QVERIFY(!QCoro::waitFor(again.fetchDataUnifiedAsync("Audio")).isEmpty());
    // The environment belongs to the whole process, so the host is put back for the tests that
    // follow.
    qputenv("BRELTA_PROBE_HOST", "localhost");
}

void TestOfflineCatalog::storedCategoryAnsweredAtOnceAndRefreshedOnce() {
    OfflineManager m;
    // Fills the store, at the cost of the first of the two requests counted below.
    QVERIFY(!QCoro::waitFor(m.fetchDataUnifiedAsync("Vocal")).isEmpty());
    QCOMPARE(fx.categoryRequests("Vocal"), 1);
    JwApiService::resetForTest(); // its 30-minute memory would hide the refresh
    JwApiService::setLanguage("E");
    // Both answers together must arrive within 1,000 ms while the server takes 1,500, so neither
    // can have waited for the network.
    fx.server->setDelay("/mediator/v1/categories/E/Vocal", 1500); // a slow network
    QSignalSpy changed(&m, &OfflineManager::changed);
    QElapsedTimer t;
    t.start();
    const QJsonObject first = QCoro::waitFor(m.fetchDataUnifiedAsync("Vocal"));
    const QJsonObject second = QCoro::waitFor(m.fetchDataUnifiedAsync("Vocal"));
    QVERIFY(t.elapsed() < 1000);
    QVERIFY(!first.isEmpty());
    QCOMPARE(second, first);
    // The second call finds a refresh of the category already under way and does not add another.
    QCOMPARE(m.backgroundUpdates(), QStringList{"Vocal"});
    // One refresh, then one notification once the burst has settled.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 10000);
    // One request from the first fetch and one from the shared refresh; two separate refreshes
    // would have made it 3.
    QCOMPARE(fx.categoryRequests("Vocal"), 2);
    QVERIFY(m.backgroundUpdates().isEmpty());
}

void TestOfflineCatalog::offlineModeNeverProbesOrFetches() {
    fx.writeFile(fx.media() + "/catalog.json", R"({"Stored":{"category":{"key":"Stored"}}})");
    // Set before the manager is constructed, so that it is offline from its first moment.
    PreferencesStore::open()->setValueNow("offline_mode", true);
    LogCapture log;
    // The lookup counter is static and carries over from earlier tests, so the test compares
    // against this starting value and not against 0.
    const int lookups = HostProbe::lookupCount();
    OfflineManager m;
    QSignalSpy ready(&m, &OfflineManager::changed);
    OfflineFixture::initialize(m);
    QTRY_VERIFY(ready.count() > 0); // the start-up reading is done
    QVERIFY(m.isOfflineMode());
    QVERIFY(!QCoro::waitFor(m.hasInternetAsync()));
    // A category that is not stored gives an empty object at once, while the stored one below is
    // still answered.
    QVERIFY(QCoro::waitFor(m.fetchDataUnifiedAsync("Audio")).isEmpty());
    QVERIFY(!QCoro::waitFor(m.fetchDataUnifiedAsync("Stored")).isEmpty());
    // The stored category's background refresh runs to its end without asking the network.
    QTRY_VERIFY_WITH_TIMEOUT(m.backgroundUpdates().isEmpty(), 10000);
    // The age of the catalogue is not even looked at in this mode, so no update can start from it.
    QCOMPARE(m.ageChecks(), 0);
    // A download is refused up front: the result is false and no progress entry is left behind.
    QVERIFY(!QCoro::waitFor(m.downloadMediaAsync(QJsonObject{{"guid", "x"}}, false)));
    QVERIFY(m.downloadProgress().isEmpty());
    QCOMPARE(HostProbe::lookupCount(), lookups);
    QCOMPARE(fx.server->requestCount(), 0);
    // Being offline by choice is no failure, so the line about having no connection must not be
    // logged.
    QVERIFY(log.lines().filter("Sin conexión").isEmpty());
}

void TestOfflineCatalog::emptyAnswerNeverStored() {
    OfflineManager m;
    QVERIFY(QCoro::waitFor(m.fetchDataUnifiedAsync("NoSuchKey")).isEmpty());
    QVERIFY(!m.cachedCategory("NoSuchKey"));
    // A stored entry whose refresh comes back empty stays as it was.
    const QJsonObject kept{{"category", QJsonObject{{"key", "Gone"}, {"name", "kept"}}}};
    QCoro::waitFor(m.saveCatalogAsync("Gone", kept));
    // Saving an empty object over a filled entry is ignored, so the entry keeps its name "kept".
    QCoro::waitFor(m.saveCatalogAsync("Gone", QJsonObject()));
    QSignalSpy changed(&m, &OfflineManager::changed);
    // The stored entry is returned first and its refresh then runs in the background; the test
    // waits for that refresh before judging what it did.
    QCOMPARE(QCoro::waitFor(m.fetchDataUnifiedAsync("Gone")), kept);
    QTRY_VERIFY_WITH_TIMEOUT(m.backgroundUpdates().isEmpty(), 10000);
    // The refresh has ended and stored nothing: no notification can follow it.
    QCOMPARE(changed.count(), 0); // nothing new, nothing told
    QCOMPARE(*m.cachedCategory("Gone"), kept);
}

void TestOfflineCatalog::timeoutWritesLineAndGivesEmpty() {
    // 300 ms for the fetch against a reply that takes 2,000 ms, so the limit is reached well
    // before the answer.
    OfflineLimits::current().fetchTimeoutMs = 300;
    fx.server->setDelay("/mediator/v1/categories/E/Dramas", 2000);
    LogCapture log;
    OfflineManager m;
    QVERIFY(QCoro::waitFor(m.fetchDataUnifiedAsync("Dramas")).isEmpty());
    QCOMPARE(log.count("Timeout fetching Dramas"), 1);
    QVERIFY(!m.cachedCategory("Dramas"));
    // The late answer is not used, and it must not land in a later test's client memory.
    QTRY_VERIFY_WITH_TIMEOUT(JwApiService::cachedEntryCount() > 0, 10000);
    // Checked again once the late reply has reached the client's memory: a fetch that ran into its
    // own timeout does not store its answer. A limit set by the caller behaves differently, as the
    // next test shows.
    QVERIFY(!m.cachedCategory("Dramas"));
}

void TestOfflineCatalog::callerLimitFallsBackToStoredEntry() {
    fx.server->setDelay("/mediator/v1/categories/E/Vocal", 2000);
    OfflineManager m;
    QElapsedTimer t;
    t.start();
    // The second argument limits how long this caller waits, in milliseconds. Nothing is stored
    // yet, so the fallback is an empty object.
    QVERIFY(QCoro::waitFor(m.fetchDataUnifiedAsync("Vocal", 200)).isEmpty());
    QVERIFY(t.elapsed() < 1500);
    // The fetch goes on behind the caller's limit and is stored when it comes.
    QTRY_VERIFY_WITH_TIMEOUT(m.cachedCategory("Vocal").has_value(), 10000);
    // The server is still slow and the limit is the same 200 ms, so this answer can only come from
    // the entry stored meanwhile.
    QVERIFY(!QCoro::waitFor(m.fetchDataUnifiedAsync("Vocal", 200)).isEmpty());
}

// The rows cover JSON that is valid but no object (a list, a number), JSON that breaks off, and a
// file of zero bytes.
void TestOfflineCatalog::unusableCatalogFileSetAside_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("array") << QByteArray(R"([{"category":{}}])");
    QTest::newRow("invalid") << QByteArray(R"({"Audio": {"category": )");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("number") << QByteArray("42");
}

void TestOfflineCatalog::unusableCatalogFileSetAside() {
    QFETCH(QByteArray, content);
    fx.freshStamp();
    fx.writeFile(fx.media() + "/catalog.json", content);
    LogCapture log;
    OfflineManager m;
    OfflineFixture::initialize(m);
    QVERIFY(m.catalog().isEmpty());
    // Setting the file aside happens quietly: no log line may mention the catalogue, in either
    // language.
    QVERIFY(log.lines().filter(QRegularExpression("catálogo|catalog")).isEmpty());
    // The manager must stay fully usable afterwards: it fetches, stores and writes a new file
    // under the usual name.
    QVERIFY(!QCoro::waitFor(m.fetchDataUnifiedAsync("Audio")).isEmpty());
    QVERIFY(QCoro::waitFor(m.flushAsync()));
    QVERIFY(OfflineFixture::readJson(fx.media() + "/catalog.json").toObject().contains("Audio"));
    // What could not be read is kept beside it, untouched; an empty file holds nothing to keep.
    const QStringList aside = QDir(fx.media()).entryList({"catalog.json.unreadable-*"}, QDir::Files);
    if (content.isEmpty()) {
        QCOMPARE(aside, QStringList());
    } else {
        QCOMPARE(aside.size(), 1);
        QFile kept(fx.media() + "/" + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
    }
}

void TestOfflineCatalog::catalogFileOverTheCapSetAside_data() {
    QTest::addColumn<int>("spare"); // cap minus the file's size
    QTest::newRow("one byte over the cap") << -1;
    QTest::newRow("at the cap") << 0;
}

void TestOfflineCatalog::catalogFileOverTheCapSetAside() {
    QFETCH(int, spare);
    fx.freshStamp();
    const QByteArray content = R"({"Stored":{"category":{"key":"Stored","name":"Guardada"}}})";
    fx.writeFile(fx.media() + "/catalog.json", content);
    // The content is 58 bytes long. Spare -1 sets the cap to 57 and the file is refused; spare 0
    // sets it to 58 and the file is read, so the cap itself is still allowed. It has to be set
    // before the manager reads the file.
    OfflineLimits::current().catalogFileCapBytes = content.size() + spare;
    OfflineManager m;
    OfflineFixture::initialize(m);
    const QStringList aside = QDir(fx.media()).entryList({"catalog.json.unreadable-*"}, QDir::Files);
    // The file at the cap is loaded as usual and nothing is set aside; the rest of the test is for
    // the refused file.
    if (spare >= 0) {
        QVERIFY(m.catalog().contains("Stored"));
        QCOMPARE(aside, QStringList());
        return;
    }
    // The program starts as with no file, and the file is kept beside, byte for byte.
    QVERIFY(m.catalog().isEmpty());
    QCOMPARE(aside.size(), 1);
    QFile kept(fx.media() + "/" + aside.first());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content);
    QVERIFY(!QCoro::waitFor(m.fetchDataUnifiedAsync("Audio")).isEmpty());
    QVERIFY(QCoro::waitFor(m.flushAsync()));
    QVERIFY(OfflineFixture::readJson(fx.media() + "/catalog.json").toObject().contains("Audio"));
}

// Rows for the splitter that cuts the file into one raw text per key. For a broken text the
// expected result is no value at all, not the entries found up to the fault. The key lists are
// written in sorted order, as the test sorts what it finds.
void TestOfflineCatalog::splitsTheFileIntoEntries_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("keys"); // empty with "broken": not one object
    QTest::addColumn<bool>("broken");
    QTest::newRow("empty object") << QByteArray(" { } ") << QStringList{} << false;
    // The first string holds brackets and an escaped quote, which must not count as structure. The
    // second holds one escaped backslash, so the quote after it does end the string.
    QTest::newRow("nesting and strings with brackets")
        << QByteArray(R"({"A":{"category":{"t":"}]{[\"","m":[1,{"x":"\\"}]}},"B":[]})")
        << QStringList{"A", "B"} << false;
    // The escape in the key must be decoded, because categories are looked up by their real name.
    // Values may also be plain scalars with blanks, tabs and line breaks around them.
    QTest::newRow("escaped key and scalars")
        << QByteArray("{\n \"K\\u00e9y\" : 5 ,\t\"n\":null}") << QStringList{"K\u00e9y", "n"} << false;
    // Three braces are opened and one is closed.
    QTest::newRow("cut short") << QByteArray(R"({"A":{"category":{"t":"x"})") << QStringList{} << true;
    // The closing brace belongs to the string that never ends, so the object is not closed either.
    QTest::newRow("unterminated text") << QByteArray(R"({"A":"abc})") << QStringList{} << true;
    QTest::newRow("text after the object") << QByteArray(R"({"A":1} x)") << QStringList{} << true;
    QTest::newRow("missing colon") << QByteArray(R"({"A" 1})") << QStringList{} << true;
    QTest::newRow("missing value") << QByteArray(R"({"A":})") << QStringList{} << true;
    QTest::newRow("list") << QByteArray("[1]") << QStringList{} << true;
    // As QJsonDocument reads a file: a byte order mark may open it, and brackets must pair.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF\n{\"A\":{},\"B\":[1]}")
                                     << QStringList{"A", "B"} << false;
    // The mark is accepted as the very first bytes only; after a blank it is an error.
    QTest::newRow("byte order mark after a blank")
        << QByteArray(" \xEF\xBB\xBF{\"A\":{}}") << QStringList{} << true;
    // Opening and closing brackets are equal in number here, so a plain depth count would come out
    // at zero. The splitter has to remember which kind was opened. The next row tests the opposite
    // mix.
    QTest::newRow("object closed as a list")
        << QByteArray(R"({"A":{"t":1],"B":{}})") << QStringList{} << true;
    QTest::newRow("list closed as an object") << QByteArray(R"({"A":[1,2},"B":{}})") << QStringList{} << true;
}

// The stored catalogue keeps each category as its text; the file is split without decoding it.
void TestOfflineCatalog::splitsTheFileIntoEntries() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, keys);
    QFETCH(bool, broken);
    const auto split = CatalogStore::splitObject(text);
    QCOMPARE(!split.has_value(), broken);
    if (broken)
        return;
    // Sorted because the order in which the container returns its keys is not part of what is
    // tested.
    QStringList found = split->keys();
    found.sort();
    QCOMPARE(found, keys);
    // Each value decodes to what the whole text holds.
    const QJsonObject whole = QJsonDocument::fromJson(text).object();
    // QJsonDocument holds a list or an object at the top, so each piece is wrapped in brackets and
    // read back as element 0: the text 5 becomes [5] and gives 5.
    for (const QString& key : keys)
        QCOMPARE(QJsonDocument::fromJson("[" + split->value(key) + "]").array().at(0), whole.value(key));
}

void TestOfflineCatalog::damagedEntryCountsAsNotStored() {
    // One entry balanced but not JSON: it is fetched again; the others stay usable.
    fx.writeFile(fx.media() + "/catalog.json",
                 R"({"Audio":{"category":{"key":"Audio",nope}},"Kept":{"category":{"key":"Kept"}}})");
    fx.freshStamp();
    OfflineManager m;
    OfflineFixture::initialize(m);
    QCOMPARE(m.cachedCategory("Kept")->value("category").toObject().value("key").toString(), QString("Kept"));
    QVERIFY(!m.cachedCategory("Audio"));
    // The two lookups report the same state in different forms: cachedCategory gives an empty
    // optional, getCachedCategory a JSON null.
    QCOMPARE(m.getCachedCategory("Audio"), QJsonValue(QJsonValue::Null));
    const QJsonObject fetched = QCoro::waitFor(m.fetchDataUnifiedAsync("Audio"));
    QCOMPARE(fetched.value("category").toObject().value("key").toString(), QString("Audio"));
    // Written back whole, the file reads as JSON again.
    QVERIFY(QCoro::waitFor(m.flushAsync()));
    const QJsonObject onDisk = OfflineFixture::readJson(fx.media() + "/catalog.json").toObject();
    QCOMPARE(onDisk.value("Audio").toObject().value("category").toObject().value("key").toString(),
             QString("Audio"));
    // The write after the new fetch carries the untouched entry along, so repairing one category
    // does not lose another.
    QVERIFY(onDisk.contains("Kept"));
}

void TestOfflineCatalog::categoryStoredWhileLoadingIsKept() {
    // A large stored catalogue, so that reading it takes a while.
    QJsonObject big;
    // 300 entries with 2,000 characters of padding each make a file of over 600 KB.
    for (int i = 0; i < 300; ++i)
        big.insert(QStringLiteral("Old%1").arg(i),
                   QJsonObject{{"category", QJsonObject{{"key", QStringLiteral("Old%1").arg(i)},
                                                        {"pad", QString(2000, u'x')}}}});
    fx.writeFile(fx.media() + "/catalog.json", QJsonDocument(big).toJson(QJsonDocument::Compact));
    fx.freshStamp();
    OfflineManager m;
    m.initializeAsync();
    // Stored before the file could have been read (initialize's work is still deferred).
    QCoro::waitFor(m.saveCatalogAsync("New", QJsonObject{{"category", QJsonObject{{"key", "New"}}}}));
    // Old7 is also in the file, without "v". Loading must not overwrite the newer entry that is
    // already in memory.
    QCoro::waitFor(
        m.saveCatalogAsync("Old7", QJsonObject{{"category", QJsonObject{{"key", "Old7"}, {"v", 2}}}}));
    // Merging is over once the store reports itself loaded; before that the catalogue may hold
    // just the two saved entries.
    QTRY_VERIFY_WITH_TIMEOUT(m.catalogStore().isLoaded(), 10000);
    QVERIFY(QCoro::waitFor(m.flushAsync()));
    // 300 from the file plus New make 301. Old7 is on both sides and counts once.
    QCOMPARE(m.catalog().size(), 301);
    const QJsonObject onDisk = OfflineFixture::readJson(fx.media() + "/catalog.json").toObject();
    QCOMPARE(onDisk.size(), 301);
    QVERIFY(onDisk.contains("New"));
    QVERIFY(onDisk.contains("Old299"));
    // The value 2 shows that the entry saved during loading won over the one read from disk.
    QCOMPARE(onDisk.value("Old7").toObject().value("category").toObject().value("v").toInt(), 2);
}

void TestOfflineCatalog::clearCacheThenOneSaveLeavesOneEntry() {
    fx.freshStamp();
    // A second cache file in the application data folder, which clearing is expected to delete.
    fx.writeFile(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/catalog_cache.json",
                 "{}");
    OfflineManager m;
    OfflineFixture::initialize(m);
    QCoro::waitFor(m.saveCatalogAsync("A", QJsonObject{{"category", QJsonObject{{"key", "A"}}}}));
    QCoro::waitFor(m.saveCatalogAsync("B", QJsonObject{{"category", QJsonObject{{"key", "B"}}}}));
    QVERIFY(QCoro::waitFor(m.flushAsync()));
    // Connected after the two saves are flushed, so that the count covers the clearing.
    QSignalSpy changed(&m, &OfflineManager::changed);
    QCoro::waitFor(m.clearCacheAsync());
    QCOMPARE(changed.count(), 1);
    QVERIFY(m.catalog().isEmpty());
    QVERIFY(!QFile::exists(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           "/catalog_cache.json"));
    // Clearing empties the memory and leaves catalog.json with A and B until the next write.
    QCOMPARE(OfflineFixture::readJson(fx.media() + "/catalog.json").toObject().size(), 2); // not deleted
    QCoro::waitFor(m.saveCatalogAsync("C", QJsonObject{{"category", QJsonObject{{"key", "C"}}}}));
    QVERIFY(QCoro::waitFor(m.flushAsync()));
    const QJsonObject onDisk = OfflineFixture::readJson(fx.media() + "/catalog.json").toObject();
    // A write puts out the whole catalogue from memory, so A and B are gone from the file and are
    // not merged back in.
    QCOMPARE(onDisk.keys(), QStringList{"C"});
}

void TestOfflineCatalog::missingCustomFolderFallsBackSilently() {
    fx.freshStamp();
    // The folder is configured but does not exist, as when its drive is not connected.
    PreferencesStore::open()->setValueNow("custom_audio_path", fx.dir->path() + "/unplugged-drive");
    LogCapture log;
    OfflineManager m;
    OfflineFixture::initialize(m);
    // The setting is still reported as the user chose it, while the paths in use fall back to the
    // default folder for audio and video alike.
    QCOMPARE(m.customAudioPath(), fx.dir->path() + "/unplugged-drive");
    QCOMPARE(m.getLocalPath(false), fx.media());
    QCOMPARE(m.getLocalPath(true), fx.media());
    QCoro::waitFor(m.saveCatalogAsync("A", QJsonObject{{"category", QJsonObject{{"key", "A"}}}}));
    QVERIFY(QCoro::waitFor(m.flushAsync()));
    QVERIFY(QFile::exists(fx.media() + "/catalog.json"));
    // The configured folder must not be created, and the preference checked below must survive, so
    // that the choice is still there when the folder comes back.
    QVERIFY(!QFile::exists(fx.dir->path() + "/unplugged-drive"));
    QVERIFY(log.lines().isEmpty());
    QCOMPARE(PreferencesStore::open()->getString("custom_audio_path"), fx.dir->path() + "/unplugged-drive");
}

void TestOfflineCatalog::probeIsALookup() {
    OfflineManager m;
    fx.server->clearLog();
    QVERIFY(QCoro::waitFor(m.hasInternetAsync()));
    // Names under .invalid are reserved and do not resolve. The second answer has to follow the
    // new host, so the first result must not be reused.
    qputenv("BRELTA_PROBE_HOST", "no-such-host.invalid");
    QVERIFY(!QCoro::waitFor(m.hasInternetAsync()));
    qputenv("BRELTA_PROBE_HOST", "localhost");
    QCOMPARE(fx.server->requestCount(), 0); // never a request to the catalogue
}

// The limit is six hours and includes the exact value: 359 minutes is still young, 360 is due.
// Without a time stamp the catalogue counts as due.
void TestOfflineCatalog::ageRule_data() {
    QTest::addColumn<qint64>("ageMinutes"); // -1: no time stamp
    QTest::addColumn<bool>("updates");
    QTest::newRow("5 h 59 min") << qint64(5 * 60 + 59) << false;
    QTest::newRow("6 h") << qint64(6 * 60) << true;
    QTest::newRow("3 days") << qint64(3 * 24 * 60) << true;
    QTest::newRow("no time stamp") << qint64(-1) << true;
}

void TestOfflineCatalog::ageRule() {
    QFETCH(qint64, ageMinutes);
    QFETCH(bool, updates);
    const QDateTime now(QDate(2024, 6, 1), QTime(12, 0, 0, 250));
    // A fixed clock makes the age exact to the millisecond, which the rows at 359 and 360 minutes
    // need.
    Clock::setForTest(now);
    if (ageMinutes >= 0)
        fx.writeFile(fx.media() + "/last_catalog_update.txt",
                     now.addSecs(-ageMinutes * 60).toString("yyyy-MM-ddTHH:mm:ss.zzz").toUtf8());
    OfflineManager m;
    OfflineFixture::initialize(m);
    if (updates) {
        // The stamp moves to the current time as part of the update, so the test waits on it
        // before it counts requests.
        QTRY_COMPARE_WITH_TIMEOUT(m.lastCatalogUpdate(), now, 20000);
        for (const QString& key : OfflineManager::mainCategoryKeys)
            QVERIFY2(fx.categoryRequests(key + "?") + fx.categoryRequests(key) > 0, qPrintable(key));
        QCOMPARE(QFile(fx.media() + "/last_catalog_update.txt").open(QIODevice::ReadOnly), true);
        QFile f(fx.media() + "/last_catalog_update.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("2024-06-01T12:00:00.250"));
        QVERIFY(m.cachedCategory("VideoOnDemand").has_value());
    } else {
        // Waiting for the age check first gives the zero below its meaning: the manager has
        // decided, and is not merely slow to start.
        QTRY_COMPARE_WITH_TIMEOUT(m.ageChecks(), 1, 10000); // the age was checked, and found young
        QCOMPARE(fx.server->requestCount("/mediator"), 0);
        QCOMPARE(m.lastCatalogUpdate(), now.addSecs(-ageMinutes * 60));
    }
}

void TestOfflineCatalog::writesAreCoalescedDuringBursts() {
    fx.freshStamp();
    OfflineManager m;
    OfflineFixture::initialize(m);
    // 200 saves over 50 keys, so each key is saved four times. K49 gets 49, 99, 149 and at last
    // 199, the value expected on disk.
    for (int i = 0; i < 200; ++i)
        QCoro::waitFor(m.saveCatalogAsync(QStringLiteral("K%1").arg(i % 50),
                                          QJsonObject{{"category", QJsonObject{{"n", i}}}}));
    QVERIFY(QCoro::waitFor(m.flushAsync()));
    // Fewer than 20 writes for 200 saves: several saves have to share one write of the file.
    QVERIFY(m.catalogStore().writer().writeCount() < 20);
    const QJsonObject onDisk = OfflineFixture::readJson(fx.media() + "/catalog.json").toObject();
    QCOMPARE(onDisk.size(), 50);
    QCOMPARE(onDisk.value("K49").toObject().value("category").toObject().value("n").toInt(), 199);
}

void TestOfflineCatalog::savesWaitingForAPauseAreWrittenAtTheEnd() {
    // The window closes while the last saves wait for a pause: they still reach the disk, in the
    // custom folder the service was using.
    OfflineLimits::current().catalogWriteIdleMs = 600000;
    OfflineLimits::current().catalogWriteMaxDelayMs = 600000;
    const QString custom = fx.dir->path() + "/custom-audio";
    // The folder has to exist, otherwise the manager would fall back to the default one.
    QDir().mkpath(custom);
    PreferencesStore::open()->setValueNow("custom_audio_path", custom);
    // A current time stamp keeps the catalogue young, so no update adds categories to the ones
    // counted below.
    fx.writeFile(custom + "/last_catalog_update.txt",
                 Clock::now().toString("yyyy-MM-ddTHH:mm:ss.zzz").toUtf8());
    {
        OfflineManager m;
        OfflineFixture::initialize(m);
        for (const char* key : {"A", "B", "C", "D"})
            QCoro::waitFor(m.saveCatalogAsync(key, QJsonObject{{"category", QJsonObject{{"key", key}}}}));
        QTRY_COMPARE_WITH_TIMEOUT(OfflineFixture::readJson(custom + "/catalog.json").toObject().size(), 4,
                                  10000);
        // Waits until nothing is left to write, so that the save of E starts a wait of its own and
        // does not join an earlier write.
        QTRY_VERIFY_WITH_TIMEOUT(!m.catalogStore().writer().isPending(), 10000);
        QCoro::waitFor(m.saveCatalogAsync("E", QJsonObject{{"category", QJsonObject{{"key", "E"}}}}));
        // Still waiting for a pause in the saves (ten minutes here) when the window closes.
        QVERIFY(!OfflineFixture::readJson(custom + "/catalog.json").toObject().contains("E"));
    }
    // Read after the manager is destroyed. E was in memory alone until then, so its presence shows
    // that destruction writes pending saves and finishes doing so before it returns.
    const QJsonObject onDisk = OfflineFixture::readJson(custom + "/catalog.json").toObject();
    QCOMPARE(onDisk.keys(), (QStringList{"A", "B", "C", "D", "E"}));
    // The last write must not end up in the default folder while the service shuts down.
    QVERIFY(!QFile::exists(fx.media() + "/catalog.json"));
}

QTEST_GUILESS_MAIN(TestOfflineCatalog)
#include "tst_offline_catalog.moc"
