// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes onto a full disk: a small tmpfs mounted for the test (which needs root, as in CI) holds
// the media folder and the preferences. A download, a catalogue save and a preferences write
// each fail cleanly, keep every earlier file, announce the full disk, and work again once there
// is room.
#include "offline/OfflineFixture.h"

#include "platform/DiskSpace.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStorageInfo>

namespace {

// Success means the program started, ended within ten seconds, did not crash and returned 0. The
// output is handed over after a failure too, which lets the skip message give the reason mount
// printed.
bool run(const QString& program, const QStringList& args, QString* output = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // The exit code has a meaning only after a normal exit, hence the order of the three tests.
    const bool ok = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(p.readAll()).trimmed();
    return ok;
}

// A missing file gives a marker text, so it cannot be taken for an empty one.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

// initTestCase() mounts the small disk once, and init() rebuilds the same earlier files on it
// before each test. The tests then share one pattern: watch DiskSpace::full, fill the disk, see
// the write fail with the earlier files intact, call makeRoom() and see the write succeed. Files
// written by one test take space from the next, so init() has to clear them.
class TestFullDisk : public QObject {
    Q_OBJECT
    OfflineFixture fx;
    // The tmpfs is mounted over this folder. It has to be unmounted before the member is
    // destroyed, or the folder cannot be removed.
    QTemporaryDir m_mountPoint;
    // Set after a successful mount, so cleanupTestCase(), which also runs after a skip, does not
    // try to unmount a disk that is not there.
    bool m_mounted = false;

    QString disk() const { return m_mountPoint.path(); }
    // Must match the folder the program derives from LOCALAPPDATA, which init() points at the
    // appdata folder on this disk.
    QString media() const { return disk() + "/appdata/JWLibrary/Media"; }
    QString filler() const { return disk() + "/filler"; }

    // Takes every free byte of the small disk.
    void fillTheDisk() {
        // Kept outside appdata, so emptying the program's folders does not remove it; init()
        // deletes it by name.
        QFile f(filler());
        QVERIFY(f.open(QIODevice::Append));
        const QByteArray chunk(4096, 'x');
        // QFile buffers what it is given, so write() can succeed with no room left. The flush
        // after each chunk brings the error out, and the loop ends at the first chunk that does
        // not fit.
        while (f.write(chunk) == chunk.size() && f.flush()) {
        }
        f.close();
        // Confirms that not even one byte is free, so the tests do not rest on a disk that is
        // merely almost full.
        QVERIFY(DiskSpace::isShort(disk(), 1));
    }
    // Needs an earlier fillTheDisk(), since removing a file that does not exist fails the check.
    void makeRoom() { QVERIFY(QFile::remove(filler())); }

    // The caller picks the path, because the download test wants the larger video sample, while
    // the format "mp3" still has it saved as tone.mp3 in the Audio folder.
    QJsonObject audioItem(const QString& guid, const QString& path) const {
        return QJsonObject{
            {"guid", guid},
            {"title", "Tone " + guid},
            {"files", QJsonArray{QJsonObject{{"progressiveDownloadURL", fx.server->origin() + path},
                                             {"format", "mp3"}}}}};
    }

    // The earlier state on the disk: a download, its index, a stored category.
    void storeEarlierFiles() {
        OfflineFixture::writeFile(media() + "/Audio/earlier.mp3", "earlier audio");
        OfflineFixture::writeFile(media() + "/Audio/tone.mp3", "the earlier copy");
        // tone.mp3 is left out of the index on purpose of the checks: isMediaDownloaded("tone")
        // can then be expected to be false while the earlier file is still there.
        OfflineFixture::writeFile(media() + "/downloaded_items.json",
                                  "[{\"guid\":\"earlier\",\"title\":\"Earlier\",\"type\":\"audio\"}]");
        OfflineFixture::writeFile(media() + "/catalog.json", "{\"Kept\":{\"category\":{\"key\":\"Kept\"}}}");
    }

    void verifyEarlierFilesKept() {
        QCOMPARE(fileBytes(media() + "/Audio/earlier.mp3"), QByteArray("earlier audio"));
        QCOMPARE(fileBytes(media() + "/Audio/tone.mp3"), QByteArray("the earlier copy"));
        QCOMPARE(OfflineFixture::readJson(media() + "/downloaded_items.json")
                     .toArray()
                     .first()
                     .toObject()
                     .value("guid"),
                 QJsonValue("earlier"));
        QVERIFY(OfflineFixture::readJson(media() + "/catalog.json").toObject().contains("Kept"));
        // No half-written file under a temporary name either.
        const QStringList names = QDir(media() + "/Audio").entryList(QDir::Files | QDir::Hidden);
        // The exact list is compared, so one more file of whatever name fails the test.
        // entryList() sorts by name, which fixes the order.
        QCOMPARE(names, (QStringList{"earlier.mp3", "tone.mp3"}));
    }

private slots:
    void initTestCase() {
        QString why;
        // A skip here skips all tests of the class. The size of 512 KiB makes filling quick and
        // still leaves room for the samples once the filler is gone.
        if (!run("mount", {"-t", "tmpfs", "-o", "size=512k", "tmpfs", disk()}, &why))
            QSKIP(qPrintable("a small disk cannot be mounted here (it needs root): " + why));
        m_mounted = true;
        fx.startServer();
    }
    void cleanupTestCase() {
        if (m_mounted)
            run("umount", {disk()});
    }
    // What the downloads page shows as free: the small disk's own figure, also for a folder not
    // made yet on it; nothing for no path.
    void freeBytesOfTheSmallDisk() {
        const qint64 empty = DiskSpace::freeBytes(disk());
        // The upper bound of 524288 bytes is the size of the mount, which proves that the figure
        // is not that of the disk below it. The lower bound leaves room for the files init() has
        // written.
        QVERIFY2(empty > 256 * 1024 && empty <= 512 * 1024, qPrintable(QString::number(empty)));
        // For a path that does not exist yet the figure is that of the disk it would be made on,
        // so it can be asked before a download creates its folders.
        QCOMPARE(DiskSpace::freeBytes(disk() + "/not/made/yet/file.mp3"), empty);
        // -1 stands for unknown, which keeps it apart from 0, a full disk.
        QCOMPARE(DiskSpace::freeBytes(QString()), qint64(-1));
        fillTheDisk();
        QVERIFY2(DiskSpace::freeBytes(disk()) < 64 * 1024,
                 qPrintable(QString::number(DiskSpace::freeBytes(disk()))));
        makeRoom();
        // The filler was the only change in between, so the figure must come back exactly.
        QCOMPARE(DiskSpace::freeBytes(disk()), empty);
    }
    void init() {
        fx.reset();
        DiskSpace::resetForTest();
        // The fixture's folders move onto the small disk.
        qputenv("LOCALAPPDATA", (disk() + "/appdata").toUtf8());
        // An earlier test may have left a full sample or a large catalogue here, or have stopped
        // before makeRoom(). Both folder and filler go, so each test starts with the same free
        // space.
        QDir(disk() + "/appdata").removeRecursively();
        QFile::remove(filler());
        OfflineFixture::writeFile(media() + "/last_catalog_update.txt",
                                  Clock::now().toString("yyyy-MM-ddTHH:mm:ss.zzz").toUtf8());
        storeEarlierFiles();
    }

    void downloadOnAFullDisk_data() {
        QTest::addColumn<bool>("fillWhileReceiving");
        // Refused before the first byte (the announced size cannot fit), or failing part-way.
        QTest::newRow("no room for the announced size") << false;
        QTest::newRow("disk fills during the transfer") << true;
    }
    void downloadOnAFullDisk() {
        QFETCH(bool, fillWhileReceiving);
        OfflineManager m;
        OfflineFixture::initialize(m);
        // The spy has to exist before the disk fills, since it records only signals sent after its
        // creation.
        QSignalSpy full(DiskSpace::instance(), &DiskSpace::full);
        const QJsonObject item = audioItem("tone", "/media/sample-240p.mp4");
        bool ok = true;
        if (fillWhileReceiving) {
            // The throttle stretches the transfer, so there is time to fill the disk between the
            // first bytes and the last.
            fx.server->setThrottle("/media/sample-240p.mp4", 64 * 1024);
            auto task = m.downloadMediaAsync(item, false);
            // Progress above 5 % shows that the transfer has begun. Filling the disk earlier would
            // test the refusal of the other row again.
            QTRY_VERIFY_WITH_TIMEOUT(m.getDownloadProgress("tone") > 0.05, 5000);
            fillTheDisk();
            // The task is moved because it can have only one owner.
            ok = QCoro::waitFor(std::move(task));
        } else {
            fillTheDisk();
            ok = QCoro::waitFor(m.downloadMediaAsync(item, false));
        }
        QVERIFY(!ok);
        QVERIFY(!m.isMediaDownloaded("tone"));
        // The signal may arrive after the task has ended, so the test waits for it. The count must
        // be exactly one: a single failure is not announced twice.
        QTRY_COMPARE(full.count(), 1);
        QVERIFY(full.first().first().toString().startsWith(media()));
        verifyEarlierFilesKept();

        // With room again the same download works.
        makeRoom();
        fx.server->clearFaults();
        QVERIFY(QCoro::waitFor(m.downloadMediaAsync(item, false)));
        // The sizes are equal only if the new file has replaced the 16 bytes of the earlier copy.
        QCOMPARE(QFileInfo(media() + "/Audio/tone.mp3").size(),
                 QFileInfo(QString(BRELTA_DEVSERVER_DATA) + "/files/media/sample-240p.mp4").size());
    }

    void catalogueSaveOnAFullDisk() {
        OfflineManager m;
        OfflineFixture::initialize(m);
        QSignalSpy full(DiskSpace::instance(), &DiskSpace::full);
        fillTheDisk();
        // The name has 200 * 1024 = 204800 characters, one byte each in the file, so the entry
        // cannot slip into a small gap but fits once the filler is removed.
        const QJsonObject big{{"category", QJsonObject{{"key", "Big"}, {"name", QString(200 * 1024, 'n')}}}};
        QCoro::waitFor(m.saveCatalogAsync("Big", big));
        // The save itself changes the copy in memory; the failure shows in the flush, which has to
        // report false.
        QVERIFY(!QCoro::waitFor(m.flushAsync()));
        QTRY_COMPARE(full.count(), 1);
        verifyEarlierFilesKept();
        QVERIFY(m.cachedCategory("Big").has_value()); // still answered from memory

        makeRoom();
        // This works only if the failed flush left the change marked as unsaved. If it had dropped
        // the mark, there would be nothing to write now and "Big" would be missing below.
        QVERIFY(QCoro::waitFor(m.flushAsync())); // written once there is room, without a new change
        const QJsonObject onDisk = OfflineFixture::readJson(media() + "/catalog.json").toObject();
        QVERIFY(onDisk.contains("Big") && onDisk.contains("Kept"));
    }

    // The file is written before the store is opened, so the store starts from existing content. A
    // failed write must leave that content whole on disk, with no second file beside it.
    void preferencesWriteOnAFullDisk() {
        const QString path = disk() + "/config/preferences.json";
        OfflineFixture::writeFile(
            path, QJsonDocument(
                      QJsonObject{{"app_language", "E"}, {"playlists_v2", QJsonArray{"{\"name\":\"Mine\"}"}}})
                      .toJson());
        PreferencesStore* prefs = PreferencesStore::openAt(path);
        QSignalSpy full(DiskSpace::instance(), &DiskSpace::full);
        fillTheDisk();
        QVERIFY(!QCoro::waitFor(prefs->setString("note", QString(200 * 1024, 'n'))));
        QTRY_COMPARE(full.count(), 1);
        const QJsonObject onDisk = OfflineFixture::readJson(path).toObject();
        // Both old values are read back from the file and not from the store, since the store's
        // memory says nothing about what survived on disk.
        QCOMPARE(onDisk.value("app_language"), QJsonValue("E"));
        QCOMPARE(onDisk.value("playlists_v2").toArray().size(), 1);
        QCOMPARE(QDir(disk() + "/config").entryList(QDir::Files | QDir::Hidden),
                 QStringList{"preferences.json"});

        makeRoom();
        // A small value under another key shows that the store still writes after a failure.
        QVERIFY(QCoro::waitFor(prefs->setString("language_seen", "yes")));
        QCOMPARE(OfflineFixture::readJson(path).toObject().value("language_seen"), QJsonValue("yes"));
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
