// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting a download removes only the files the program built for it, inside its media folders:
// never a file a catalogue item or a stored index record names.
#include "OfflineFixture.h"

#include "catalog/CatalogJson.h"
#include "offline/OfflineFiles.h"

namespace {
// A missing or mistyped member on the way gives an empty array, because QJsonValue falls back to
// empty values. Taking at(0) of that is still defined and yields an undefined value, so a bad
// answer fails a check instead of crashing.
QJsonArray mediaOf(const QJsonObject& answer) {
    return answer.value("category").toObject().value("media").toArray();
}
} // namespace

// Checks one deletion rule from two sides: items that the server answers with, and records already
// in downloaded_items.json when the manager starts. Both tests read the bytes of files that belong
// to others, delete through deleteMediaAsync, flush, and then compare those bytes and the index on
// disk. The fixture is shared by all rows; its server starts once, while init runs again before
// each row, so a row must not rely on files left by an earlier one.
class TestOfflineOwnPaths : public QObject {
    Q_OBJECT
    OfflineFixture fx;

    // What a hostile path names, by the name a table row gives it.
    QString target(const QString& name, const QString& victimAudio, const QString& victimVideo) const {
        // Rows carry names instead of paths, because the victims' ids and the temporary folder are
        // known only once the test runs.
        const QString m = fx.media();
        if (name == "victim's mp3")
            return m + "/Audio/" + victimAudio + ".mp3";
        if (name == "victim's artwork")
            return m + "/images/" + victimAudio + ".jpg";
        if (name == "victim's video")
            return m + "/Movies/" + victimVideo + ".mp4";
        if (name == "victim's subtitles")
            return m + "/Movies/" + victimVideo + ".vtt";
        if (name == "catalogue")
            return m + "/catalog.json";
        if (name == "downloads index")
            return m + "/downloaded_items.json";
        // The text begins with the Audio folder but names catalog.json, so a comparison of path
        // prefixes alone would take it for a file inside Audio.
        if (name == "through ..")
            return m + "/Audio/../catalog.json";
        if (name == "outside")
            return fx.dir->path() + "/precious.txt";
        // A name without a branch above gives a null string, so a new row needs its branch here
        // first. For the kept files the size check in the test catches a name that was forgotten.
        return {};
    }

    // Every file that is not the hostile downloads' own, with its bytes.
    QHash<QString, QByteArray> snapshot(const QStringList& paths) const {
        QHash<QString, QByteArray> out;
        for (const QString& p : paths) {
            QFile f(p);
            // The marker makes a deleted file differ from its former bytes. A file absent in both
            // snapshots would compare equal, so callers must make sure the files exist before the
            // first one.
            out.insert(p, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>"));
        }
        return out;
    }

private slots:
    void initTestCase() { fx.startServer(); }
    void init() {
        fx.reset();
        fx.freshStamp();
    }

    void hostileItemsDeleteOnlyTheirOwnFiles_data();
    void hostileItemsDeleteOnlyTheirOwnFiles();
    void storedRecordsNamingOtherFiles_data();
    void storedRecordsNamingOtherFiles();
};

void TestOfflineOwnPaths::hostileItemsDeleteOnlyTheirOwnFiles_data() {
    QTest::addColumn<bool>("isVideo");
    QTest::addColumn<QStringList>("images");    // what the items' "localImage" name, by row name
    QTest::addColumn<QStringList>("subtitles"); // what their "localSubtitles" name
    const QStringList none;
    QTest::newRow("audio: another item's mp3 and the catalogue")
        << false << QStringList{"victim's mp3", "catalogue"} << none;
    QTest::newRow("audio: the index and another item's artwork")
        << false << QStringList{"downloads index", "victim's artwork"} << none;
    QTest::newRow("audio: through .. and outside") << false << QStringList{"through ..", "outside"} << none;
    // An audio item with a subtitle path: the rule must hold for the member itself, not just for
    // the media type that normally has it.
    QTest::newRow("audio: subtitles naming the catalogue")
        << false << none << QStringList{"catalogue", "victim's mp3"};
    QTest::newRow("video: another video and its subtitles")
        << true << QStringList{"victim's video"} << QStringList{"victim's subtitles"};
    QTest::newRow("video: subtitles naming the catalogue and the index")
        << true << QStringList{"victim's subtitles"} << QStringList{"catalogue", "downloads index"};
}

void TestOfflineOwnPaths::hostileItemsDeleteOnlyTheirOwnFiles() {
    QFETCH(bool, isVideo);
    QFETCH(QStringList, images);
    QFETCH(QStringList, subtitles);
    // Lies beside the media folder, not in it, and must exist before the size checks on the kept
    // files below.
    OfflineFixture::writeFile(fx.dir->path() + "/precious.txt", "keep me");
    OfflineManager m;
    OfflineFixture::initialize(m);

    // Two earlier downloads, an audio and a video with subtitles, and the stored catalogue.
    const QJsonObject audio = mediaOf(QCoro::waitFor(m.fetchDataUnifiedAsync("Vocal"))).at(0).toObject();
    const QJsonObject video = mediaOf(QCoro::waitFor(m.fetchDataUnifiedAsync("VODMovies"))).at(0).toObject();
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(audio, false)));
    QVERIFY(QCoro::waitFor(m.downloadMediaAsync(video, true)));
    // Catalogue and index writes are delayed and merged, so without this flush catalog.json might
    // not be on disk yet when its size is checked.
    QVERIFY(QCoro::waitFor(m.flushAsync()));
    const QString victimAudio = itemId(audio), victimVideo = itemId(video);
    QStringList kept;
    // The catalogue takes the new category; the other files must not change at all.
    QVERIFY(QFileInfo(fx.media() + "/catalog.json").size() > 0);
    for (const char* name :
         {"victim's mp3", "victim's artwork", "victim's video", "victim's subtitles", "outside"}) {
        kept << target(name, victimAudio, victimVideo);
        // An empty or absent victim file would make the later comparison pass without proving
        // anything.
        QVERIFY2(QFileInfo(kept.last()).size() > 0, name);
    }
    // Taken after the victims are downloaded and before the hostile items arrive, so any
    // difference later comes from the hostile items.
    const QHash<QString, QByteArray> before = snapshot(kept);

    // The server's items name those files as if they were their own.
    QStringList imagePaths, subtitlePaths;
    for (const QString& name : std::as_const(images))
        imagePaths << target(name, victimAudio, victimVideo);
    for (const QString& name : std::as_const(subtitles))
        subtitlePaths << target(name, victimAudio, victimVideo);
    const QString key = isVideo ? "StudioTalks" : "KingdomMelodies";
    // Has to come before the fetch, since it changes the answer that the server gives for this
    // category.
    fx.server->setLocalPaths("/mediator/v1/categories/E/" + key, imagePaths, subtitlePaths);
    const QJsonArray hostile = mediaOf(QCoro::waitFor(m.fetchDataUnifiedAsync(key)));
    // The loop below takes items 0 and 1, so that deletion is tried with two hostile downloads
    // present at once.
    QVERIFY(hostile.size() >= 2);
    QStringList hostileIds;
    QList<QJsonObject> records;
    for (int i = 0; i < 2; ++i) {
        const QJsonObject item = hostile.at(i).toObject();
        hostileIds << itemId(item);
        QVERIFY(QCoro::waitFor(m.downloadMediaAsync(item, isVideo)));
        // Copied while the download exists: deletion takes the record out of the index, and the
        // path checks further down still need it.
        records << m.downloadIndex().find(hostileIds.last()).toJson();
    }
    QVERIFY(QCoro::waitFor(m.flushAsync()));

    for (const QString& id : std::as_const(hostileIds))
        QCoro::waitFor(m.deleteMediaAsync(id));
    // The index is read back from disk below, so the write that follows the deletions must be
    // finished first.
    QVERIFY(QCoro::waitFor(m.flushAsync()));

    const QHash<QString, QByteArray> after = snapshot(kept);
    for (const QString& p : std::as_const(kept))
        QVERIFY2(after.value(p) == before.value(p), qPrintable(p));
    for (const QString& id : std::as_const(hostileIds)) {
        QVERIFY(!m.isMediaDownloaded(id));
        // Without this, a deletion that removed nothing at all would pass the comparison of the
        // kept files.
        QVERIFY(!QFile::exists(fx.media() + (isVideo ? "/Movies/" + id + ".mp4" : "/Audio/" + id + ".mp3")));
    }
    const QJsonArray index = OfflineFixture::readJson(fx.media() + "/downloaded_items.json").toArray();
    // Only the two victims remain, in the order they were downloaded: audio first, then video.
    QCOMPARE(index.size(), 2);
    QCOMPARE(itemId(index.at(0).toObject()), victimAudio);
    QCOMPARE(itemId(index.at(1).toObject()), victimVideo);
    // The records named only what the program stored for each item.
    for (qsizetype i = 0; i < records.size(); ++i) {
        // Records and ids were appended in the same loop, so index i means the same item in both
        // lists. An empty path is accepted, as it names no file.
        const QString image = records.at(i).value("localImage").toString();
        QVERIFY2(image.isEmpty() || image == fx.media() + "/images/" + hostileIds.at(i) + ".jpg",
                 qPrintable(image));
        const QString vtt = records.at(i).value("localSubtitles").toString();
        QVERIFY2(vtt.isEmpty() || vtt == fx.media() + "/Movies/" + hostileIds.at(i) + ".vtt",
                 qPrintable(vtt));
    }
    // The answer's items came without the members (stripped where answers are read).
    for (int i = 0; i < 2; ++i)
        QVERIFY(!hostile.at(i).toObject().contains("localImage") &&
                !hostile.at(i).toObject().contains("localSubtitles"));
    // The catalogue gained a category since the victims were stored, so it is checked by its keys
    // and not by its bytes.
    const QJsonObject catalogue = OfflineFixture::readJson(fx.media() + "/catalog.json").toObject();
    for (const QString& k : {QStringLiteral("Vocal"), QStringLiteral("VODMovies"), key})
        QVERIFY2(catalogue.contains(k), qPrintable(k));
    // The victim's record must still lead to its subtitles, not just the file survive.
    QCOMPARE(m.localSubtitlesPath(victimVideo), fx.media() + "/Movies/" + victimVideo + ".vtt");
}

void TestOfflineOwnPaths::storedRecordsNamingOtherFiles_data() {
    // The field also decides the record's type in the test: "localSubtitles" makes it a video,
    // anything else an audio.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("named"); // what the record names, under the test's folder
    QTest::addColumn<QString>("link");  // a link made first: "name -> target", both under the folder
    // Must spell the same folder as fx.media() does, or the rows would name files that the test
    // does not watch.
    const QString m = "appdata/JWLibrary/Media";
    QTest::newRow("artwork outside") << "localImage"
                                     << "precious.txt"
                                     << "";
    QTest::newRow("artwork: another item's mp3") << "localImage" << m + "/Audio/other.mp3"
                                                 << "";
    QTest::newRow("artwork: the catalogue") << "localImage" << m + "/catalog.json"
                                            << "";
    QTest::newRow("artwork: the preferences") << "localImage"
                                              << "prefs.json"
                                              << "";
    QTest::newRow("artwork: through ..") << "localImage" << m + "/Audio/../catalog.json"
                                         << "";
    // The path is exactly what the program would build for h1, yet through the link it is
    // elsewhere/h1.jpg. Only a check that follows links can tell the difference.
    QTest::newRow("artwork: its own name in a folder that leads outside")
        << "localImage" << m + "/images/h1.jpg" << m + "/images -> elsewhere";
    QTest::newRow("subtitles outside") << "localSubtitles"
                                       << "precious.txt"
                                       << "";
    QTest::newRow("subtitles: another video's") << "localSubtitles" << m + "/Movies/other.vtt"
                                                << "";
    QTest::newRow("subtitles: the index") << "localSubtitles" << m + "/downloaded_items.json"
                                          << "";
    // Here the folder of the video itself leads away, so Movies/h1.mp4 is really elsewhere/h1.mp4
    // and the deletion has to leave it too.
    QTest::newRow("subtitles: its own name in a folder that leads outside")
        << "localSubtitles" << m + "/Movies/h1.vtt" << m + "/Movies -> elsewhere";
}

void TestOfflineOwnPaths::storedRecordsNamingOtherFiles() {
    QFETCH(QString, field);
    QFETCH(QString, named);
    QFETCH(QString, link);
    const QString root = fx.dir->path() + u'/';
    const QString media = fx.media();
    QDir().mkpath(media);
    QDir().mkpath(root + "elsewhere");
    if (!link.isEmpty()) {
        const QStringList parts = link.split(" -> ");
        // QFile::link takes the target first and the link's name second, the reverse of the row's
        // "name -> target". It fails if the name is taken, so it must run before any file is
        // written into that folder.
        QVERIFY(QFile::link(root + parts.at(1), root + parts.at(0)));
    }
    // Files that are not the record's: each must survive its deletion.
    QStringList foreign{root + "precious.txt",      root + "elsewhere/h1.jpg",   root + "elsewhere/h1.vtt",
                        media + "/Audio/other.mp3", media + "/Movies/other.vtt", media + "/catalog.json"};
    for (const QString& p : std::as_const(foreign))
        OfflineFixture::writeFile(p, p.endsWith(".json") ? "{}" : "keep me");
    const bool isVideo = field == "localSubtitles";
    const QJsonObject record{{"guid", "h1"}, {"type", isVideo ? "video" : "audio"}, {field, root + named}};
    // The second record must outlast the deletion of h1, which shows that one entry is removed and
    // not the whole index.
    const QJsonArray stored{record, QJsonObject{{"guid", "other"}, {"type", "audio"}}};
    // Must be on disk before the manager is initialized, as this is how the hostile record gets
    // in.
    OfflineFixture::writeFile(media + "/downloaded_items.json", QJsonDocument(stored).toJson());
    const QString own = media + (isVideo ? "/Movies/h1.mp4" : "/Audio/h1.mp3");
    OfflineFixture::writeFile(own, "own");
    const QHash<QString, QByteArray> before = snapshot(foreign);
    // Worked out before the deletion, while the file and its folder are still there to be
    // resolved.
    const bool ownOutside = !OfflineFiles::isInside(own, media);

    OfflineManager m;
    OfflineFixture::initialize(m);
    // The record is kept as it was: nothing the user had is lost.
    QVERIFY(m.isMediaDownloaded("h1"));
    // The whole record is compared, so the hostile path stays in it as stored data, while the next
    // check shows that it is not handed out as a subtitle path.
    QCOMPARE(m.downloadIndex().find("h1").toJson(), record);
    QCOMPARE(m.localSubtitlesPath("h1"), QString());

    QCoro::waitFor(m.deleteMediaAsync("h1"));
    QVERIFY(QCoro::waitFor(m.flushAsync()));
    const QHash<QString, QByteArray> after = snapshot(foreign);
    for (const QString& p : std::as_const(foreign))
        QVERIFY2(after.value(p) == before.value(p), qPrintable(p));
    // The file the program built for it is gone, unless its folder too leads outside.
    QCOMPARE(QFile::exists(own), ownOutside);
    QVERIFY(!m.isMediaDownloaded("h1"));
    QVERIFY(m.isMediaDownloaded("other"));
    const QJsonArray index = OfflineFixture::readJson(media + "/downloaded_items.json").toArray();
    QCOMPARE(index.size(), 1);
    QCOMPARE(itemId(index.at(0).toObject()), QStringLiteral("other"));
}

// Guiless means a QCoreApplication: the coroutines get their event loop, and no display is needed.
QTEST_GUILESS_MAIN(TestOfflineOwnPaths)
#include "tst_offline_ownpaths.moc"
