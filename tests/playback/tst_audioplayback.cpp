// The real audio player (Qt Multimedia) under the manager: short mp3 files played to their end
// from disk and over loopback HTTP, each end moving the queue on.
#include "MediaFixture.h"
#include "support/LogCapture.h"

#include "playback/MediaPlayerManager.h"
#include "playback/QtAudioBackend.h"

#include <QSignalSpy>
#include <QTest>

class TestAudioPlayback : public QObject {
    Q_OBJECT
    MediaFixture media;

private slots:
    void initTestCase() { QVERIFY2(media.make(), "ffmpeg could not make the test media"); }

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
