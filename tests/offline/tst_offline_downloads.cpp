// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfflineFixture.h"

#include "offline/OfflineFiles.h"
#include "platform/HttpClient.h"
#include "support/LogCapture.h"

#include <QSignalSpy>

namespace {
// The label and format need not agree with the address's extension, and choosesFile_data() relies
// on that to show which member decides.
QJsonObject file(const QString& url, const QString& label, const QString& format) {
    return QJsonObject{{"progressiveDownloadURL", url}, {"label", label}, {"format", format}};
}
} // namespace

// Runs an OfflineManager against the fixture's local server and compares what one operation leaves
// in several places: the files in the media folder, the records in memory, the index file on disk
// and the server's request log. The fixture is shared by all tests. Each test makes its own
// manager, so anything that must be found at start-up has to be on disk before the manager is
// initialized.
class TestOfflineDownloads : public QObject {
    Q_OBJECT
    OfflineFixture fx;

    // Qt Test calls a _data() function before init() runs for its rows, so addresses built there
    // must stay valid across fx.reset(). They need the server that initTestCase() has started.
    QString url(const QString& path) const { return fx.server->origin() + path; }
    // One file and one square picture, so neither the choice of a file nor the default artwork
    // plays a part. Passing another path with a known guid makes a second download that aims at
    // the same target file.
    QJsonObject audioItem(const QString& guid, const QString& path = "/media/tone-a.mp3") const {
        return QJsonObject{{"guid", guid},
                           {"title", "Tone " + guid},
                           {"type", "media"},
                           {"duration", 3},
                           {"files", QJsonArray{file(url(path), "", "mp3")}},
                           {"images", QJsonObject{{"sqr", QJsonObject{{"md", url("/img/ocean-sqr.jpg")}}}}}};
    }

private slots:
    void initTestCase() { fx.startServer(); }
    // Runs before every test and before every data row. The stamp comes after the reset so that it
    // belongs to the state the test starts from; with it the manager's start-up finds the
    // catalogue fresh and adds no requests of its own.
    void init() {
        fx.reset();
        fx.freshStamp();
    }

    void downloadsAndIndexes();
    void downloadTwiceLeavesOneEntryAtTheEnd();
    void choosesFile_data();
    void choosesFile();
    void refusesUnsafeIdsAndAddresses_data();
    void refusesUnsafeIdsAndAddresses();
    void failedDownloadKeepsEarlierFile_data();
    void failedDownloadKeepsEarlierFile();
    void progressIsTheRealFraction();
    void cancelEmptiesProgressAndKeepsDone();
    void customVideoFolder();
    void deleteOnlyTouchesMediaFolders();
    void videoTakesTheChosenQualityAndItsSubtitles();
    void subtitlesOutsideTheVideoFolderAreIgnored();
    void downloadBeforeIndexLoadedKeepsStoredEntries();
    void damagedIndexEntriesAreKept();
    void unreadableIndexIsKeptAside_data();
    void unreadableIndexIsKeptAside();
    void indexOverTheCapIsKeptAside_data();
    void indexOverTheCapIsKeptAside();
    void catalogueLocalAddressesAreNotFetched_data();
    void catalogueLocalAddressesAreNotFetched();
    void localArtworkAndSubtitlesStayOut();
};

// Follows one successful download through each trace it leaves: the media file, the path lookup,
// the progress, the record, the artwork, the index file and the request headers.
void TestOfflineDownloads::downloadsAndIndexes() {
    OfflineManager m;
    OfflineFixture::initialize(m);
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(audioItem("a1"), false)));
    const QString mp3 = fx.media() + "/Audio/a1.mp3";
    // The expected size is read from the very file the server sends, so a body that was cut short
    // would show here.
    QCOMPARE(QFileInfo(mp3).size(),
             QFileInfo(QString(BRELTA_DEVSERVER_DATA) + "/files/media/tone-a.mp3").size());
    QCOMPARE(QCoro::waitFor(m.getLocalMediaPathAsync("a1", false)), mp3);
    // The lookup depends on the kind: the same id asked for as a video has no path, although its
    // audio is there.
    QCOMPARE(QCoro::waitFor(m.getLocalMediaPathAsync("a1", true)), QString());
    QVERIFY(m.isMediaDownloaded("a1"));
    // A finished download reads as 0 and not as 1, because its progress entry is gone by then and
    // an id without an entry gives 0.
    QCOMPARE(m.getDownloadProgress("a1"), 0.0);
    const QJsonObject rec = m.downloadedItems().first().toObject();
    // The item arrived with the type "media". The record says "audio" because the download was
    // called with isVideo false.
    QCOMPARE(rec.value("type").toString(), QStringLiteral("audio"));
    // The picture is named after the item's id, so ocean-sqr.jpg on the server becomes a1.jpg in
    // the images folder.
    QCOMPARE(rec.value("localImage").toString(), fx.media() + "/images/a1.jpg");
    QVERIFY(QFile::exists(fx.media() + "/images/a1.jpg"));
    QVERIFY(OfflineFiles::parseTimeStamp(rec.value("downloadDate").toString()).has_value());
    QCOMPARE(rec.value("duration").toInt(), 3); // the catalogue's members stay
    // There is no flushAsync() before this: the index has to be on disk by the time the awaited
    // download returns.
    QCOMPARE(OfflineFixture::readJson(fx.media() + "/downloaded_items.json").toArray(), m.downloadedItems());
    // The program's User-Agent on the media request, and only there.
    const auto reqs = fx.server->requests();
    // The loop asserts only on requests that it finds. That both were made follows from the media
    // file and the picture checked above.
    for (const DevServerRequest& r : reqs) {
        if (r.path == "/media/tone-a.mp3")
            QCOMPARE(r.header("User-Agent"), HttpClient::userAgent);
        if (r.path == "/img/ocean-sqr.jpg")
            QVERIFY(r.header("User-Agent") != HttpClient::userAgent);
    }
}

// Downloads a1, then b2, then a1 again. The index must end as b2, a1: the earlier a1 is taken out
// and the new record is appended, which gives two entries and not three.
void TestOfflineDownloads::downloadTwiceLeavesOneEntryAtTheEnd() {
    OfflineManager m;
    OfflineFixture::initialize(m);
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(audioItem("a1"), false)));
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(audioItem("b2", "/media/tone-b.mp3"), false)));
    QJsonObject again = audioItem("a1");
    // The changed title is what tells the second record from the first, since the guid is the
    // same.
    again.insert("title", "Newer");
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(again, false)));
    const QJsonArray onDisk = OfflineFixture::readJson(fx.media() + "/downloaded_items.json").toArray();
    QCOMPARE(onDisk.size(), 2);
    QCOMPARE(onDisk.at(0).toObject().value("guid").toString(), QStringLiteral("b2"));
    QCOMPARE(onDisk.at(1).toObject().value("title").toString(), QStringLiteral("Newer"));
    // Memory and disk must agree in order as well as in content, because comparing JSON arrays
    // takes the order into account.
    QCOMPARE(m.downloadedItems(), onDisk);
}

// Each row gives a list of files and the one path that must be fetched. Audio looks for an mp3 by
// its format or mimetype and otherwise takes the first file; video goes by the label and then
// prefers a file without burnt-in subtitles.
void TestOfflineDownloads::choosesFile_data() {
    QTest::addColumn<bool>("isVideo");
    QTest::addColumn<QJsonArray>("files");
    QTest::addColumn<QString>("expectedPath");
    // The mp3 stands second and the 720p file last, so taking the first entry would fail both rows
    // that use this list.
    const QJsonArray mixed{file(url("/media/sample-360p.mp4"), "360p", "mp4"),
                           file(url("/media/tone-b.mp3"), "", "mp3"),
                           file(url("/media/sample-720p.mp4"), "720p", "mp4")};
    QTest::newRow("audio takes mp3") << false << mixed << "/media/tone-b.mp3";
    QTest::newRow("video takes 720p") << true << mixed << "/media/sample-720p.mp4";
    // Both formats are "aac", so audio finds no mp3 even though one address ends in .mp3, and
    // takes the first entry. Video compares labels only: of 360p and 480p, 480p is the nearest
    // below 720p, so it picks the second entry in spite of its address.
    const QJsonArray noMatch{file(url("/media/sample-360p.mp4"), "360p", "aac"),
                             file(url("/media/tone-c.mp3"), "480p", "aac")};
    QTest::newRow("audio falls back to first") << false << noMatch << "/media/sample-360p.mp4";
    QTest::newRow("video: no 720p, the nearest lower label") << true << noMatch << "/media/tone-c.mp3";

    // As the service answers today: no "format", and labels listed twice, burnt-in subtitles first.
    const auto real = [this](const QString& path, const QString& label, const QString& mimetype,
                             bool subtitled) {
        return QJsonObject{{"progressiveDownloadURL", url(path)},
                           {"label", label},
                           {"mimetype", mimetype},
                           {"subtitled", subtitled}};
    };
    // Two files carry the label 720p and the subtitled one comes first, so taking the first match
    // of the label would give the wrong file.
    QTest::newRow("video skips burnt-in subtitles")
        << true
        << QJsonArray{real("/media/sample-360p-subtitled.mp4", "360p", "video/mp4", true),
                      real("/media/sample-360p.mp4", "360p", "video/mp4", false),
                      real("/media/sample-720p-subtitled.mp4", "720p", "video/mp4", true),
                      real("/media/sample-720p.mp4", "720p", "video/mp4", false)}
        << "/media/sample-720p.mp4";
    // Here the label outweighs the subtitles: the 360p file without them is passed over for the
    // only 720p file.
    QTest::newRow("burnt-in when the label has nothing else")
        << true
        << QJsonArray{real("/media/sample-360p.mp4", "360p", "video/mp4", false),
                      real("/media/sample-720p-subtitled.mp4", "720p", "video/mp4", true)}
        << "/media/sample-720p-subtitled.mp4";
    // With 360p as the only label, the fallback settles the label first and then skips the
    // subtitled file within it. Simply taking the first entry would fail.
    QTest::newRow("no 720p: the first label, without subtitles")
        << true
        << QJsonArray{real("/media/sample-360p-subtitled.mp4", "360p", "video/mp4", true),
                      real("/media/sample-360p.mp4", "360p", "video/mp4", false)}
        << "/media/sample-360p.mp4";
    // With no "format", only "audio/mpeg" marks the mp3. It stands second, so this cannot pass
    // through the fallback to the first file.
    QTest::newRow("audio by mimetype")
        << false
        << QJsonArray{real("/media/sample-360p.mp4", "360p", "video/mp4", false),
                      real("/media/tone-b.mp3", "48kbps", "audio/mpeg", false)}
        << "/media/tone-b.mp3";
}

void TestOfflineDownloads::choosesFile() {
    QFETCH(bool, isVideo);
    QFETCH(QJsonArray, files);
    QFETCH(QString, expectedPath);
    // The manager is deliberately used without being initialized: a download does not depend on
    // the index having been loaded first.
    OfflineManager m;
    QJsonObject item{{"guid", "pick"}, {"files", files}};
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(item, isVideo)));
    // The first count takes in every address below /media/, so exactly one file was fetched and no
    // other was tried. The second count says which one it was.
    QCOMPARE(fx.server->requestCount("/media/"), 1);
    QCOMPARE(fx.server->requestCount(expectedPath), 1);
    // The extension follows the kind, not the fetched file.
    QVERIFY(QFile::exists(fx.media() + (isVideo ? "/Movies/pick.mp4" : "/Audio/pick.mp3")));
    // No artwork of its own: the default artwork, saved under the item's id.
    QVERIFY(QFile::exists(fx.media() + "/images/pick.jpg"));
}

// Each row spoils one thing. The rows about ids carry a file that could be downloaded, and the
// rows about addresses carry a plain id, so the refusal can be traced to the part the row is named
// after.
void TestOfflineDownloads::refusesUnsafeIdsAndAddresses_data() {
    QTest::addColumn<QJsonObject>("item");
    const QJsonArray ok{file(url("/media/tone-a.mp3"), "", "mp3")};
    QTest::newRow("no id") << QJsonObject{{"files", ok}};
    QTest::newRow("parent folder") << QJsonObject{{"guid", "../../escape"}, {"files", ok}};
    QTest::newRow("dotdot") << QJsonObject{{"guid", ".."}, {"files", ok}};
    QTest::newRow("backslash") << QJsonObject{{"guid", "a\\b"}, {"files", ok}};
    QTest::newRow("control char") << QJsonObject{{"title", "bad\nname"}, {"files", ok}};
    // The characters themselves are harmless, so only the length of 201 can be the reason for the
    // refusal.
    QTest::newRow("too long") << QJsonObject{{"guid", QString(201, u'x')}, {"files", ok}};
    QTest::newRow("no files") << QJsonObject{{"guid", "nofiles"}};
    QTest::newRow("empty files") << QJsonObject{{"guid", "empty"}, {"files", QJsonArray()}};
    // The address rows cover a scheme that names a local file, a scheme other than the web's, and
    // a bare path with no scheme at all.
    QTest::newRow("file scheme") << QJsonObject{{"guid", "local"},
                                                {"files", QJsonArray{file("file:///etc/passwd", "", "mp3")}}};
    QTest::newRow("ftp scheme") << QJsonObject{
        {"guid", "ftp"}, {"files", QJsonArray{file("ftp://127.0.0.1/x.mp3", "", "mp3")}}};
    QTest::newRow("local path") << QJsonObject{{"guid", "path"},
                                               {"files", QJsonArray{file("/etc/hostname", "", "mp3")}}};
}

// A refusal has to come before any effect: no record, no progress entry, no request, no Audio
// folder and no index file. Checking only the returned false would miss a download that was turned
// down halfway.
void TestOfflineDownloads::refusesUnsafeIdsAndAddresses() {
    QFETCH(QJsonObject, item);
    OfflineManager m;
    QSignalSpy changed(&m, &OfflineManager::changed);
    QVERIFY(!QCoro::waitFor(m.downloadMediaAsync(item, false)));
    QVERIFY(m.downloadedItems().isEmpty());
    QVERIFY(m.downloadProgress().isEmpty());
    QCOMPARE(fx.server->requestCount("/media/"), 0);
    QVERIFY(!QDir(fx.dir->path() + "/escape").exists());
    QVERIFY(!QDir(fx.media() + "/Audio").exists());
    QVERIFY(!QFile::exists(fx.media() + "/downloaded_items.json"));
}

// The strings are matched by name in the test, where everything other than the first three takes
// the time-out branch. A new fault needs a branch of its own there.
void TestOfflineDownloads::failedDownloadKeepsEarlierFile_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("status 404") << "status";
    QTest::newRow("truncated body") << "truncated";
    QTest::newRow("dropped") << "drop";
    QTest::newRow("time-out") << "timeout";
}

// First downloads "keep" successfully, then downloads the same id again from an address that
// fails. The earlier file, its bytes and its index entry must survive, so new data may reach the
// final name only once it is complete.
void TestOfflineDownloads::failedDownloadKeepsEarlierFile() {
    QFETCH(QString, fault);
    OfflineManager m;
    OfflineFixture::initialize(m);
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(audioItem("keep"), false)));
    const QString mp3 = fx.media() + "/Audio/keep.mp3";
    // The bytes are taken before the second attempt. The file object is destroyed when the lambda
    // returns, so the test holds no open handle on the file while the manager works on it.
    const QByteArray good = [&] {
        QFile f(mp3);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QString path = "/synthetic/blob/300000.mp3";
    if (fault == "status")
        fx.server->setStatus(path, 404);
    else if (fault == "truncated")
        fx.server->setTruncated(path);
    else if (fault == "drop")
        fx.server->setDropConnection(path);
    else {
        // The limit is lowered only now, so the first download ran under the usual one. 300000
        // bytes at 100000 a second take about three seconds, ten times the 300 ms allowed, so the
        // time-out strikes in the middle of the body.
        OfflineLimits::current().downloadTimeoutMs = 300;
        fx.server->setThrottle(path, 100000);
    }
    // The id is the same and only the address differs, so this attempt aims at the file that
    // already exists.
    QVERIFY(!QCoro::waitFor(m.downloadMediaAsync(audioItem("keep", path), false)));
    QVERIFY(m.downloadProgress().isEmpty());
    QFile f(mp3);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), good);
    QCOMPARE(QDir(fx.media() + "/Audio").entryList(QDir::Files),
             QStringList{"keep.mp3"}); // no temp file left
    // The record of the first download stays, neither removed nor doubled by the failure.
    QCOMPARE(m.downloadedItems().size(), 1);
    // A new item that fails leaves nothing under its name.
    QVERIFY(!QCoro::waitFor(m.downloadMediaAsync(audioItem("fresh", path), false)));
    // With no earlier file to protect, a failure must leave neither a partial file nor an entry
    // that claims the item is there.
    QVERIFY(!QFile::exists(fx.media() + "/Audio/fresh.mp3"));
    QVERIFY(!m.isMediaDownloaded("fresh"));
}

// Collects the progress at each change signal of a download slowed to about a second, then checks
// where the values start and end, that they never fall, and how many there are.
void TestOfflineDownloads::progressIsTheRealFraction() {
    OfflineManager m;
    OfflineFixture::initialize(m);
    const QString path = "/synthetic/blob/400000.mp3";
    fx.server->setThrottle(path, 400000); // about one second
    QList<double> seen;
    // The signal also comes when the item has no progress entry. Without this test such a moment
    // would add 0 to the list and break the check that values never fall.
    connect(&m, &OfflineManager::changed, &m, [&] {
        if (m.downloadProgress().contains("slow"))
            seen.append(m.getDownloadProgress("slow"));
    });
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(audioItem("slow", path), false)));
    QVERIFY(seen.size() >= 4);
    // The first value is a small mark above zero, so that a download that has only just begun can
    // be told from one that is not running.
    QCOMPARE(seen.first(), 0.01);
    QCOMPARE(seen.last(), 1.0);
    bool between = false;
    for (int i = 1; i < seen.size(); ++i) {
        QVERIFY(seen[i] >= seen[i - 1]);
        if (seen[i] > 0.05 && seen[i] < 0.95)
            between = true;
        // Values short of the end stop at 0.99, so 1.0 is kept for a finished download. Rounding
        // up to something like 0.995 would fail here.
        QVERIFY(seen[i] == 1.0 || seen[i] <= 0.99);
    }
    QVERIFY(between);
    // At ten a second, a download of one second gives roughly a dozen values. The bound of 30
    // leaves room for a slow machine and still catches one signal per packet.
    QVERIFY(seen.size() < 30); // about ten a second, not one per network packet
    QVERIFY(m.downloadProgress().isEmpty());
}

// Runs a single download beside a category run, cancels after the first item of the category, and
// then repeats the category run to see that it picks up where it stopped.
void TestOfflineDownloads::cancelEmptiesProgressAndKeepsDone() {
    OfflineManager m;
    OfflineFixture::initialize(m);
    QJsonArray items{audioItem("c1"), audioItem("c2", "/media/tone-b.mp3"),
                     audioItem("c3", "/media/tone-c.mp3")};
    const QJsonObject category{{"key", "Tones"}, {"name", "Tones"}};
    // A single download started from a tile, still running when the category run is cancelled.
    const QString slowPath = "/synthetic/blob/300000.mp3";
    fx.server->setThrottle(slowPath, 100000); // about three seconds
    bool tileDone = false;
    bool tileResult = false;
    // Not awaited, so it goes on while the category run is being tested. Two flags are kept
    // because a false result alone could not tell a failed download from one still running.
    m.downloadMediaAsync(audioItem("tile", slowPath), false).then([&](bool ok) {
        tileResult = ok;
        tileDone = true;
    });
    // The category run may start only once the tile's download is really under way; otherwise the
    // cancel might come before there is anything to leave untouched.
    QTRY_VERIFY_WITH_TIMEOUT(m.downloadProgress().contains("tile"), 10000);
    // Cancels from inside the change signal, at the first moment c1 is indexed. The check of
    // cancelRequested() makes this happen once, however many signals follow.
    auto canceller = connect(&m, &OfflineManager::changed, &m, [&] {
        if (m.isMediaDownloaded("c1") && !m.cancelRequested())
            m.cancelAllDownloads();
    });
    QCoro::waitFor(m.downloadAllAsync(items, false, "Tones", category));
    // This must go before the second run. That run clears the cancellation while c1 is already
    // downloaded, so the handler would cancel it again at its next signal.
    disconnect(canceller);
    QVERIFY(m.isMediaDownloaded("c1"));
    // Nothing is asserted about c2, which is next in line when the cancel arrives. Only c1 and c3
    // have a certain outcome.
    QVERIFY(!m.isMediaDownloaded("c3"));
    // This is what gives the next check its meaning: the tile's download must still be running
    // when its progress entry is looked for.
    QVERIFY(!tileDone);
    // A cancel stops the category's run only: the tile's own download keeps its progress.
    QCOMPARE(m.downloadProgress().keys(), QStringList{"tile"});
    // The tile's download is not stopped; it is finished and indexed.
    QTRY_VERIFY_WITH_TIMEOUT(tileDone, 20000);
    QVERIFY(tileResult);
    QVERIFY(m.isMediaDownloaded("tile"));
    QTRY_VERIFY_WITH_TIMEOUT(m.downloadProgress().isEmpty(), 10000);
    // Stored for offline use, media first, then the category's members.
    const QJsonObject stored = m.cachedCategory("Tones")->value("category").toObject();
    // All three items are stored although c3 was not downloaded: the stored list describes the
    // category, not what the run managed to fetch.
    QCOMPARE(stored.value("media").toArray().size(), 3);
    QCOMPARE(stored.value("name").toString(), QStringLiteral("Tones"));
    // The next run clears the cancellation and skips what is already there.
    fx.server->clearLog();
    QCoro::waitFor(m.downloadAllAsync(items, false, "Tones", category));
    QVERIFY(m.isMediaDownloaded("c3"));
    // The log was cleared between the runs, so zero requests means c1 was skipped and not fetched
    // a second time.
    QCOMPARE(fx.server->requestCount("/media/tone-a.mp3"), 0);
    QVERIFY(!m.cancelRequested());
}

// A custom folder moves only the media of its kind. The artwork and the index stay in the default
// media folder, as the checks after the video download show.
void TestOfflineDownloads::customVideoFolder() {
    const QString custom = fx.dir->path() + "/videos";
    QDir().mkpath(custom);
    OfflineManager m;
    OfflineFixture::initialize(m);
    QCoro::waitFor(m.setCustomVideoPathAsync(custom));
    // Read through a newly opened store, so this shows that the setting was saved and not merely
    // kept by the manager.
    QCOMPARE(PreferencesStore::open()->getString("custom_video_path"), custom);
    QJsonObject video{{"guid", "v1"},
                      {"files", QJsonArray{file(url("/media/sample-720p.mp4"), "720p", "mp4")}}};
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(video, true)));
    QVERIFY(QFile::exists(custom + "/Movies/v1.mp4"));
    QVERIFY(QFile::exists(fx.media() + "/images/v1.jpg"));
    QVERIFY(QFile::exists(fx.media() + "/downloaded_items.json"));
    QCOMPARE(QCoro::waitFor(m.getLocalMediaPathAsync("v1", true)), custom + "/Movies/v1.mp4");
    // Moving the audio folder: earlier audio stays listed but is looked for in the new folder only.
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(audioItem("a1"), false)));
    const QString audioCustom = fx.dir->path() + "/audio";
    QDir().mkpath(audioCustom);
    QCoro::waitFor(m.setCustomAudioPathAsync(audioCustom));
    QVERIFY(m.isMediaDownloaded("a1"));
    // The two answers may differ: isMediaDownloaded() goes by the index, while the path lookup
    // also needs the file in the folder now in use.
    QCOMPARE(QCoro::waitFor(m.getLocalMediaPathAsync("a1", false)), QString());
}

// Starts from an index that a download would not have written, to show that a path or id read from
// it does not decide by itself what gets deleted.
void TestOfflineDownloads::deleteOnlyTouchesMediaFolders() {
    const QString outside = fx.dir->path() + "/precious.txt";
    OfflineFixture::writeFile(outside, "keep me");
    // An index whose "localImage" points outside the media folders (a damaged or crafted file).
    const QJsonArray index{QJsonObject{{"guid", "evil"}, {"type", "audio"}, {"localImage", outside}},
                           QJsonObject{{"guid", "../x"}, {"type", "audio"}}};
    // Written before the manager is initialized, since that is when the index is read.
    OfflineFixture::writeFile(fx.media() + "/downloaded_items.json", QJsonDocument(index).toJson());
    // This file is where an audio item called "evil" belongs, so deleting the item must still
    // remove it while the outside file stays.
    OfflineFixture::writeFile(fx.media() + "/Audio/evil.mp3", "mp3");
    OfflineManager m;
    OfflineFixture::initialize(m);
    QVERIFY(m.isMediaDownloaded("evil"));
    QCoro::waitFor(m.deleteMediaAsync("evil"));
    QCoro::waitFor(m.deleteMediaAsync("../x"));
    QVERIFY(QFile::exists(outside));
    QVERIFY(!QFile::exists(fx.media() + "/Audio/evil.mp3"));
    QVERIFY(!m.isMediaDownloaded("evil"));
    // Both entries are gone, including "../x", whose id cannot serve as a file name. Such an entry
    // can still be removed from the list.
    QCOMPARE(OfflineFixture::readJson(fx.media() + "/downloaded_items.json").toArray(), QJsonArray());
    // A normal download's artwork is deleted with it.
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(audioItem("a1"), false)));
    QVERIFY(QFile::exists(fx.media() + "/images/a1.jpg"));
    QSignalSpy changed(&m, &OfflineManager::changed);
    QCoro::waitFor(m.deleteMediaAsync("a1"));
    // At least one signal is asked for and not an exact number, so the deletion is free to report
    // more than one step.
    QVERIFY(changed.count() >= 1);
    QVERIFY(!QFile::exists(fx.media() + "/images/a1.jpg"));
    QVERIFY(!QFile::exists(fx.media() + "/Audio/a1.mp3"));
    QCOMPARE(QCoro::waitFor(m.getLocalMediaPathAsync("a1", false)), QString());
}

void TestOfflineDownloads::videoTakesTheChosenQualityAndItsSubtitles() {
    // Both qualities carry the same subtitles, so the subtitle checks do not depend on which file
    // is chosen.
    const auto video = [this](const QString& guid, const QString& vtt) {
        const QJsonObject subtitles{{"url", url(vtt)}};
        return QJsonObject{
            {"guid", guid},
            {"files", QJsonArray{QJsonObject{{"progressiveDownloadURL", url("/media/sample-360p.mp4")},
                                             {"label", "360p"},
                                             {"subtitles", subtitles}},
                                 QJsonObject{{"progressiveDownloadURL", url("/media/sample-720p.mp4")},
                                             {"label", "720p"},
                                             {"subtitles", subtitles}}}}};
    };
    OfflineManager m;
    OfflineFixture::initialize(m);
    // Without a setting the 720p file would be taken, as choosesFile() shows, so fetching the 360p
    // file proves that the setting is used.
    m.setVideoQuality("360p");
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(video("v1", "/media/sample.vtt"), true)));
    QCOMPARE(fx.server->requestCount("/media/sample-360p.mp4"), 1);
    QCOMPARE(fx.server->requestCount("/media/sample-720p.mp4"), 0);
    // The subtitles lie beside the video under the same id and differ only in the extension.
    const QString vtt = fx.media() + "/Movies/v1.vtt";
    QVERIFY(QFile::exists(vtt));
    QCOMPARE(m.downloadedItems().last().toObject().value("localSubtitles").toString(), vtt);
    QCOMPARE(m.localSubtitlesPath("v1"), vtt);

    // Subtitles that cannot be fetched do not cost the video.
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(video("v2", "/media/missing.vtt"), true)));
    QVERIFY(m.isMediaDownloaded("v2"));
    // The member is left out altogether and not stored as an empty path.
    QVERIFY(!m.downloadedItems().last().toObject().contains("localSubtitles"));
    QCOMPARE(m.localSubtitlesPath("v2"), QString());

    // Deleting the video takes its subtitle file along, which would otherwise stay behind with no
    // record pointing to it.
    QCoro::waitFor(m.deleteMediaAsync("v1"));
    QVERIFY(!QFile::exists(vtt));
    QVERIFY(!QFile::exists(fx.media() + "/Movies/v1.mp4"));
    QCOMPARE(m.localSubtitlesPath("v1"), QString());
}

void TestOfflineDownloads::subtitlesOutsideTheVideoFolderAreIgnored() {
    const QString outside = fx.dir->path() + "/notes.vtt";
    OfflineFixture::writeFile(outside, "WEBVTT\n");
    const QJsonArray index{QJsonObject{{"guid", "crafted"}, {"type", "video"}, {"localSubtitles", outside}}};
    OfflineFixture::writeFile(fx.media() + "/downloaded_items.json", QJsonDocument(index).toJson());
    OfflineManager m;
    OfflineFixture::initialize(m);
    // The file exists and the record names it, so only its place outside the video folder can be
    // why no path is given.
    QCOMPARE(m.localSubtitlesPath("crafted"), QString());
    QCoro::waitFor(m.deleteMediaAsync("crafted"));
    QVERIFY(QFile::exists(outside));
    QVERIFY(!m.isMediaDownloaded("crafted"));
}

// A download that finishes before the index was loaded must add to the stored entries and not
// replace them. With 2000 entries of more than 200 characters each, the file is over 400000 bytes
// and loading it is real work.
void TestOfflineDownloads::downloadBeforeIndexLoadedKeepsStoredEntries() {
    QJsonArray index;
    for (int i = 0; i < 2000; ++i)
        index.append(QJsonObject{
            {"guid", QStringLiteral("old%1").arg(i)}, {"type", "audio"}, {"pad", QString(200, u'p')}});
    OfflineFixture::writeFile(fx.media() + "/downloaded_items.json", QJsonDocument(index).toJson());
    OfflineManager m; // not initialised: the index is read only because a download finished
    // old5 is already stored, so the count stays at 2000 and the entry moves to the end. new1 then
    // makes 2001, which leaves old5 second to last.
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(audioItem("old5"), false)));
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(audioItem("new1"), false)));
    QVERIFY(QCoro::waitFor(m.flushAsync()));
    const QJsonArray onDisk = OfflineFixture::readJson(fx.media() + "/downloaded_items.json").toArray();
    QCOMPARE(onDisk.size(), 2001);
    QCOMPARE(onDisk.at(onDisk.size() - 1).toObject().value("guid").toString(), QStringLiteral("new1"));
    QCOMPARE(onDisk.at(onDisk.size() - 2).toObject().value("guid").toString(), QStringLiteral("old5"));
    QCOMPARE(m.downloadedIds().size(), 2001);
}

void TestOfflineDownloads::damagedIndexEntriesAreKept() {
    // One damaged entry among the user's downloads.
    const QJsonArray index{QJsonObject{{"guid", "old1"}, {"type", "audio"}}, 17, QJsonValue(),
                           QJsonObject{{"guid", "old2"}, {"type", "video"}}};
    OfflineFixture::writeFile(fx.media() + "/downloaded_items.json", QJsonDocument(index).toJson());
    OfflineManager m;
    OfflineFixture::initialize(m);
    QVERIFY(m.isMediaDownloaded("old1"));
    QVERIFY(m.isMediaDownloaded("old2"));
    // The number and the null are not downloads, so only the two objects are listed in memory.
    QCOMPARE(m.downloadedItems().size(), 2);

    // Writing the index after a download keeps every stored entry, the damaged ones as they were.
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(audioItem("a1"), false)));
    QCoro::waitFor(m.deleteMediaAsync("old2"));
    QVERIFY(QCoro::waitFor(m.flushAsync()));
    const QJsonArray onDisk = OfflineFixture::readJson(fx.media() + "/downloaded_items.json").toArray();
    // The stored list was old1, 17, null, old2. Adding a1 and deleting old2 gives 17, null, old1,
    // a1: the damaged entries are written first and the readable ones follow in their own order.
    QCOMPARE(onDisk.size(), 4);
    QCOMPARE(onDisk.at(0), QJsonValue(17));
    QCOMPARE(onDisk.at(1), QJsonValue());
    QCOMPARE(onDisk.at(2).toObject().value("guid").toString(), QStringLiteral("old1"));
    QCOMPARE(onDisk.at(3).toObject().value("guid").toString(), QStringLiteral("a1"));
    QCOMPARE(m.downloadedIds().size(), 2);
}

// The rows are text that does not parse, valid JSON that is not an array, and a file that exists
// but holds no bytes.
void TestOfflineDownloads::unreadableIndexIsKeptAside_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("cut short") << QByteArray(R"([{"guid":"old1","type":"audio"},{"guid":"ol)");
    QTest::newRow("object") << QByteArray(R"({"guid":"old1"})");
    QTest::newRow("empty file") << QByteArray();
}

void TestOfflineDownloads::unreadableIndexIsKeptAside() {
    QFETCH(QByteArray, content);
    const QString path = fx.media() + "/downloaded_items.json";
    OfflineFixture::writeFile(path, content);
    OfflineManager m;
    OfflineFixture::initialize(m);
    // Nothing is salvaged from a broken file: in the "cut short" row old1 is complete in the text
    // and is still not listed.
    QVERIFY(m.downloadedItems().isEmpty());
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(audioItem("a1"), false)));
    QVERIFY(QCoro::waitFor(m.flushAsync()));
    QCOMPARE(OfflineFixture::readJson(path).toArray().size(), 1);
    // The file that could not be read is still there, byte for byte, under another name.
    const QStringList aside = QDir(fx.media()).entryList({"downloaded_items.json.unreadable-*"}, QDir::Files);
    // Exactly one copy is set aside. The later download and flush must not move the fresh index
    // away as well.
    QCOMPARE(aside.size(), 1);
    QFile kept(fx.media() + u'/' + aside.first());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content);
}

void TestOfflineDownloads::indexOverTheCapIsKeptAside_data() {
    QTest::addColumn<int>("spare"); // cap minus the file's size
    QTest::newRow("one byte over the cap") << -1;
    QTest::newRow("at the cap") << 0;
}

// The cap is inclusive: a file of exactly the cap's size is read, and one byte more makes it
// unreadable.
void TestOfflineDownloads::indexOverTheCapIsKeptAside() {
    QFETCH(int, spare);
    const QString path = fx.media() + "/downloaded_items.json";
    const QByteArray content = R"([{"guid":"old1","type":"audio","title":"Old"}])";
    OfflineFixture::writeFile(path, content);
    // Derived from the content so that the boundary holds if the text changes: a spare of -1 puts
    // the cap one byte below the file's size. It has to be set before the index is read.
    OfflineLimits::current().indexFileCapBytes = content.size() + spare;
    OfflineManager m;
    OfflineFixture::initialize(m);
    // Listed directly after start-up and before any download, so the file must be moved when it is
    // read and not when the next index is written.
    const QStringList aside = QDir(fx.media()).entryList({"downloaded_items.json.unreadable-*"}, QDir::Files);
    if (spare >= 0) {
        QCOMPARE(m.downloadedItems().size(), 1);
        QCOMPARE(aside, QStringList());
        return;
    }
    // The program starts as with no index; the file stays beside it, byte for byte, and a new
    // download makes a fresh index.
    QVERIFY(m.downloadedItems().isEmpty());
    QCOMPARE(aside.size(), 1);
    QFile kept(fx.media() + u'/' + aside.first());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content);
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(audioItem("a1"), false)));
    QVERIFY(QCoro::waitFor(m.flushAsync()));
    QCOMPARE(OfflineFixture::readJson(path).toArray().size(), 1);
}

// A core application is enough, since nothing here needs a window. The class is declared in a
// source file, so its generated meta-object code has to be included after it.
QTEST_GUILESS_MAIN(TestOfflineDownloads)
#include "tst_offline_downloads.moc"

void TestOfflineDownloads::catalogueLocalAddressesAreNotFetched_data() {
    QTest::addColumn<bool>("asPaths");
    QTest::addColumn<bool>("isVideo");
    QTest::newRow("file addresses, audio") << false << false;
    QTest::newRow("file addresses, video") << false << true;
    QTest::newRow("plain paths, video") << true << true;
}

// The sample server names its media by the local files themselves: nothing is copied in.
void TestOfflineDownloads::catalogueLocalAddressesAreNotFetched() {
    QFETCH(bool, asPaths);
    QFETCH(bool, isVideo);
    fx.server->setLocalAddresses("/mediator/*", true, asPaths);
    // The item is taken from a real answer of the catalogue and not built by hand, so it passes
    // through the same service code as in the program.
    const QJsonObject answer =
        QCoro::waitFor(JwApiService::fetchCategory(isVideo ? "VODOriginalSongs" : "AudioOriginalSongs"));
    const QJsonObject item = answer.value("category").toObject().value("media").toArray().first().toObject();
    const QString address =
        item.value("files").toArray().first().toObject().value("progressiveDownloadURL").toString();
    // Guards the premise: if the answer still held web addresses, the refusal below would say
    // nothing about local ones. The address is printed when this fails.
    QVERIFY2(asPaths ? address.startsWith('/') : address.startsWith("file://"), qPrintable(address));
    OfflineManager m;
    OfflineFixture::initialize(m);
    QVERIFY(!QCoro::waitFor(m.downloadMediaAsync(item, isVideo)));
    QVERIFY(m.downloadedItems().isEmpty());
    // The folder may be missing or may exist without files; both mean that nothing was copied in.
    QVERIFY(!QDir(fx.media() + (isVideo ? "/Movies" : "/Audio")).exists() ||
            QDir(fx.media() + (isVideo ? "/Movies" : "/Audio")).isEmpty(QDir::Files));
}

// A web media file whose artwork and subtitles the catalogue names by local files: the video is
// downloaded, without those subtitles, and with the default artwork in the media folder (never the
// local file as its picture).
void TestOfflineDownloads::localArtworkAndSubtitlesStayOut() {
    // The resolved path points to files that exist, so they are left out because they are local
    // and not because they cannot be found.
    const QString local = QDir(QStringLiteral(BRELTA_DEVSERVER_DATA "/files")).canonicalPath();
    const QJsonObject item{
        {"guid", "lv"},
        {"files", QJsonArray{QJsonObject{
                      {"progressiveDownloadURL", url("/media/sample-360p.mp4")},
                      {"label", "720p"},
                      {"subtitles", QJsonObject{{"url", "file://" + local + "/media/sample.vtt"}}}}}},
        {"images", QJsonObject{{"lss", QJsonObject{{"md", "file://" + local + "/img/ocean-lss.jpg"}}}}}};
    OfflineManager m;
    OfflineFixture::initialize(m);
    // The local addresses cost only the extras. The video has a web address of its own and must
    // still succeed.
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(item, true)));
    const QJsonObject record = m.downloadedItems().last().toObject();
    QVERIFY(!record.contains("localSubtitles"));
    QCOMPARE(m.localSubtitlesPath("lv"), QString());
    QCOMPARE(record.value("localImage").toString(), fx.media() + "/images/lv.jpg");
    // A request for artwork reached the server, so the saved picture came from there and not from
    // the local file.
    QCOMPARE(fx.server->requestCount("/assets/m/502016501/"), 1);
}
