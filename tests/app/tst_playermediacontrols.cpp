// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlayerMediaControls.h"
#include "platform/Clock.h"
#include "playback/FakeAudioBackend.h"
#include "playback/MediaPlayerManager.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

// The players as the desktop's controls see them, over the real manager with a scripted audio
// player (the bus side is tested with MprisService; the journeys drive both together).
namespace {
QVariantMap song(const QString& guid) {
    return QVariantMap{
        {"guid", guid},
        {"title", "Song " + guid},
        {"images", QVariantMap{{"sqr", QVariantMap{{"md", "http://h/" + guid + ".jpg"}}}}},
        {"files", QVariantList{QVariantMap{{"format", "mp3"},
                                           {"progressiveDownloadURL", "http://h/" + guid + ".mp3"}}}}};
}
} // namespace

class TestPlayerMediaControls : public QObject {
    Q_OBJECT
    std::unique_ptr<MediaPlayerManager> mgr;
    // Not owned: the manager owns the backend, so the pointer is valid only from init() until mgr
    // is reset. init() has to take it before the unique_ptr is moved away.
    FakeAudioBackend* fake = nullptr;
    std::unique_ptr<PlayerMediaControls> controls;
    int raised = 0;

private slots:
    void init() {
        auto backend = std::make_unique<FakeAudioBackend>();
        fake = backend.get();
        mgr = std::make_unique<MediaPlayerManager>(std::move(backend));
        raised = 0;
        controls = std::make_unique<PlayerMediaControls>(mgr.get(), [this] { ++raised; });
    }
    void cleanup() {
        // The controls were given a plain pointer to the manager, so they go first.
        controls.reset();
        mgr.reset();
    }

    void nothingLoaded() {
        QCOMPARE(controls->status(), MediaControlTarget::Status::Stopped);
        QVERIFY(controls->track().id.isEmpty());
        QVERIFY(!controls->canGoNext() && !controls->canGoPrevious() && !controls->canSeek());
        controls->playPause(); // nothing to act on
        controls->next();
        QVERIFY(fake->played.isEmpty());
        controls->raise();
        QCOMPARE(raised, 1);
    }

    void audioQueue() {
        QSignalSpy state(controls.get(), &MediaControlTarget::stateChanged);
        QCoro::waitFor(mgr->playAudioPlaylistAsync(QVariantList{song("a"), song("b")}, 0, QString("Hymns")));
        emit fake->stateChanged(AudioBackend::State::Playing);
        emit fake->durationChanged(90000);
        QVERIFY(state.count() >= 1);
        QCOMPARE(controls->status(), MediaControlTarget::Status::Playing);
        const MediaControlTarget::Track t = controls->track();
        QCOMPARE(t.id, QString("a"));
        QCOMPARE(t.title, QString("Song a"));
        QCOMPARE(t.album, QString("Hymns"));
        // No artist in the catalogue: the name it plays from stands in.
        QCOMPARE(t.artists, QStringList{"Hymns"});
        QCOMPARE(t.url, QUrl("http://h/a.mp3"));
        QCOMPARE(t.artUrl, QUrl("http://h/a.jpg"));
        QCOMPARE(t.lengthUs, qint64(90000) * 1000);
        QVERIFY(controls->canGoNext() && controls->canSeek());

        controls->pause();
        QCOMPARE(fake->pauses, 1);
        emit fake->stateChanged(AudioBackend::State::Paused);
        QCOMPARE(controls->status(), MediaControlTarget::Status::Paused);
        controls->pause(); // already paused
        QCOMPARE(fake->pauses, 1);
        controls->play();
        QCOMPARE(fake->resumes, 1);

        controls->setPositionUs(30'000'000);
        QCOMPARE(fake->seeks.last(), 30000);
        controls->setVolume(0.5);
        QCOMPARE(mgr->volume(), 0.5);
        QCOMPARE(controls->volume(), 0.5);

        controls->next();
        QTRY_COMPARE(controls->track().id, QString("b"));
        // The new item has no length until its player tells it: never the previous one's.
        QCOMPARE(controls->track().lengthUs, 0);
    }

    void theEndOfTheQueue_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<bool>("canGoNext");
        QTest::newRow("first of three") << 0 << false << true;
        QTest::newRow("second of three") << 1 << false << true;
        QTest::newRow("last of three") << 2 << false << false;
        QTest::newRow("last of three, shuffled") << 2 << true << true;
    }

    void theEndOfTheQueue() {
        QFETCH(int, start);
        QFETCH(bool, shuffle);
        QFETCH(bool, canGoNext);
        QCoro::waitFor(mgr->playAudioPlaylistAsync(QVariantList{song("a"), song("b"), song("c")}, start));
        if (shuffle)
            mgr->toggleShuffle();
        emit fake->stateChanged(AudioBackend::State::Playing);
        QCOMPARE(controls->canGoNext(), canGoNext);
    }

    // The last item plays to its end: the queue stays, ended, and play starts that item again.
    void aQueuePlayedToItsEndIsStopped() {
        QCoro::waitFor(mgr->playAudioPlaylistAsync(QVariantList{song("a"), song("b")}, 1, QString("Hymns")));
        emit fake->stateChanged(AudioBackend::State::Playing);
        QCOMPARE(mgr->audioState(), QString("playing"));
        QSignalSpy state(controls.get(), &MediaControlTarget::stateChanged);
        emit fake->stateChanged(AudioBackend::State::Completed);
        emit fake->completed();
        QVERIFY(!state.isEmpty());
        QCOMPARE(controls->status(), MediaControlTarget::Status::Stopped);
        QCOMPARE(mgr->audioState(), QString("ended"));
        QCOMPARE(controls->track().id, QString("b"));
        QCOMPARE(mgr->audioPlaylist().size(), 2);
        const int played = int(fake->played.size());
        controls->play();
        QTRY_COMPARE(fake->played.size(), played + 1);
        QCOMPARE(fake->played.last(), QString("http://h/b.mp3"));
        emit fake->stateChanged(AudioBackend::State::Playing);
        QCOMPARE(mgr->audioState(), QString("playing"));
        QCOMPARE(controls->status(), MediaControlTarget::Status::Playing);
    }

    // Stop stops and keeps the queue; play starts the item again from its start.
    void stopKeepsTheQueue() {
        QCoro::waitFor(mgr->playAudioPlaylistAsync(QVariantList{song("a"), song("b")}, 0, QString("Hymns")));
        emit fake->stateChanged(AudioBackend::State::Playing);
        emit fake->durationChanged(90000);
        emit fake->positionChanged(30000);
        const int stops = fake->stops;
        controls->stop();
        QCOMPARE(fake->stops, stops + 1);
        emit fake->stateChanged(AudioBackend::State::Stopped);
        QCOMPARE(controls->status(), MediaControlTarget::Status::Stopped);
        QCOMPARE(mgr->audioState(), QString("stopped"));
        QCOMPARE(controls->track().id, QString("a"));
        QCOMPARE(mgr->audioPlaylist().size(), 2);
        QVERIFY(mgr->isPlayerActive()); // the mini bar and the audio page keep their item

        const int played = int(fake->played.size());
        controls->play();
        QTRY_COMPARE(fake->played.size(), played + 1);
        QCOMPARE(fake->played.last(), QString("http://h/a.mp3"));
        emit fake->stateChanged(AudioBackend::State::Playing);
        QCOMPARE(mgr->audioState(), QString("playing"));
        QCOMPARE(controls->status(), MediaControlTarget::Status::Playing);
    }

    void volumeWhileMuted() {
        mgr->setVolume(0.6);
        QCOMPARE(controls->volume(), 0.6);
        mgr->setMuted(true);
        QCOMPARE(controls->volume(), 0.0);
        QCOMPARE(mgr->volume(), 0.6); // the slider keeps its place
        controls->setVolume(0.0);     // silence asked of a muted player changes nothing audible
        QVERIFY(mgr->muted());
        controls->setVolume(0.4);
        QVERIFY(!mgr->muted());
        QCOMPARE(mgr->volume(), 0.4);
        QCOMPARE(controls->volume(), 0.4);
        QVERIFY(!fake->muted);
    }

    void fullscreenFollowsTheVideoPage() {
        QObject page;
        QVERIFY(!controls->canSetFullscreen());
        QSignalSpy requests(mgr.get(), &MediaPlayerManager::videoFullScreenRequested);
        controls->setFullscreen(true);
        QCOMPARE(requests.size(), 0); // no page to fill the screen
        QSignalSpy state(controls.get(), &MediaControlTarget::stateChanged);
        mgr->reportVideoPage(&page, false);
        QCOMPARE(state.size(), 1);
        QVERIFY(controls->canSetFullscreen());
        QVERIFY(!controls->fullscreen());
        controls->setFullscreen(true);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().first().toBool(), true);
        mgr->reportVideoPage(&page, true);
        QVERIFY(controls->fullscreen());
        // A page replaced by a newer one closes after the newer one reported itself.
        QObject newer;
        mgr->reportVideoPage(&newer, false);
        mgr->videoPageClosed(&page);
        QVERIFY(controls->canSetFullscreen());
        mgr->videoPageClosed(&newer);
        QVERIFY(!controls->canSetFullscreen());
        QVERIFY(!controls->fullscreen());
    }

    // Every seek is a Seeked, however small; the tick after it is not.
    void everySeekIsAnnounced_data() {
        QTest::addColumn<qint64>("to");
        QTest::newRow("a small step forward") << qint64(31000);
        QTest::newRow("a small step back") << qint64(29500);
        QTest::newRow("the same place") << qint64(30000);
        QTest::newRow("far") << qint64(80000);
    }

    void everySeekIsAnnounced() {
        QFETCH(qint64, to);
        Clock::setForTest(QDateTime::currentDateTimeUtc());
        QCoro::waitFor(mgr->playAudioAsync(song("a")));
        emit fake->stateChanged(AudioBackend::State::Playing);
        emit fake->durationChanged(90000);
        emit fake->positionChanged(30000);
        QSignalSpy seeked(controls.get(), &MediaControlTarget::seeked);
        controls->setPositionUs(to * 1000);
        QCOMPARE(fake->seeks.last(), to);
        QCOMPARE(seeked.size(), 1);
        QCOMPARE(seeked.first().first().toLongLong(), to * 1000);
        emit fake->positionChanged(to); // the player arrives there: no second one
        Clock::advanceForTest(1000);
        emit fake->positionChanged(to + 1000);
        QCOMPARE(seeked.size(), 1);
        // The program's own seek (the audio page's slider) too.
        mgr->seekAudio(to + 500);
        QCOMPARE(seeked.size(), 2);
        Clock::resetForTest();
    }

    // A seek to (or past) the end is the end of the item: the next one plays, or the queue ends.
    void aSeekToTheEndEndsTheItem() {
        QCoro::waitFor(mgr->playAudioPlaylistAsync(QVariantList{song("a"), song("b")}, 0));
        emit fake->stateChanged(AudioBackend::State::Playing);
        emit fake->durationChanged(90000);
        QSignalSpy seeked(controls.get(), &MediaControlTarget::seeked);
        mgr->seekAudio(95000);
        QTRY_COMPARE(controls->track().id, QString("b"));
        QVERIFY(fake->seeks.isEmpty()); // the decoder was never sent there
        QCOMPARE(seeked.size(), 0);
        emit fake->stateChanged(AudioBackend::State::Playing);
        emit fake->durationChanged(60000);
        mgr->seekAudio(60000);
        QCOMPARE(mgr->audioState(), QString("ended"));
        QCOMPARE(controls->status(), MediaControlTarget::Status::Stopped);
        QVERIFY(fake->seeks.isEmpty());
    }

    void aJumpIsASeekNotTheTick() {
        // The clock is set by hand, so that the expected position can be worked out exactly. After
        // 2000 ms the position 2000 is the normal advance; another 2000 ms later 4000 would be, so
        // 60000 counts as a jump.
        Clock::setForTest(QDateTime::currentDateTimeUtc());
        QCoro::waitFor(mgr->playAudioAsync(song("a")));
        emit fake->stateChanged(AudioBackend::State::Playing);
        QSignalSpy seeked(controls.get(), &MediaControlTarget::seeked);
        emit fake->positionChanged(0);
        Clock::advanceForTest(2000);
        emit fake->positionChanged(2000); // the normal advance
        QCOMPARE(seeked.count(), 0);
        Clock::advanceForTest(2000);
        emit fake->positionChanged(60000); // a jump
        QCOMPARE(seeked.count(), 1);
        QCOMPARE(seeked.first().first().toLongLong(), qint64(60000) * 1000);
        // Paused, the position stands still: a move is a seek however long it took.
        emit fake->stateChanged(AudioBackend::State::Paused);
        Clock::advanceForTest(5000);
        emit fake->positionChanged(5000);
        QCOMPARE(seeked.count(), 2);
        Clock::resetForTest();
    }
};

QTEST_MAIN(TestPlayerMediaControls)
#include "tst_playermediacontrols.moc"
