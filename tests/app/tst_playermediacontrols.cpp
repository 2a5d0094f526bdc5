/*
 * Drives the media controls from the outside and checks both directions of their traffic. Commands
 * go through the real manager to a scripted backend, whose recorded calls the tests read; playback
 * states, durations and positions come back as signals that the tests emit on the backend by hand.
 * A test therefore emits Playing or Paused itself before it expects the matching status. The
 * manager is built first and the controls over it, and they are taken down in reverse.
 */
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
        QCOMPARE(t.artUrl, QUrl("http://h/a.jpg"));
        // Lengths and positions are microseconds on this side and milliseconds at the backend:
        // 90000 ms is 90,000,000 here, and setting 30,000,000 below seeks to 30000.
        QCOMPARE(t.lengthUs, qint64(90000) * 1000);
        QVERIFY(controls->canGoNext() && controls->canSeek());

        controls->pause();
        QCOMPARE(fake->pauses, 1);
        emit fake->stateChanged(AudioBackend::State::Paused);
        QCOMPARE(controls->status(), MediaControlTarget::Status::Paused);
        controls->pause(); // already paused
        // Still 1: the status is already Paused, so the second call does not reach the backend.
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
