// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real audio player (Qt Multimedia) under the manager: short mp3 files played to their end
// from disk and over loopback HTTP, each end moving the queue on.
#include "MediaFixture.h"
#include "devserver/DevServer.h"
#include "support/LogCapture.h"

#include "catalog/CatalogJson.h"
#include "offline/OfflineManager.h"
#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "playback/MediaPlayerManager.h"
#include "playback/QtAudioBackend.h"

#include <QDir>
#include <QFileInfo>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTest>

namespace {
// The first media items with files of one of the sample server's categories, as its answer gives them.
QVariantList sampleItems(const DevServer& server, const QString& key, int count) {
    const QUrl url(server.origin() + "/mediator/v1/categories/E/" + key + "?detailed=1");
    const HttpResponse r = QCoro::waitFor(HttpClient::get(url, 10000, BodyCap::kCatalogue));
    const QJsonArray media =
        QJsonDocument::fromJson(r.body).object().value("category").toObject().value("media").toArray();
    QVariantList out;
    for (const QJsonValue& v : media) {
        if (out.size() < count && !v.toObject().value("files").toArray().isEmpty())
            out.append(v.toObject().toVariantMap());
    }
    return out;
}

QString firstAddress(const QVariant& item) {
    return item.toMap().value("files").toList().value(0).toMap().value("progressiveDownloadURL").toString();
}
} // namespace

class TestAudioPlayback : public QObject {
    Q_OBJECT
    MediaFixture media;

    static QUrl playerSource(MediaPlayerManager& mgr) {
        auto* player = mgr.audioPlayer()->findChild<QMediaPlayer*>();
        return player ? player->source() : QUrl();
    }

private slots:
    void initTestCase() { QVERIFY2(media.make(), "ffmpeg could not make the test media"); }

    // Runs first, while nothing in this process has touched Qt Multimedia: the manager is made on
    // the main screen's first frame, so it must not set up GStreamer (about half a second) until
    // something is played. The figures are printed, not asserted.
    void backendIsCreatedOnFirstPlay() {
        QElapsedTimer timer;
        timer.start();
        MediaPlayerManager mgr;
        const qint64 constructMs = timer.elapsed();
        const qsizetype playersAtStart = mgr.audioPlayer()->findChildren<QMediaPlayer*>().size();
        // Played from disk, as a download is (a catalogue address is only ever a web one).
        mgr.setLocalPathLookup(
            [this](QString id, bool) -> QCoro::Task<QString> { co_return media.path(id + ".mp3"); });
        timer.restart();
        QCoro::waitFor(mgr.playAudioAsync(MediaFixture::item("a", media.url("a.mp3"))));
        const qint64 firstPlayMs = timer.elapsed();
        qDebug().noquote() << QStringLiteral(
                                  "MediaPlayerManager construction: %1 ms; first play until started: "
                                  "%2 ms")
                                  .arg(constructMs)
                                  .arg(firstPlayMs);
        QCOMPARE(playersAtStart, 0);
        QCOMPARE(mgr.audioPlayer()->findChildren<QMediaPlayer*>().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(mgr.isAudioPlaying(), 10000);
        // A second play reuses the one player.
        QCoro::waitFor(mgr.playAudioAsync(MediaFixture::item("b", media.url("b.mp3"))));
        QCOMPARE(mgr.audioPlayer()->findChildren<QMediaPlayer*>().size(), 1);
    }

    // A player released before it ever played stays released: nothing is made, nothing plays.
    void releasedBeforeFirstPlay() {
        QtAudioBackend player;
        player.release();
        QCOMPARE(QCoro::waitFor(player.play(media.path("a.mp3"))), QString("the audio player was released"));
        QVERIFY(player.findChildren<QMediaPlayer*>().isEmpty());
        QCoro::waitFor(player.stop());
        player.resume();
        player.seek(100);
        player.release();
    }

    void networkQueuePlaysThrough() {
        MediaPlayerManager mgr;
        QVERIFY(qobject_cast<QtAudioBackend*>(mgr.audioPlayer()));
        const QVariantList queue{MediaFixture::item("a", media.url("a.mp3")),
                                 MediaFixture::item("b", media.url("b.mp3"))};
        QCoro::waitFor(mgr.playAudioPlaylistAsync(queue, 0, QString("Loopback")));
        QTRY_VERIFY_WITH_TIMEOUT(mgr.isAudioPlaying(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(mgr.audioDuration() > 1500, 10000);
        // The first item's end moves the queue to the second, which plays too.
        QTRY_COMPARE_WITH_TIMEOUT(mgr.currentAudioIndex(), 1, 15000);
        QCOMPARE(mgr.currentAudioItem().value("guid").toString(), QString("b"));
        QTRY_VERIFY_WITH_TIMEOUT(mgr.isAudioPlaying(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(mgr.audioPosition() > 500, 10000);
        // At the end of the queue the last item stays current, stopped.
        QTRY_VERIFY_WITH_TIMEOUT(!mgr.isAudioPlaying(), 15000);
        QTest::qWait(300);
        QCOMPARE(mgr.currentAudioIndex(), 1);
        QVERIFY(!mgr.currentAudio().isNull());
        QVERIFY(!mgr.isAudioPlaying());
    }

    void downloadedFilesPlayFromDisk() {
        MediaPlayerManager mgr;
        QStringList asked;
        mgr.setLocalPathLookup([&asked, this](QString id, bool) -> QCoro::Task<QString> {
            asked << id;
            co_return media.path(id + ".mp3");
        });
        // Network addresses that do not exist: only the local files can play.
        const QVariantList queue{MediaFixture::item("a", media.url("missing-a.mp3")),
                                 MediaFixture::item("b", media.url("missing-b.mp3"))};
        LogCapture log;
        QCoro::waitFor(mgr.playAudioPlaylistAsync(queue, 0, {}));
        QTRY_VERIFY_WITH_TIMEOUT(mgr.isAudioPlaying(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(mgr.currentAudioIndex(), 1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(mgr.audioPosition() > 500, 10000);
        QCOMPARE(asked, (QStringList{"a", "b"}));
        QVERIFY(!log.containsPrefix("Error audio: "));
    }

    // The sample server's own category with a real offline store linked the way the main screen
    // links it (a QML assignment): the downloaded first item plays from its file, even though the
    // server no longer serves it, and its end moves the queue to the second, played from the server.
    void offlineStoreLinkedPlaysDownloadFirst() {
        DevServer server(QStringLiteral(BRELTA_DEVSERVER_DATA));
        QVERIFY(server.listen(0));
        qputenv("BRELTA_CATALOG_ORIGIN", server.origin().toUtf8());
        qputenv("BRELTA_ARTWORK_ORIGIN", server.origin().toUtf8());
        qputenv("BRELTA_PROBE_HOST", "localhost");
        const QVariantList queue = sampleItems(server, "AudioOriginalSongs", 2);
        QCOMPARE(queue.size(), 2);
        const QString firstPath = QUrl(firstAddress(queue.at(0))).path();
        const QString secondPath = QUrl(firstAddress(queue.at(1))).path();
        QVERIFY(firstPath.endsWith(".mp3") && secondPath.endsWith(".mp3") && firstPath != secondPath);

        // A fresh catalogue stamp, so the store does not start its silent update meanwhile.
        const QString mediaDir = qEnvironmentVariable("LOCALAPPDATA") + "/JWLibrary/Media";
        QVERIFY(QDir().mkpath(mediaDir));
        QFile stamp(mediaDir + "/last_catalog_update.txt");
        QVERIFY(stamp.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stamp.write(Clock::now().toString("yyyy-MM-ddTHH:mm:ss.zzz").toUtf8());
        stamp.close();

        OfflineManager offline;
        QCoro::waitFor(offline.initializeAsync());
        QTRY_VERIFY_WITH_TIMEOUT(offline.catalogStore().isLoaded() && offline.downloadIndex().isLoaded(),
                                 10000);
        const QJsonObject first = QJsonObject::fromVariantMap(queue.at(0).toMap());
        QVERIFY(QCoro::waitFor(offline.downloadMediaAsync(first, false)));
        const QString localFile = QCoro::waitFor(offline.getLocalMediaPathAsync(itemId(first), false));
        QVERIFY(QFileInfo(localFile).isFile());
        server.setStatus(firstPath, 404);

        MediaPlayerManager mgr;
        QJSEngine js;
        QJSEngine::setObjectOwnership(&mgr, QJSEngine::CppOwnership);
        QJSEngine::setObjectOwnership(&offline, QJSEngine::CppOwnership);
        js.globalObject().setProperty("MediaPlayerManager", js.newQObject(&mgr));
        js.globalObject().setProperty("OfflineManager", js.newQObject(&offline));
        const QJSValue linked = js.evaluate("MediaPlayerManager.offlineManager = OfflineManager;"
                                            "MediaPlayerManager.offlineManager === OfflineManager");
        QVERIFY2(linked.isBool() && linked.toBool(), qPrintable(linked.toString()));
        QCOMPARE(mgr.offlineManager(), &offline);

        server.clearLog();
        LogCapture log;
        QCoro::waitFor(mgr.playAudioPlaylistAsync(queue, 0, QString("AudioOriginalSongs")));
        QCOMPARE(playerSource(mgr), QUrl::fromLocalFile(localFile));
        QTRY_VERIFY_WITH_TIMEOUT(mgr.isAudioPlaying(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(mgr.currentAudioIndex(), 1, 20000);
        QCOMPARE(playerSource(mgr), QUrl(firstAddress(queue.at(1))));
        QTRY_VERIFY_WITH_TIMEOUT(mgr.isAudioPlaying(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(mgr.audioPosition() > 500, 10000);
        QCOMPARE(server.requestCount(firstPath), 0);
        QVERIFY(server.requestCount(secondPath) >= 1);
        QVERIFY(!log.containsPrefix("Error audio: "));

        // Unlinked again: the network address is used even for the downloaded item.
        const QJSValue unlinked = js.evaluate("MediaPlayerManager.offlineManager = null;"
                                              "MediaPlayerManager.offlineManager === null");
        QVERIFY(unlinked.toBool());
        QCoro::waitFor(mgr.playAudioAsync(queue.at(0).toMap()));
        QTRY_VERIFY_WITH_TIMEOUT(log.containsPrefix("Error audio: "), 10000);
        QVERIFY(server.requestCount(firstPath) >= 1);
    }

    void pauseResumeSeekStop() {
        MediaPlayerManager mgr;
        QCoro::waitFor(mgr.playAudioAsync(MediaFixture::item("a", media.url("a.mp3"))));
        QTRY_VERIFY_WITH_TIMEOUT(mgr.isAudioPlaying(), 10000);
        mgr.togglePlayAudio();
        QTRY_VERIFY_WITH_TIMEOUT(!mgr.isAudioPlaying(), 5000);
        mgr.seekAudio(1000);
        mgr.togglePlayAudio();
        QTRY_VERIFY_WITH_TIMEOUT(mgr.isAudioPlaying(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(mgr.audioPosition() >= 1000, 5000);
        QCoro::waitFor(mgr.stopAudioAsync());
        QVERIFY(mgr.currentAudio().isNull());
        QTRY_VERIFY_WITH_TIMEOUT(!mgr.isAudioPlaying(), 5000);
    }

    void unplayableSourcesAreReported_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("404 over http") << media.url("nothing.mp3");
        QTest::newRow("not audio") << QStringLiteral("file://") + QString(BRELTA_SOURCE_DIR) +
                                          "/CMakeLists.txt";
        QTest::newRow("missing file") << QStringLiteral("file:///nonexistent/x.mp3");
    }
    void unplayableSourcesAreReported() {
        QFETCH(QString, address);
        MediaPlayerManager mgr;
        LogCapture log;
        QCoro::waitFor(mgr.playAudioAsync(MediaFixture::item("bad", address)));
        QTRY_VERIFY_WITH_TIMEOUT(log.containsPrefix("Error audio: "), 10000);
        QCOMPARE(mgr.currentAudioItem().value("guid").toString(), QString("bad"));
        QVERIFY(!mgr.isAudioPlaying());
    }
};

QTEST_MAIN(TestAudioPlayback)
#include "tst_audioplayback.moc"
