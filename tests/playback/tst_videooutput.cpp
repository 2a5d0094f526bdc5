// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's picture in real QML VideoOutputs: it moves from one to the other while playing,
// without a restart (run under Xvfb so the outputs render).
#include "MediaFixture.h"

#include "playback/MediaPlayerManager.h"
#include "playback/VideoPlayerController.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QVideoSink>

// Plays one clip in a window with two VideoOutput items and moves the player from the "page" item
// to the "mini" item midway. Each item's own QVideoSink is spied on, so the picture counts as
// moved only once frames reach the second sink. Qt Test runs initTestCase first, and the clip it
// makes is what the player opens; initialising and attaching come before play().
class TestVideoOutput : public QObject {
    Q_OBJECT
    MediaFixture media;

private slots:
    void initTestCase() { QVERIFY2(media.make(), "ffmpeg could not make the test media"); }

    void pictureMovesBetweenVideoOutputs() {
        QQmlApplicationEngine engine;
        engine.loadData(R"(
            import QtQuick
            import QtMultimedia
            Window {
                width: 400; height: 200; visible: true
                VideoOutput { objectName: "page"; x: 0; width: 200; height: 112 }
                VideoOutput { objectName: "mini"; x: 200; width: 133; height: 75 }
            })");
        QCOMPARE(engine.rootObjects().size(), 1);
        QObject* root = engine.rootObjects().first();
        QObject* page = root->findChild<QObject*>("page");
        QObject* mini = root->findChild<QObject*>("mini");
        QVERIFY(page && mini);
        auto* pageSink = page->property("videoSink").value<QVideoSink*>();
        auto* miniSink = mini->property("videoSink").value<QVideoSink*>();
        QVERIFY(pageSink && miniSink);
        QSignalSpy pageFrames(pageSink, &QVideoSink::videoFrameChanged);
        QSignalSpy miniFrames(miniSink, &QVideoSink::videoFrameChanged);

        // Declared after the engine and the spies, so it is destroyed before them, while the items
        // and their sinks still exist.
        MediaPlayerManager mgr;
        auto* video = mgr.createVideoController(media.path("v1.mp4"));
        QVERIFY(QCoro::waitFor(video->initializeAsync()));
        QVERIFY(video->attachOutput(page));
        video->play();
        QTRY_VERIFY_WITH_TIMEOUT(pageFrames.count() > 5, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(video->position() > 500, 10000);

        // The wait above puts this beyond 500 ms, so a player that started over from 0 would
        // report a smaller position at first.
        const qint64 before = video->position();
        // Detaching comes first, so the two items are not attached at the same time.
        video->detachOutput(page);
        QVERIFY(video->attachOutput(mini));
        QTRY_VERIFY_WITH_TIMEOUT(miniFrames.count() > 5, 10000);
        QVERIFY(video->position() >= before);
        QVERIFY(video->isPlaying());
        QVERIFY(miniSink->videoFrame().isValid());
    }
};

QTEST_MAIN(TestVideoOutput)
#include "tst_videooutput.moc"
