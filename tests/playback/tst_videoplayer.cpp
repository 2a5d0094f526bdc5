// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The video player object on real Qt Multimedia: a short mp4 plays to its end, its picture moves
// between two outputs without restarting, and the manager follows it.
#include "MediaFixture.h"
#include "StderrCapture.h"
#include "support/LogCapture.h"

#include "playback/MediaPlayerManager.h"
#include "playback/VideoPlayerController.h"

#include <QSignalSpy>
#include <QTest>
#include <QVideoSink>

class TestVideoPlayer : public QObject {
    Q_OBJECT
    MediaFixture media;

private slots:
    void initTestCase() { QVERIFY2(media.make(), "ffmpeg could not make the test media"); }

    void playsToTheEndAndMovesBetweenOutputs() {
        MediaPlayerManager mgr;
        auto* video = mgr.createVideoController(media.path("v1.mp4"));
        // waitFor runs the event loop until the coroutine has finished and hands back its result.
        QVERIFY(QCoro::waitFor(video->initializeAsync()));
        QVERIFY(video->isInitialized());
        QVERIFY(!video->hasError());

        QVideoSink first, second;
        QSignalSpy firstFrames(&first, &QVideoSink::videoFrameChanged);
        QSignalSpy secondFrames(&second, &QVideoSink::videoFrameChanged);
        QVERIFY(video->attachOutput(&first));
        QSignalSpy finished(video, &VideoPlayerController::finished);

        video->play();
        QTRY_VERIFY_WITH_TIMEOUT(video->isPlaying(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(video->position() > 700, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(firstFrames.count() > 5, 10000);
        QVERIFY(first.videoFrame().isValid());
        // The second sink is not attached yet, so no frame may have reached it.
        QCOMPARE(secondFrames.count(), 0);

        // Move the picture: the playback goes on from where it was.
        const qint64 before = video->position();
        // Detach comes before attach, so the output count below is 1 and not 2.
        video->detachOutput(&first);
        QVERIFY(video->attachOutput(&second));
        QCOMPARE(video->outputCount(), 1);
        // Counted after the detach. One more frame is tolerated below, since it may already have
        // been on its way to the old sink.
        const int firstAtMove = int(firstFrames.count());
        QTRY_VERIFY_WITH_TIMEOUT(secondFrames.count() > 5, 10000);
        QVERIFY(video->position() >= before);
        QVERIFY(firstFrames.count() <= firstAtMove + 1);
        QVERIFY(video->isPlaying());

        // The exact count also catches an end that is reported twice.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
        QVERIFY(video->isFinished());
        QVERIFY(video->duration() > 2500);

        QCoro::waitFor(video->releaseAsync());
        QVERIFY(video->isReleased());
        QVERIFY(!second.videoFrame().isValid()); // the view went black
        QCoro::waitFor(video->releaseAsync());   // a second release does nothing
        // After release, play() has no effect and attachOutput() returns false, but the object can
        // still be called.
        video->play();
        QVERIFY(!video->isPlaying());
        QVERIFY(!video->attachOutput(&first));
    }

    // "Forward 10 s" near the end asks for the very end: that is the end of the video, paused or
    // playing, and the decoder is left sound (no criticals, no broken restart).
    void aSeekToTheEndEndsTheVideo_data() {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<qint64>("past");
        QTest::newRow("paused, to the end") << true << qint64(0);
        QTest::newRow("paused, past the end") << true << qint64(10000);
        QTest::newRow("playing, to the end") << false << qint64(0);
    }

    void aSeekToTheEndEndsTheVideo() {
        QFETCH(bool, paused);
        QFETCH(qint64, past);
        MediaPlayerManager mgr;
        auto* video = mgr.createVideoController(media.path("v1.mp4"));
        QVERIFY(QCoro::waitFor(video->initializeAsync()));
        QVideoSink sink;
        QVERIFY(video->attachOutput(&sink));
        video->play();
        QTRY_VERIFY_WITH_TIMEOUT(video->position() > 500, 10000);
        if (paused) {
            video->pause();
            QTRY_VERIFY_WITH_TIMEOUT(!video->isPlaying(), 5000);
        }
        StderrCapture console;
        QVERIFY(console.isValid());
        QSignalSpy finished(video, &VideoPlayerController::finished);
        QSignalSpy seeked(video, &VideoPlayerController::seeked);
        const qint64 length = video->duration();
        QVERIFY(length > 2500);
        video->seek(length + past);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        QVERIFY(video->isFinished());
        QVERIFY(!video->isPlaying());
        QCOMPARE(video->position(), length);
        QCOMPARE(seeked.count(), 0); // an end, not a seek
        // Whatever the decoder would have complained of comes within this time.
        QTest::qWait(1500);
        QVERIFY(!video->hasError());
        QCOMPARE(finished.count(), 1);

        // Play after the end starts over, from the beginning.
        video->play();
        QTRY_VERIFY_WITH_TIMEOUT(video->isPlaying() && video->position() > 0, 10000);
        QVERIFY2(video->position() < 1000, QByteArray::number(video->position()));
        QVERIFY(!video->isFinished());
        const QByteArray text = console.text();
        console.restore();
        QVERIFY2(!text.contains("CRITICAL") && !text.contains("data flow"), text.constData());
    }

    // A paused player sends no new frames, so attachOutput itself has to hand the current picture
    // to the sink. That is why the frame is checked directly after the call, with no wait.
    void attachingAPausedPlayerShowsItsPicture() {
        MediaPlayerManager mgr;
        auto* video = mgr.createVideoController(media.url("v1.mp4"));
        QVERIFY(QCoro::waitFor(video->initializeAsync()));
        QVideoSink sink;
        video->play();
        QTRY_VERIFY_WITH_TIMEOUT(video->position() > 300, 10000);
        video->pause();
        QTRY_VERIFY_WITH_TIMEOUT(!video->isPlaying(), 5000);
        QVERIFY(video->attachOutput(&sink));
        QVERIFY(sink.videoFrame().isValid());
    }

    // The rows cover a local path, a web address and no source at all; the three must end in the
    // same way.
    void failuresAreReportedNotThrown_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/v.mp4");
        QTest::newRow("404") << media.url("missing.mp4");
        QTest::newRow("empty") << QString();
    }
    void failuresAreReportedNotThrown() {
        QFETCH(QString, source);
        MediaPlayerManager mgr;
        // The limit belongs to the class and not to one player, so it can be set before the player
        // exists.
        VideoPlayerController::setInitializeLimitMs(15000);
        auto* video = mgr.createVideoController(source);
        // Failure arrives as a false result together with hasError() and a message, so callers
        // need no exception handling.
        QVERIFY(!QCoro::waitFor(video->initializeAsync()));
        QVERIFY(video->hasError());
        QVERIFY(!video->errorString().isEmpty());
    }

    void managerFollowsThePlayerAndPlaysTheNextVideo() {
        MediaPlayerManager mgr;
        const QVariantList list{MediaFixture::item("v1", media.url("v1.mp4"), "video"),
                                MediaFixture::item("v2", media.url("v2.mp4"), "video")};
        // A QPointer turns null when its object is deleted, which is how the test later sees that
        // the player was freed.
        QPointer<VideoPlayerController> first = mgr.createVideoController(media.url("v1.mp4"));
        QVERIFY(QCoro::waitFor(first->initializeAsync()));
        // The manager gets the item, its already initialized player and the whole list, from which
        // it later takes the successor.
        QCoro::waitFor(mgr.playVideoAsync(list.at(0).toMap(), first, list));
        QTRY_VERIFY_WITH_TIMEOUT(first->isPlaying(), 10000);
        QVERIFY(mgr.isVideoPlaying());

        // The listener mirrors the playing flag.
        mgr.togglePlayVideo();
        // The flag follows the player's own state, so it may change a little after the toggle.
        QTRY_VERIFY_WITH_TIMEOUT(!mgr.isVideoPlaying(), 5000);
        mgr.togglePlayVideo();
        QTRY_VERIFY_WITH_TIMEOUT(mgr.isVideoPlaying(), 5000);
        // Minimized before the video ends, so that the check after the change of video shows the
        // mini player survives it.
        mgr.minimizeVideo();

        // At its end the next item of the list is installed, still in the mini player.
        QTRY_COMPARE_WITH_TIMEOUT(mgr.currentVideoItem().value("guid").toString(), QString("v2"), 20000);
        // The next video gets a new player object; the old one is not loaded again.
        QVERIFY(mgr.videoController() != first);
        // The finished player is released and freed, not kept until the end.
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 5000);
        QVERIFY(mgr.isVideoMinimized());
        // The index counts from zero, so 1 is v2.
        QCOMPARE(mgr.currentVideoIndex(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(mgr.videoController()->position() > 300, 10000);
        QVERIFY(mgr.isVideoPlaying());

        // The last item of the list ends without a successor.
        QPointer<VideoPlayerController> last = mgr.videoController();
        QTRY_VERIFY_WITH_TIMEOUT(last->isFinished(), 15000);
        // Gives an unwanted step past the last item time to happen before the checks that nothing
        // changed.
        QTest::qWait(500);
        QCOMPARE(mgr.videoController(), last.data());
        QCOMPARE(mgr.currentVideoItem().value("guid").toString(), QString("v2"));
        QTRY_VERIFY_WITH_TIMEOUT(!mgr.isVideoPlaying(), 5000);

        // Closing the mini player keeps the paused object; forceDispose releases it.
        QCoro::waitFor(mgr.stopVideoAsync(false));
        // last is still the manager's paused player, so dereferencing it is valid here.
        QVERIFY(!last->isReleased());
        QCoro::waitFor(mgr.stopVideoAsync(true));
        // The player may already be deleted by now, so a null pointer passes and is tested before
        // it is dereferenced.
        QVERIFY(!last || last->isReleased());
        QVERIFY(mgr.videoController() == nullptr);
        // The object may outlive its release for a moment, hence the wait.
        QTRY_VERIFY_WITH_TIMEOUT(last.isNull(), 5000);
    }
};

QTEST_MAIN(TestVideoPlayer)
#include "tst_videoplayer.moc"
