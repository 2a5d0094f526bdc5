// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfflineFixture.h"
#include "catalog/CatalogJson.h"
#include "offline/DownloadVerifier.h"
#include "platform/FileChecksum.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QThread>

namespace {

// Fills size bytes by a fixed formula, so the same arguments give the same content and its
// checksum can be computed anywhere in a test. With seed 3 the bytes run 3, 34, 65 and so on; two
// different seeds differ at every position.
QByteArray body(int size, char seed) {
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char(seed + i * 31);
    return b;
}

// Lower-case hex of the whole array, the form in which the tests' records hold a checksum. One row
// upper-cases it to show that case does not matter.
QString md5(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Changes a single bit in the middle of its own copy and leaves the length alone, so a size
// comparison cannot notice the damage and a checksum must. The array may not be empty, since the
// middle byte is indexed directly; for 70,000 bytes that is index 35,000.
QByteArray flipped(QByteArray bytes) {
    bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x01);
    return bytes;
}

} // namespace

// Tests DownloadVerifier at two levels. The table-driven test calls the static targetsFrom and
// check directly on one record and its files, while the later tests put downloaded_items.json and
// media files into the fixture's folder, start an OfflineManager on them and run a verifier over
// it. Files have to be in place before the manager is initialized, because its stored downloads
// come from that folder.
class TestDownloadVerifier : public QObject {
    Q_OBJECT
    OfflineFixture fx;

    // Used both to write the test file and as the path callback given to targetsFrom, so the two
    // cannot drift apart.
    static QString pathOf(const QString& folder, const QString& id, bool isVideo) {
        return folder + (isVideo ? "/Movies/" + id + ".mp4" : "/Audio/" + id + ".mp3");
    }

private slots:
    // One server serves the whole class, while init runs before each test function and each data
    // row.
    void initTestCase() { fx.startServer(); }
    void init() { fx.reset(); }

    // Each row gives a record, the bytes of the media file, the bytes of the subtitles file and
    // the expected verdict. An empty array means that the file is not written at all, which is how
    // the rows for missing files work.
    void verdicts_data() {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<QByteArray>("subtitles");
        QTest::addColumn<int>("verdict");
        const QByteArray good = body(70'000, 3);
        const QByteArray vtt = "WEBVTT\n\n00:00.000 --> 00:01.000\nHola\n";
        const int Good = int(DownloadVerifier::Verdict::Good);
        const int Damaged = int(DownloadVerifier::Verdict::Damaged);
        const int Unknown = int(DownloadVerifier::Verdict::Unknown);
        const QJsonObject base{{"guid", "a1"}, {"title", "Song"}, {"type", "audio"}};
        // Takes the object by value and returns the changed copy, so base stays the same for every
        // row. A key in more replaces one of the same name.
        auto with = [&](QJsonObject o, const QJsonObject& more) {
            for (auto it = more.begin(); it != more.end(); ++it)
                o.insert(it.key(), it.value());
            return o;
        };
        const QJsonObject recorded = with(base, {{"fileSize", good.size()}, {"fileChecksum", md5(good)}});
        QTest::newRow("good") << recorded << good << QByteArray() << Good;
        QTest::newRow("checksum in capitals")
            << with(base, {{"fileSize", good.size()}, {"fileChecksum", md5(good).toUpper()}}) << good
            << QByteArray() << Good;
        // 69,000 bytes on disk against a recorded 70,000.
        QTest::newRow("truncated") << recorded << good.left(good.size() - 1000) << QByteArray() << Damaged;
        QTest::newRow("flipped byte") << recorded << flipped(good) << QByteArray() << Damaged;
        QTest::newRow("missing") << recorded << QByteArray() << QByteArray() << Damaged;
        // With no checksum recorded, the size is all there is to compare, so the flipped byte goes
        // unnoticed and the expected verdict is Good.
        QTest::newRow("size only, right")
            << with(base, {{"fileSize", good.size()}}) << flipped(good) << QByteArray() << Good;
        QTest::newRow("size only, wrong")
            << with(base, {{"fileSize", good.size() + 1}}) << good << QByteArray() << Damaged;
        // A recorded text that cannot be a checksum counts as none. The check falls back to the
        // size, and the flipped content of the right size passes; comparing against the text would
        // have given Damaged.
        QTest::newRow("checksum that is no checksum")
            << with(base, {{"fileSize", good.size()}, {"fileChecksum", "../../etc"}}) << flipped(good)
            << QByteArray() << Good;
        // For records without fileSize and fileChecksum. The file's own size on disk picks the
        // catalogue entry: 70,000 bytes select the second one and its checksum, while the entry of
        // 1,234 bytes is there to be passed over.
        const QJsonArray files{QJsonObject{{"filesize", 1234}, {"checksum", md5("x")}},
                               QJsonObject{{"filesize", good.size()}, {"checksum", md5(good)}}};
        QTest::newRow("old record, catalogue file of its size")
            << with(base, {{"files", files}}) << good << QByteArray() << Good;
        QTest::newRow("old record, flipped byte")
            << with(base, {{"files", files}}) << flipped(good) << QByteArray() << Damaged;
        QTest::newRow("old record, catalogue file without checksum")
            << with(base, {{"files", QJsonArray{QJsonObject{{"filesize", good.size()}}}}}) << flipped(good)
            << QByteArray() << Good;
        // 500 bytes match neither 1,234 nor 70,000, so there is nothing to compare with. The
        // verdict is Unknown and not Damaged, because the catalogue may describe other files than
        // the one stored.
        QTest::newRow("old record, no file of its size: unknown")
            << with(base, {{"files", files}}) << good.left(500) << QByteArray() << Unknown;
        QTest::newRow("old record without checksum or files") << base << good << QByteArray() << Unknown;
        // A file that is not there is Damaged even when the record holds nothing to check it
        // against; Unknown is for files that exist.
        QTest::newRow("old record, missing") << base << QByteArray() << QByteArray() << Damaged;
        // The media file is intact in all three video rows, so a Damaged verdict there can come
        // only from the subtitles.
        const QJsonObject video{{"guid", "v1"},
                                {"title", "Film"},
                                {"type", "video"},
                                {"localSubtitles", "x"},
                                {"fileSize", good.size()},
                                {"fileChecksum", md5(good)},
                                {"subtitlesChecksum", md5(vtt)}};
        QTest::newRow("video and subtitles good") << video << good << vtt << Good;
        // The replacement has the same length, so it takes subtitlesChecksum to notice it.
        QTest::newRow("subtitles damaged")
            << video << good << QByteArray(vtt).replace("Hola", "Holb") << Damaged;
        QTest::newRow("subtitles missing") << video << good << QByteArray() << Damaged;
    }
    void verdicts() {
        QFETCH(QJsonObject, record);
        QFETCH(QByteArray, onDisk);
        QFETCH(QByteArray, subtitles);
        QFETCH(int, verdict);
        const QString folder = fx.dir->path();
        const QString id = itemId(record);
        const bool isVideo = record.value("type") == "video";
        if (!onDisk.isEmpty())
            OfflineFixture::writeFile(pathOf(folder, id, isVideo), onDisk);
        if (!subtitles.isEmpty())
            OfflineFixture::writeFile(folder + "/Movies/" + id + ".vtt", subtitles);
        // The callbacks turn an id into paths under the test folder, which is where the files were
        // just written.
        const QList<DownloadVerifier::Target> targets = DownloadVerifier::targetsFrom(
            QJsonArray{record}, [&](const QString& i, bool v) { return pathOf(folder, i, v); },
            [&](const QString& i) { return folder + "/Movies/" + i + ".vtt"; });
        QCOMPARE(targets.size(), 1);
        // The hasher is passed in, so here the file is hashed directly on the test's thread.
        // Verdicts are compared as int because the data column is an int.
        QCOMPARE(int(DownloadVerifier::check(targets.first(),
                                             [](const QString& p) { return FileChecksum::md5HexNow(p); })),
                 verdict);
    }

    // Ids that are no plain file names name no file to read.
    void unsafeIdsAreLeftOut() {
        const QJsonArray records{QJsonObject{{"guid", "../../x"}, {"type", "audio"}},
                                 QJsonObject{{"guid", "ok"}, {"type", "audio"}}};
        // Both callbacks return the id unchanged, and the two records differ in nothing but the
        // id, so the id alone decides which one is dropped.
        const auto targets = DownloadVerifier::targetsFrom(
            records, [](const QString& i, bool) { return i; }, [](const QString& i) { return i; });
        QCOMPARE(targets.size(), 1);
        QCOMPARE(targets.first().id, QString("ok"));
    }

    // The whole check over the stored downloads: progress from the worker, then the damaged ones
    // with their titles; the interface thread never hashes.
    void checksEveryStoredDownload() {
        const QByteArray a = body(50'000, 1), b = body(60'000, 2), c = body(40'000, 5);
        const QString media = fx.media();
        // The four records cover the outcomes: "good" matches, "bad" gets a flipped byte, "old"
        // has nothing to compare with and "gone" has no file written. Two of them count as
        // damaged; an unknown one does not.
        const QJsonArray records{QJsonObject{{"guid", "good"},
                                             {"title", "Good song"},
                                             {"type", "audio"},
                                             {"fileSize", a.size()},
                                             {"fileChecksum", md5(a)}},
                                 QJsonObject{{"guid", "bad"},
                                             {"title", "Bad film"},
                                             {"type", "video"},
                                             {"fileSize", b.size()},
                                             {"fileChecksum", md5(b)}},
                                 QJsonObject{{"guid", "old"}, {"title", "Old song"}, {"type", "audio"}},
                                 QJsonObject{{"guid", "gone"},
                                             {"title", "Gone song"},
                                             {"type", "audio"},
                                             {"fileSize", c.size()},
                                             {"fileChecksum", md5(c)}}};
        OfflineFixture::writeFile(media + "/downloaded_items.json", QJsonDocument(records).toJson());
        OfflineFixture::writeFile(media + "/Audio/good.mp3", a);
        OfflineFixture::writeFile(media + "/Movies/bad.mp4", flipped(b));
        OfflineFixture::writeFile(media + "/Audio/old.mp3", c);
        fx.freshStamp();
        OfflineManager m;
        OfflineFixture::initialize(m);

        DownloadVerifier verifier(&m);
        QThread* gui = QThread::currentThread();
        // Atomic because the hasher may run on a worker thread while the test reads the counter
        // from this one.
        std::atomic<int> hashedOnGui{0};
        verifier.setHasherForTest([&](const QString& p) {
            if (QThread::currentThread() == gui)
                ++hashedOnGui;
            return FileChecksum::md5HexNow(p);
        });
        // The spies are connected before start, so no early signal is lost.
        QSignalSpy progress(&verifier, &DownloadVerifier::progressChanged);
        QSignalSpy finished(&verifier, &DownloadVerifier::finished);
        // Running state and total are expected as soon as start returns, before any event loop has
        // turned.
        verifier.start();
        QVERIFY(verifier.running());
        QCOMPARE(verifier.total(), 4);
        // A second run during a check gives false and leaves the first one going; the wait for
        // finished below relies on that.
        QVERIFY(!QCoro::waitFor(verifier.run())); // one check at a time
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().toInt(), 2);
        QVERIFY(!verifier.running());
        QVERIFY(verifier.hasResult());
        QCOMPARE(verifier.checked(), 4);
        QVERIFY(progress.count() >= 2);
        QCOMPARE(hashedOnGui.load(), 0);
        QStringList titles;
        for (const QVariant& v : verifier.damaged())
            titles << v.toMap().value("title").toString();
        // The damaged list keeps the order of the records.
        QCOMPARE(titles, (QStringList{"Bad film", "Gone song"}));
        const QVariantMap bad = verifier.damaged().first().toMap();
        QCOMPARE(bad.value("itemId").toString(), QString("bad"));
        QCOMPARE(bad.value("isVideo").toBool(), true);
        // Each damaged entry carries its whole record under "item", not just the id and title.
        QCOMPARE(bad.value("item").toJsonObject().value("fileSize").toInt(), b.size());

        // Fixed on disk, checked again: fine.
        OfflineFixture::writeFile(media + "/Movies/bad.mp4", b);
        OfflineFixture::writeFile(media + "/Audio/gone.mp3", c);
        // The same verifier starts over and drops its old findings. "old" is still unknown, which
        // leaves the damaged count at 0.
        QVERIFY(QCoro::waitFor(verifier.run()));
        QCOMPARE(verifier.damagedCount(), 0);
    }

    // Found damaged, downloaded again from the sample server, checked again: fine. The record is an
    // older one, checked against the catalogue file of its size.
    void damagedFileIsDownloadedAgain() {
        QFile served(QStringLiteral(BRELTA_DEVSERVER_DATA) + "/files/media/tone-a.mp3");
        QVERIFY(served.open(QIODevice::ReadOnly));
        const QByteArray good = served.readAll();
        const QJsonObject file{{"progressiveDownloadURL", fx.server->origin() + "/media/tone-a.mp3"},
                               {"filesize", good.size()},
                               {"checksum", md5(good)},
                               {"label", ""},
                               {"format", "mp3"}};
        // Without fileSize the entry in files is chosen by the size on disk. The flipped copy
        // keeps that size, so it is found damaged; a shortened copy would match no entry and be
        // unknown.
        const QJsonObject record{
            {"guid", "tone"}, {"title", "Tone"}, {"type", "audio"}, {"files", QJsonArray{file}}};
        const QString media = fx.media();
        OfflineFixture::writeFile(media + "/downloaded_items.json",
                                  QJsonDocument(QJsonArray{record}).toJson());
        OfflineFixture::writeFile(media + "/Audio/tone.mp3", flipped(good));
        fx.freshStamp();
        OfflineManager m;
        OfflineFixture::initialize(m);
        DownloadVerifier verifier(&m);
        QVERIFY(QCoro::waitFor(verifier.run()));
        QCOMPARE(verifier.damagedTitles(), QStringList{"Tone"});
        verifier.downloadDamagedAgain();
        // Reads the file afresh at each poll and gives an empty array while it cannot be opened,
        // so the wait goes on through the replacement.
        auto stored = [&] {
            QFile f(media + "/Audio/tone.mp3");
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(stored() == good, 10000);
        QCOMPARE(fx.server->requestCount("/media/tone-a.mp3"), 1);
        // Polled separately, since the manager may register the download a little after the bytes
        // are on disk.
        QTRY_VERIFY(m.isMediaDownloaded("tone"));
        QVERIFY(QCoro::waitFor(verifier.run()));
        QCOMPARE(verifier.damagedCount(), 0);
        QVERIFY(verifier.damagedTitles().isEmpty());
    }

    void noDownloadsIsAllFine() {
        fx.freshStamp();
        OfflineManager m;
        OfflineFixture::initialize(m);
        DownloadVerifier verifier(&m);
        QVERIFY(QCoro::waitFor(verifier.run()));
        QCOMPARE(verifier.total(), 0);
        // A check over nothing still completes with a result, which tells "all fine" apart from
        // "not checked yet".
        QVERIFY(verifier.hasResult());
        QCOMPARE(verifier.damagedCount(), 0);
    }

    // Going away in the middle of a check stops the worker and waits for it.
    void destroyedWhileChecking() {
        // Six files of 8 MiB each give the worker 48 MiB to hash, so the check is still under way
        // when the verifier is destroyed.
        const QByteArray big = body(8 << 20, 4);
        const QString media = fx.media();
        QJsonArray records;
        for (int i = 0; i < 6; ++i) {
            const QString id = QString("big%1").arg(i);
            records << QJsonObject{
                {"guid", id}, {"type", "audio"}, {"fileSize", big.size()}, {"fileChecksum", md5(big)}};
            OfflineFixture::writeFile(media + "/Audio/" + id + ".mp3", big);
        }
        OfflineFixture::writeFile(media + "/downloaded_items.json", QJsonDocument(records).toJson());
        fx.freshStamp();
        OfflineManager m;
        OfflineFixture::initialize(m);
        // Held by pointer so that it can be destroyed in mid-check while the manager it refers to
        // is still alive.
        auto verifier = std::make_unique<DownloadVerifier>(&m);
        verifier->start();
        QVERIFY(verifier->running());
        verifier.reset();
        QCoreApplication::processEvents(); // nothing queued to the gone object runs
    }
};

QTEST_GUILESS_MAIN(TestDownloadVerifier)
#include "tst_downloadverifier.moc"
