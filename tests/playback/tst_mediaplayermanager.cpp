// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Queue, shuffle, throttle and video hand-over rules of the player manager, with a scripted audio
// player (the real one is exercised in tst_audioplayback).
#include "FakeAudioBackend.h"
#include "support/LogCapture.h"

#include "catalog/CatalogJson.h"
#include "catalog/ItemRoles.h"
#include "platform/Clock.h"
#include "playback/MediaPlayerManager.h"
#include "playback/SeekPosition.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {
// The list is stored as given, without checks, so that tests can also build items whose files are
// empty or are not objects.
QVariantMap audioItem(const QString& guid, const QVariantList& files) {
    return QVariantMap{{"guid", guid}, {"title", "T" + guid}, {"files", files}};
}
QVariantMap mp3(const QString& guid) {
    return audioItem(
        guid, {QVariantMap{{"format", "mp3"}, {"progressiveDownloadURL", "http://h/" + guid + ".mp3"}}});
}
// The guid of an item is its index as text and its address is built from it, so a test can read
// the place in the queue from either. queueOf(3) gives "0", "1" and "2", and queueOf(0) an empty
// list.
QVariantList queueOf(int n) {
    QVariantList q;
    for (int i = 0; i < n; ++i)
        q.append(mp3(QString::number(i)));
    return q;
}
// Replays a fixed list of draws and counts them.
struct Script {
    // Read at the moment of a draw, not copied by fn(), so a test may replace or extend the list
    // after handing the function to the manager.
    QList<int> draws;
    int used = 0;
    // The function returned holds a pointer to this Script, which must stay alive and in place as
    // long as the manager may draw. It ignores the upper bound it is called with, which lets a
    // test script draws that are out of range. The list must be long enough for the draws that are
    // made, since at() does not allow an index past the end.
    MediaPlayerManager::RandomDraw fn() {
        return [this](int) { return draws.at(used++); };
    }
};
} // namespace

// Tests act as the user through mgr and as the audio player through fake: they emit its signals to
// report state, position, duration or the end of an item, and read back what it was asked to do.
// Qt Test runs init() and cleanup() around every test function and every data row, so no queue,
// history or shuffle mode carries over from one to the next.
class TestMediaPlayerManager : public QObject {
    Q_OBJECT

    FakeAudioBackend* fake = nullptr;
    // Owns the backend that fake points to, so fake is valid just as long as this manager is.
    std::unique_ptr<MediaPlayerManager> mgr;
    // Every test checks what the queues announce against what they then answer.
    std::unique_ptr<QAbstractItemModelTester> audioQueueTester;
    std::unique_ptr<QAbstractItemModelTester> videoQueueTester;

    // The raw pointer has to be taken before the backend is moved into the manager, as the
    // unique_ptr is empty afterwards.
    void makeManager() {
        auto backend = std::make_unique<FakeAudioBackend>();
        fake = backend.get();
        mgr = std::make_unique<MediaPlayerManager>(std::move(backend));
        using Tester = QAbstractItemModelTester;
        // In QtTest mode a model that breaks the rules of QAbstractItemModel, for example by
        // announcing a wrong row count, fails the test that is running.
        audioQueueTester = std::make_unique<Tester>(mgr->audioQueue(), Tester::FailureReportingMode::QtTest);
        videoQueueTester = std::make_unique<Tester>(mgr->videoQueue(), Tester::FailureReportingMode::QtTest);
    }

private slots:
    void init() { makeManager(); }
    // The testers go first because they watch models obtained from the manager. The clock is put
    // back last, so the fixed time set by positionThrottle() does not reach the tests after it.
    void cleanup() {
        audioQueueTester.reset();
        videoQueueTester.reset();
        mgr.reset();
        Clock::resetForTest();
    }

    // Seek targets come from QML as numbers: whatever number arrives is a position to seek to.
    void seekTarget_data() {
        QTest::addColumn<double>("requested");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("whole") << 4000.0 << qint64(4000);
        // The fraction is cut off, not rounded: 1500.9 would round to 1501.
        QTest::newRow("fraction dropped") << 1500.9 << qint64(1500);
        QTest::newRow("zero") << 0.0 << qint64(0);
        QTest::newRow("before the start") << -250.0 << qint64(0);
        // Converting NaN to an integer is undefined in C++, so it has to be caught before the
        // conversion; it counts as the start.
        QTest::newRow("not a number") << std::nan("") << qint64(0);
        QTest::newRow("infinity") << HUGE_VAL << qint64(1e15);
        // A qint64 ends near 9.2e18, so 1e30 cannot be converted as it is. Both this and infinity
        // are held to 1e15 while still a double.
        QTest::newRow("beyond qint64") << 1e30 << qint64(1e15);
    }
    void seekTarget() {
        QFETCH(double, requested);
        QFETCH(qint64, expected);
        QCOMPARE(seekPositionMs(requested), expected);
    }

    // The choice goes through three stages. In the first 20 draws an index is taken if it is not
    // in the history; after that any index but the current one will do; the 50th draw is taken
    // even if it is the current one. The limits guarantee an end when the history covers the whole
    // queue. drawsUsed pins down at which draw the choice was made.
    void shuffleChoice_data() {
        QTest::addColumn<QList<int>>("history");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("drawsUsed");
        const QList<int> twenty0(20, 0);
        // History holds both indices of a 2-item queue: 20 refusals, then the other index.
        QTest::newRow("21st draw takes the other index")
            << QList<int>{0, 1} << 0 << (twenty0 + QList<int>{1}) << 1 << 21;
        // Draws 21 and 22 are 0, the current index, and are refused; draw 23 is 1, which is in the
        // history but is not current, so it is taken.
        QTest::newRow("after 20, the current index is still refused")
            << QList<int>{0, 1} << 0 << (twenty0 + QList<int>{0, 0, 1}) << 1 << 23;
        QList<int> fifty0(50, 0);
        // All 50 draws are 0, which is both current and in the history. Without the limit the loop
        // would not end on such a run.
        QTest::newRow("50th draw taken whatever it is") << QList<int>{0, 1} << 0 << fifty0 << 0 << 50;
        QTest::newRow("first draw not in history") << QList<int>{3} << 3 << QList<int>{5} << 5 << 1;
        // The two draws of 1 are refused because 1 is in the history. The 0 is taken on the third
        // draw although it is current, as the first stage looks at the history alone.
        QTest::newRow("current index taken early when not in history")
            << QList<int>{1} << 0 << QList<int>{1, 1, 0} << 0 << 3;
    }
    void shuffleChoice() {
        QFETCH(QList<int>, history);
        QFETCH(int, current);
        QFETCH(QList<int>, draws);
        QFETCH(int, expected);
        QFETCH(int, drawsUsed);
        Script s{draws};
        // A length of 6 keeps the scripted draws, which go up to 5, within the queue. Comparing
        // s.used as well catches a loop that gives the right index after too many or too few
        // draws.
        QCOMPARE(MediaPlayerManager::chooseShuffleIndex(6, current, history, s.fn()), expected);
        QCOMPARE(s.used, drawsUsed);
    }

    // Follows one shuffle history through next, previous and a change of queue. The script starts
    // empty and is filled before each step that draws, so an unexpected draw before that would run
    // past its end.
    void shuffleThroughTheManager() {
        Script s;
        mgr->setRandomDraw(s.fn());
        QCoro::waitFor(mgr->playAudioPlaylistAsync(queueOf(6), 3, QString("Cat")));
        mgr->toggleShuffle();
        // Switching shuffle on starts the history with the item that is already playing, so it is
        // not chosen again at once.
        QCOMPARE(mgr->shuffleHistory(), QList<int>{3});
        // The next choice avoids 3 for its first 20 draws.
        s.draws = QList<int>(20, 3) + QList<int>{4};
        // Drops the play of item 3 that started the queue, so the list compared below holds just
        // what the shuffled step asked for.
        fake->played.clear();
        mgr->playNextAudio();
        // Twenty draws of 3 are refused because 3 is in the history, and the 21st gives 4. The
        // index and the history have already changed when playNextAudio() returns, while the
        // player is asked later; that is why fake->played is polled further down.
        QCOMPARE(s.used, 21);
        QCOMPARE(mgr->currentAudioIndex(), 4);
        QCOMPARE(mgr->currentAudioItem().value("guid").toString(), QString("4"));
        QCOMPARE(mgr->shuffleHistory(), (QList<int>{3, 4}));
        // The queue's view shows the same: its current row is the one that plays.
        QCOMPARE(mgr->audioQueue()->currentIndex(), 4);
        QVERIFY(mgr->audioQueue()->data(mgr->audioQueue()->index(4), ItemRoles::Current).toBool());
        QVERIFY(!mgr->audioQueue()->data(mgr->audioQueue()->index(3), ItemRoles::Current).toBool());
        QTRY_COMPARE(fake->played, QStringList{"http://h/4.mp3"});
        // Previous with shuffle on is a random choice too; the history keeps at most 5.
        s.draws += {0, 1, 2, 5};
        // None of the four draws is in the history at its turn, so each is taken at once. The
        // history grows from {3, 4} to {3, 4, 0, 1, 2}; adding 5 would make six entries, so the
        // oldest, 3, drops out.
        mgr->playPreviousAudio();
        mgr->playNextAudio();
        mgr->playNextAudio();
        mgr->playNextAudio();
        QCOMPARE(mgr->shuffleHistory(), (QList<int>{4, 0, 1, 2, 5}));
        // A new queue keeps shuffle mode and the old history.
        QCoro::waitFor(mgr->playAudioPlaylistAsync(queueOf(2), 0, {}));
        QVERIFY(mgr->isShuffle());
        // The entries are kept even where they mean nothing for the new queue: it has just the
        // indices 0 and 1, yet 4, 2 and 5 remain.
        QCOMPARE(mgr->shuffleHistory(), (QList<int>{4, 0, 1, 2, 5}));
        mgr->toggleShuffle();
        QVERIFY(!mgr->isShuffle());
    }

    // Each step swaps the last unshuffled place with a drawn one at or before it.
    void shuffledList_data() {
        // A list of n items takes n - 1 draws, from the last place down to the second; the first
        // has nothing left to swap with.
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty") << 0 << QList<int>{} << QStringList{};
        QTest::newRow("one item, no draw") << 1 << QList<int>{} << QStringList{"0"};
        // From 0 1 2 3, swapping place 3 with 0 gives 3 1 2 0, place 2 with 0 gives 2 1 3 0, and
        // place 1 with 0 gives 1 2 3 0.
        QTest::newRow("always the first") << 4 << QList<int>{0, 0, 0} << QStringList{"1", "2", "3", "0"};
        QTest::newRow("each stays") << 4 << QList<int>{3, 2, 1} << QStringList{"0", "1", "2", "3"};
        // The first draw swaps the two ends and gives 3 1 2 0, the second swaps the middle pair
        // and gives 3 2 1 0, and the last swaps place 1 with itself.
        QTest::newRow("reversed") << 4 << QList<int>{0, 1, 1} << QStringList{"3", "2", "1", "0"};
        QTest::newRow("a draw out of range is no swap")
            << 3 << QList<int>{7, -1} << QStringList{"0", "1", "2"};
    }
    void shuffledList() {
        QFETCH(int, length);
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, expected);
        Script s{draws};
        mgr->setRandomDraw(s.fn());
        const QVariantList original = queueOf(length);
        const QVariantList out = mgr->shuffled(original);
        QStringList guids;
        for (const QVariant& v : out)
            guids.append(v.toMap().value("guid").toString());
        QCOMPARE(guids, expected);
        // A refused draw counts as used and is not repeated: the out of range row uses its two
        // draws for three items.
        QCOMPARE(s.used, draws.size());
        QCOMPARE(original, queueOf(length)); // the list given stays as it was
        QVERIFY(!mgr->isShuffle());          // and the mode is the caller's to set
    }
    // No draw is scripted here, so the order comes from the manager's own random source and cannot
    // be predicted. Sorting the guids shows that no item was lost or doubled, whatever the order
    // was.
    void shuffledListIsAPermutation() {
        const QVariantList original = queueOf(8);
        QVariantList out = mgr->shuffled(original);
        QCOMPARE(out.size(), 8);
        QStringList guids;
        for (const QVariant& v : out)
            guids.append(v.toMap().value("guid").toString());
        guids.sort();
        QCOMPARE(guids, (QStringList{"0", "1", "2", "3", "4", "5", "6", "7"}));
    }

    void oneItemQueue() {
        QCoro::waitFor(mgr->playAudioAsync(mp3("x"), QString("Src")));
        QTRY_COMPARE(fake->played.size(), 1);
        // Shuffle off: next and the end of the item change nothing.
        mgr->playNextAudio();
        // Stands for the player reaching the end of the item. The short wait after it gives a
        // wrongly started second play time to show up, since there is no signal to wait for when
        // nothing happens.
        emit fake->completed();
        QTest::qWait(20);
        QCOMPARE(fake->played.size(), 1);
        QCOMPARE(mgr->currentAudioItem().value("guid").toString(), QString("x"));
        // Shuffle on: each end starts the same item again.
        mgr->toggleShuffle();
        // Two ends in a row, without waiting for the first restart, must give two more plays: one
        // from the start of the test plus two makes three.
        emit fake->completed();
        emit fake->completed();
        QTRY_COMPARE(fake->played.size(), 3);
        QCOMPARE(mgr->currentAudioIndex(), 0);
    }

    // Walks a queue of three up to its end and one step back. Steps past either end must leave the
    // player alone, so they are followed by a short wait and a look at what was played.
    void previousAndNextWithoutShuffle() {
        QCoro::waitFor(mgr->playAudioPlaylistAsync(queueOf(3), 0, {}));
        mgr->playPreviousAudio(); // first item: not restarted
        QTest::qWait(20);
        QCOMPARE(fake->played, QStringList{"http://h/0.mp3"});
        // The end of an item moves on just as playNextAudio() does.
        emit fake->completed();
        QTRY_COMPARE(mgr->currentAudioIndex(), 1);
        mgr->playNextAudio();
        QTRY_COMPARE(fake->played.last(), QString("http://h/2.mp3"));
        mgr->playNextAudio(); // end of the queue: the last item stays current
        QTest::qWait(20);
        QCOMPARE(mgr->currentAudioIndex(), 2);
        // Items 0, 1 and 2 were started once each; the previous at the start and the next at the
        // end added nothing.
        QCOMPARE(fake->played.size(), 3);
        mgr->playPreviousAudio();
        QTRY_COMPARE(fake->played.last(), QString("http://h/1.mp3"));
    }

    // Stopping clears the item, the queue and the index but leaves the playlist name. The name
    // goes when an item is played without one, as with "y" here.
    void playlistNameAndStop() {
        QCoro::waitFor(mgr->playAudioPlaylistAsync(queueOf(2), 1, QString("Canciones")));
        QCOMPARE(mgr->playlistName(), QVariant(QString("Canciones")));
        QCoro::waitFor(mgr->stopAudioAsync());
        QVERIFY(mgr->currentAudio().isNull());
        QVERIFY(mgr->audioPlaylist().isEmpty());
        QCOMPARE(mgr->currentAudioIndex(), 0);
        QCOMPARE(mgr->playlistName(), QVariant(QString("Canciones")));
        QCoro::waitFor(mgr->playAudioAsync(mp3("y")));
        QVERIFY(mgr->playlistName().isNull());
        QVERIFY(mgr->isPlayerActive());
    }

    // The line column holds the full log line expected, or nothing where the item must be passed
    // over silently. What is silent and what is reported differs by case: an absent files field or
    // an entry without an address is silent, while an empty list or a value of the wrong type is
    // logged.
    void sourceChoice_data() {
        QTest::addColumn<QVariantMap>("item");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<QString>("line");
        const QVariantMap a{{"progressiveDownloadURL", "http://h/a.m4a"}};
        const QVariantMap b{{"format", "mp3"}, {"progressiveDownloadURL", "http://h/b.mp3"}};
        // The mp3 entry stands second, so taking the first entry would fail this row.
        QTest::newRow("mp3 entry preferred")
            << audioItem("1", {a, b}) << QStringList{"http://h/b.mp3"} << QString();
        QTest::newRow("first entry otherwise")
            << audioItem("1", {a}) << QStringList{"http://h/a.m4a"} << QString();
        QTest::newRow("no files: nothing, silently")
            << QVariantMap{{"guid", "1"}} << QStringList{} << QString();
        QTest::newRow("no address: nothing, silently")
            << audioItem("1", {QVariantMap{{"format", "mp3"}}}) << QStringList{} << QString();
        QTest::newRow("files not a list") << QVariantMap{{"guid", "1"}, {"files", "oops"}} << QStringList{}
                                          << QString("Error audio: \"files\" is not a list");
        QTest::newRow("files empty") << audioItem("1", {}) << QStringList{}
                                     << QString("Error audio: \"files\" is empty");
        QTest::newRow("entry not an object") << audioItem("1", {42}) << QStringList{}
                                             << QString("Error audio: a \"files\" entry is not an object");
        // Only web addresses from the catalogue: a local file is played only as a download.
        for (const char* address : {"file:///etc/hostname", "/etc/hostname", "qrc:/x.mp3", "//h/x.mp3"})
            QTest::newRow(qPrintable(QStringLiteral("not played: ") + address))
                << audioItem("1", {QVariantMap{{"format", "mp3"}, {"progressiveDownloadURL", address}}})
                << QStringList{} << QStringLiteral("Error audio: not a web address: ") + address;
        QTest::newRow("https") << audioItem("1", {QVariantMap{{"progressiveDownloadURL", "https://h/s.mp3"}}})
                               << QStringList{"https://h/s.mp3"} << QString();
    }
    void sourceChoice() {
        QFETCH(QVariantMap, item);
        QFETCH(QStringList, played);
        QFETCH(QString, line);
        LogCapture log;
        QCoro::waitFor(mgr->playAudioAsync(item));
        // Can be compared without polling, as the awaited call ends after the player was asked or
        // the item was turned down.
        QCOMPARE(fake->played, played);
        if (!line.isEmpty())
            QCOMPARE(log.count(line), 1);
        // Rows that expect no line must not have logged an audio error of any wording.
        QVERIFY(!log.containsPrefix("Error audio: ") || !line.isEmpty());
        // The item stays current whatever happened.
        QCOMPARE(mgr->currentAudioItem(), item);
    }

    // An error from the player is logged once behind the "Error audio: " prefix and does not clear
    // the current item, so the user can still see what failed.
    void playerErrorIsReported() {
        LogCapture log;
        fake->failWith = "boom";
        QCoro::waitFor(mgr->playAudioAsync(mp3("e")));
        QCOMPARE(log.count("Error audio: boom"), 1);
        QCOMPARE(mgr->currentAudioItem().value("guid").toString(), QString("e"));
    }

    // Index 5 lies outside a queue of two, and an empty queue has no valid index at all, not even
    // 0. Both must be turned down before the current item is set or the player is asked.
    void badQueueChangesNothing() {
        LogCapture log;
        QCoro::waitFor(mgr->playAudioPlaylistAsync(queueOf(2), 5, {}));
        QCoro::waitFor(mgr->playAudioPlaylistAsync({}, 0, {}));
        QVERIFY(mgr->currentAudio().isNull());
        QVERIFY(fake->played.isEmpty());
        QVERIFY(log.containsPrefix("Error audio: "));
    }

    void downloadedFileFirst() {
        // The lookup below keeps a reference to this list, so it may be called no longer than this
        // function runs.
        QStringList asked;
        mgr->setLocalPathLookup([&asked](QString id, bool isVideo) -> QCoro::Task<QString> {
            asked << id + (isVideo ? "/v" : "/a");
            co_return id == QLatin1String("1") ? QStringLiteral("/media/1.mp3") : QString();
        });
        // Playing starts at index 1. The lookup has a path for guid "1", so the file is played;
        // for "2" it answers with an empty string, which means not downloaded, and the web address
        // is used.
        QCoro::waitFor(mgr->playAudioPlaylistAsync(queueOf(3), 1, {}));
        mgr->playNextAudio();
        QTRY_COMPARE(fake->played, (QStringList{"/media/1.mp3", "http://h/2.mp3"}));
        // The lookup is asked when an item starts, not for the whole queue in advance: item 0 was
        // never asked about. The "/a" shows that audio was asked for, not video.
        QCOMPARE(asked, (QStringList{"1/a", "2/a"}));
    }

    void withoutOfflineStoreTheNetworkIsUsed() {
        QVERIFY(mgr->offlineManager() == nullptr);
        QCoro::waitFor(mgr->playAudioAsync(mp3("7")));
        QCOMPARE(fake->played, QStringList{"http://h/7.mp3"});
    }

    // A slow start must not replace the item the user picked after it.
    void latestRequestWins() {
        // Holds the lookups that are waiting, in the order they were made, so the test decides
        // which of them finishes first.
        QList<std::coroutine_handle<>> pending;
        struct Gate {
            QList<std::coroutine_handle<>>* list;
            bool await_ready() const noexcept { return false; }
            // Keeps the suspended coroutine's handle instead of arranging for it to go on. It
            // stays suspended until the test calls resume() on it.
            void await_suspend(std::coroutine_handle<> h) { list->append(h); }
            void await_resume() const noexcept {}
        };
        mgr->setLocalPathLookup([&pending](QString, bool) -> QCoro::Task<QString> {
            co_await Gate{&pending};
            co_return QString();
        });
        // Not awaited, because waitFor() would hang: the lookup inside cannot finish before the
        // test resumes it below.
        mgr->playAudioPlaylistAsync(queueOf(3), 0, {}); // waits at the lookup
        QTRY_COMPARE(pending.size(), 1);
        mgr->playNextAudio(); // item 1, also waiting
        QTRY_COMPARE(pending.size(), 2);
        // Resuming in reverse order is the hard case. Request 1 reaches the player first; when
        // request 0 wakes up it must find that it has been overtaken and stop, or item 0 would
        // replace the item chosen after it.
        pending.at(1).resume(); // the newer request finishes first
        pending.at(0).resume();
        QTRY_COMPARE(fake->played, QStringList{"http://h/1.mp3"});
        // A late play of item 0 would come after the first match, so the list is compared again
        // after a pause.
        QTest::qWait(20);
        QCOMPARE(fake->played, QStringList{"http://h/1.mp3"});
        QCOMPARE(mgr->currentAudioIndex(), 1);
    }

    // Checks that changed() goes out along with the narrower signals, and that the toggle follows
    // the state the player last reported rather than the last command given.
    void stateAndDurationNotify() {
        QSignalSpy spy(mgr.get(), &MediaPlayerManager::changed);
        QSignalSpy playing(mgr.get(), &MediaPlayerManager::isAudioPlayingChanged);
        QSignalSpy duration(mgr.get(), &MediaPlayerManager::audioDurationChanged);
        emit fake->stateChanged(AudioBackend::State::Playing);
        QVERIFY(mgr->isAudioPlaying());
        emit fake->durationChanged(120000);
        QCOMPARE(mgr->audioDuration(), 120000);
        // The same value again: nothing to announce.
        emit fake->durationChanged(120000);
        emit fake->stateChanged(AudioBackend::State::Completed);
        QVERIFY(!mgr->isAudioPlaying());
        // Three changes were announced: playing, the new duration, and completed. The first and
        // the last also switched isAudioPlaying on and off, which makes two there. The repeated
        // duration adds to none of the counts.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(playing.count(), 2);
        QCOMPARE(duration.count(), 1);
        // The last state reported is Completed, so the toggle resumes. After Playing is reported
        // again, the same call pauses.
        mgr->togglePlayAudio();
        QCOMPARE(fake->resumes, 1);
        emit fake->stateChanged(AudioBackend::State::Playing);
        mgr->togglePlayAudio();
        QCOMPARE(fake->pauses, 1);
        mgr->seekAudio(4000);
        QCOMPARE(fake->seeks, QList<qint64>{4000});
    }

    void positionThrottle() {
        // The throttle measures time with Clock, so a fixed time moved by hand makes the count
        // exact however slow the machine is.
        Clock::setForTest(QDateTime(QDate(2024, 5, 1), QTime(10, 0)));
        QSignalSpy spy(mgr.get(), &MediaPlayerManager::audioPositionChanged);
        // A position tick touches the position only: bindings on the rest stay still.
        QSignalSpy state(mgr.get(), &MediaPlayerManager::changed);
        QSignalSpy playing(mgr.get(), &MediaPlayerManager::isAudioPlayingChanged);
        QSignalSpy item(mgr.get(), &MediaPlayerManager::currentAudioChanged);
        // 200 ms apart over 3 seconds: the first, then one per full second.
        for (int i = 0; i <= 15; ++i) {
            emit fake->positionChanged(i * 200 + 1);
            // The position itself is up to date on every tick; what is held back is the signal.
            // The added 1 makes even the first value differ from 0.
            QCOMPARE(mgr->audioPosition(), i * 200 + 1);
            Clock::advanceForTest(200);
        }
        // The signals come at i = 0, 5, 10 and 15, as each needs five steps of 200 ms since the
        // last one sent.
        QCOMPARE(spy.count(), 4); // at 0, 1000, 2000, 3000 ms
        QCOMPARE(state.count() + playing.count() + item.count(), 0);
        // 999 ms is not enough; 1000 ms is.
        Clock::setForTest(mgr->lastPositionNotifyTime().addMSecs(999));
        // The clock now stands 999 ms after the last signal, so this new position is stored but
        // not announced. One millisecond later the next one is.
        emit fake->positionChanged(5000);
        QCOMPARE(spy.count(), 4);
        Clock::advanceForTest(1);
        emit fake->positionChanged(5001);
        QCOMPARE(spy.count(), 5);
    }

    // --- video

    void videoHandOverAndRelease() {
        // Audio and video take turns: starting one stops the other. The same test also follows who
        // releases a video player, which happens on replacement, on a forced stop and when audio
        // starts. The files do not exist, as the hand-over does not depend on a video that really
        // plays.
        QCoro::waitFor(mgr->playAudioAsync(mp3("a")));
        auto* first = mgr->createVideoController("/nonexistent/v.mp4");
        const QVariantList list{QVariantMap{{"guid", "v0"}}, QVariantMap{{"guid", "v1"}}};
        QCoro::waitFor(mgr->playVideoAsync(QVariantMap{{"guid", "v1"}}, first, list));
        QVERIFY(mgr->currentAudio().isNull()); // audio stopped
        QCOMPARE(mgr->videoController(), first);
        // The index is found by looking up the given item in the list: v1 is at place 1, and v0
        // further down at place 0.
        QCOMPARE(mgr->currentVideoIndex(), 1);
        QVERIFY(mgr->isVideoPlaying());
        QVERIFY(!mgr->isVideoMinimized());
        // The same object again is not released.
        QCoro::waitFor(mgr->playVideoAsync(QVariantMap{{"guid", "v1"}}, first, list));
        QVERIFY(!first->isReleased());
        mgr->minimizeVideo();
        QVERIFY(mgr->isVideoMinimized());
        // Another object releases the previous one.
        auto* second = mgr->createVideoController("/nonexistent/w.mp4");
        QCoro::waitFor(mgr->playVideoAsync(QVariantMap{{"guid", "v0"}}, second, list));
        // Replacing the player must release the old one, while the check above shows that handing
        // in the same object again must not, or the video in use would be cut off.
        QVERIFY(first->isReleased());
        QCOMPARE(mgr->videoController(), second);
        QVERIFY(!mgr->isVideoMinimized());
        QCOMPARE(mgr->currentVideoIndex(), 0);

        // Without forceDispose the player is kept; the list survives.
        QCoro::waitFor(mgr->stopVideoAsync(false));
        QCOMPARE(mgr->videoController(), second);
        QVERIFY(!second->isReleased());
        QVERIFY(mgr->currentVideo().isNull());
        QVERIFY(!mgr->isVideoPlaying());
        QCOMPARE(mgr->videoPlaylist().size(), 2);
        // A page that released the player itself, then stops with forceDispose: nothing breaks.
        QCoro::waitFor(second->releaseAsync());
        // The second call must do nothing, because a page and the manager may both release the
        // same player.
        QCoro::waitFor(second->releaseAsync());
        QCoro::waitFor(mgr->stopVideoAsync(true));
        QVERIFY(mgr->videoController() == nullptr);
        QCOMPARE(mgr->videoPlaylist().size(), 2);
        // By now there is no player at all, and a forced stop must cope with that too.
        QCoro::waitFor(mgr->stopVideoAsync(true));

        // Starting audio releases a kept player.
        auto* third = mgr->createVideoController("/nonexistent/x.mp4");
        QCoro::waitFor(mgr->playVideoAsync(QVariantMap{{"guid", "v0"}}, third, list));
        QCoro::waitFor(mgr->playAudioAsync(mp3("b")));
        QVERIFY(third->isReleased());
        QVERIFY(mgr->videoController() == nullptr);
        QVERIFY(mgr->currentVideo().isNull());
        QVERIFY(!mgr->currentAudio().isNull());
    }

    // Without a current video there is nothing to minimize, so the flag must stay off. Toggling
    // must also cope with having no player.
    void minimizeNeedsAVideo() {
        mgr->minimizeVideo();
        QVERIFY(!mgr->isVideoMinimized());
        mgr->togglePlayVideo(); // no player: nothing
    }

    // With the quality setting untouched, the 720p entry is taken wherever it stands in the list,
    // and otherwise what there is. Entries that are not objects and addresses that are not on the
    // web lead to an empty string.
    void videoFileChoice_data() {
        QTest::addColumn<QVariantList>("files");
        QTest::addColumn<QString>("expected");
        const QVariantMap p360{{"label", "360p"}, {"progressiveDownloadURL", "http://h/360.mp4"}};
        const QVariantMap p720{{"label", "720p"}, {"progressiveDownloadURL", "http://h/720.mp4"}};
        QTest::newRow("720p") << QVariantList{p360, p720} << "http://h/720.mp4";
        QTest::newRow("first") << QVariantList{p360} << "http://h/360.mp4";
        QTest::newRow("none") << QVariantList{} << "";
        QTest::newRow("not objects") << QVariantList{1, "x"} << "";
        QTest::newRow("file address")
            << QVariantList{QVariantMap{{"label", "720p"},
                                        {"progressiveDownloadURL", "file:///etc/hostname"}}}
            << "";
        QTest::newRow("local path") << QVariantList{QVariantMap{{"label", "720p"},
                                                                {"progressiveDownloadURL", "/etc/hostname"}}}
                                    << "";
    }
    void videoFileChoice() {
        QFETCH(QVariantList, files);
        QFETCH(QString, expected);
        QCOMPARE(mgr->videoFileUrl(QVariantMap{{"files", files}}), expected);
    }

    // The video and its subtitles must come from the same files entry. Here 720p has no subtitles,
    // so none are given even though 360p has some; at 480p both addresses come from the 360p
    // entry.
    void qualityChoiceFollowsTheSetting() {
        const QVariantMap sub{{"url", "http://h/360.vtt"}};
        const QVariantList files{
            QVariantMap{
                {"label", "360p"}, {"progressiveDownloadURL", "http://h/360.mp4"}, {"subtitles", sub}},
            QVariantMap{{"label", "720p"}, {"progressiveDownloadURL", "http://h/720.mp4"}}};
        const QVariantMap video{{"files", files}};
        QSignalSpy changed(mgr.get(), &MediaPlayerManager::videoQualityChanged);
        QCOMPARE(mgr->videoFileUrl(video), QString("http://h/720.mp4"));
        QCOMPARE(mgr->subtitlesUrl(video), QString());
        mgr->setVideoQuality("480p"); // none: the nearest lower
        QCOMPARE(mgr->videoFileUrl(video), QString("http://h/360.mp4"));
        QCOMPARE(mgr->subtitlesUrl(video), QString("http://h/360.vtt"));
        QCOMPARE(changed.count(), 1);
    }

    // The catalogue's subtitles are read only from the web; a local path or file address gives none.
    void subtitlesOnlyFromTheWeb_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("web") << "https://h/a.vtt"
                             << "https://h/a.vtt";
        QTest::newRow("file address") << "file:///etc/hostname"
                                      << "";
        QTest::newRow("local path") << "/etc/hostname"
                                    << "";
    }
    void subtitlesOnlyFromTheWeb() {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        // The video address is a valid web address in each row, so the result depends on the
        // subtitle address alone.
        const QVariantMap file{{"label", "720p"},
                               {"progressiveDownloadURL", "http://h/720.mp4"},
                               {"subtitles", QVariantMap{{"url", address}}}};
        QCOMPARE(mgr->subtitlesUrl(QVariantMap{{"files", QVariantList{file}}}), expected);
    }

    // One volume serves both players. The slider value is turned into a gain by outputGain() and
    // the same gain must reach the audio backend and the video controller.
    void volumeReachesAudioAndVideo() {
        auto* v = mgr->createVideoController("/nonexistent/v.mp4");
        QCoro::waitFor(mgr->playVideoAsync(QVariantMap{{"guid", "v"}}, v, {}));
        QSignalSpy volume(mgr.get(), &MediaPlayerManager::volumeChanged);
        mgr->setVolume(0.5);
        mgr->setVolume(std::nan("")); // ignored
        // One signal for two calls: NaN changes nothing and announces nothing.
        QCOMPARE(volume.count(), 1);
        const double gain = MediaPlayerManager::outputGain(0.5);
        QVERIFY(gain > 0.05 && gain < 0.5); // perceptual: half the slider is well under half the gain
        QCOMPARE(fake->gain, gain);
        QCOMPARE(v->volume(), gain);
        mgr->setMuted(true);
        QVERIFY(fake->muted);
        QVERIFY(v->isMuted());
        // A player made later starts at the same loudness.
        auto* w = mgr->createVideoController("/nonexistent/w.mp4");
        QCOMPARE(w->volume(), gain);
        QVERIFY(w->isMuted());
        mgr->setVolume(4); // clamped
        QCOMPARE(mgr->volume(), 1.0);
        // This controller was never handed to playVideoAsync(), so the test deletes it itself.
        delete w;
    }

    // The current video is the last of two, so there is a previous one but no next.
    void nextAndPreviousVideoOfTheList() {
        const QVariantList list{QVariantMap{{"guid", "v0"}}, QVariantMap{{"guid", "v1"}}};
        auto* v = mgr->createVideoController("/nonexistent/v1.mp4");
        QCoro::waitFor(mgr->playVideoAsync(list.at(1).toMap(), v, list));
        QVERIFY(!mgr->hasNextVideo());
        QVERIFY(mgr->hasPreviousVideo());
        mgr->playNextVideo(); // none after the last: nothing changes
        QCOMPARE(mgr->currentVideoIndex(), 1);
        QCoro::waitFor(mgr->stopVideoAsync(true));
        // The list outlives a stop, but without a current video there is no place in it to step
        // back from.
        QVERIFY(!mgr->hasPreviousVideo());
    }

    // The audio player and the current video player are both released. A second dispose() must not
    // release again, hence the count that stays at 1, and play requests that come later must not
    // reach the released player.
    void disposeReleasesEverything() {
        auto* v = mgr->createVideoController("/nonexistent/v.mp4");
        QCoro::waitFor(mgr->playVideoAsync(QVariantMap{{"guid", "v"}}, v, {}));
        mgr->dispose();
        QCOMPARE(fake->releases, 1);
        QVERIFY(v->isReleased());
        mgr->dispose();
        QCOMPARE(fake->releases, 1);
        mgr->playNextAudio();
        QCoro::waitFor(mgr->playAudioAsync(mp3("z")));
        QVERIFY(fake->played.isEmpty());
    }
    // Where a video starts: the downloaded file when it is on disk, else the network file of the
    // chosen quality, else nothing.
    void videoSourceRule_data() {
        QTest::addColumn<QString>("local"); // "file", "missing", "folder" or "" (not downloaded)
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("expected"); // "local", a label's address, or "" for none
        const QStringList three{"240p", "480p", "720p"};
        QTest::newRow("downloaded file on disk") << "file" << three << "480p"
                                                 << "local";
        QTest::newRow("downloaded, no network files") << "file" << QStringList() << "auto"
                                                      << "local";
        QTest::newRow("download gone from disk") << "missing" << three << "480p"
                                                 << "480p";
        // The path exists but is not a regular file, so a check for mere existence would wrongly
        // choose it.
        QTest::newRow("a folder is no download") << "folder" << three << "auto"
                                                 << "720p";
        QTest::newRow("not downloaded, chosen quality") << "" << three << "240p"
                                                        << "240p";
        QTest::newRow("auto takes 720p") << "" << three << "auto"
                                         << "720p";
        // 480p lies between the two labels: 240p is the nearest one below it. In the next row
        // nothing lies at or below 360p, so the higher 720p is better than no video.
        QTest::newRow("chosen quality absent, nearest lower") << "" << QStringList{"240p", "720p"} << "480p"
                                                              << "240p";
        QTest::newRow("chosen quality absent, only higher") << "" << QStringList{"720p"} << "360p"
                                                            << "720p";
        QTest::newRow("no files at all") << "" << QStringList() << "720p"
                                         << "";
        QTest::newRow("missing download, no files") << "missing" << QStringList() << "auto"
                                                    << "";
    }
    // Builds the row's state on a real disk, as the rule looks at the file and not just at whether
    // a path was given. The folder is removed when the test returns.
    void videoSourceRule() {
        QFETCH(QString, local);
        QFETCH(QStringList, labels);
        QFETCH(QString, quality);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString path;
        // The file's content does not matter, it just has to be there. For "missing" the path is
        // formed without creating anything, and for any other value it stays empty, meaning not
        // downloaded.
        if (local == "file") {
            path = dir.filePath("v.mp4");
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("mp4");
        } else if (local == "missing") {
            path = dir.filePath("gone.mp4");
        } else if (local == "folder") {
            path = dir.path();
        }
        QVariantList files;
        for (const QString& label : labels)
            files.append(QVariantMap{{"label", label},
                                     {"progressiveDownloadURL", "http://127.0.0.1/" + label + ".mp4"}});
        const QVariantMap video{{"guid", "v1"}, {"title", "V"}, {"files", files}};
        mgr->setVideoQuality(quality);
        const QString want = expected == "local"  ? path
                             : expected.isEmpty() ? QString()
                                                  : "http://127.0.0.1/" + expected + ".mp4";
        // The member form uses the quality set on the manager, while the static one is given the
        // label. Both must agree, or a caller without a manager would start a different file.
        QCOMPARE(mgr->videoSource(path, video), want);
        QCOMPARE(MediaPlayerManager::videoSource(path, video, preferredVideoLabel(quality)), want);
    }
};

// Supplies main() with an application object, whose event loop the awaited calls and the QTRY
// checks rely on. The moc file is included after it because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestMediaPlayerManager)
#include "tst_mediaplayermanager.moc"
