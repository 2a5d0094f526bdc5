// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfflineFixture.h"

#include "offline/DownloadQueue.h"
#include "platform/BandwidthLimiter.h"

#include <QCryptographicHash>

#include <QAbstractItemModelTester>
#include <QCoroTimer>
#include <QSignalSpy>
#include <memory>

// Tests a persistent download queue on two levels. The lower level drives a bare DownloadQueue
// with a scripted fetch, so outcomes, retries, waiting and concurrency can be set without a
// network; the upper one goes through OfflineManager, which fetches real files from a local sample
// server and stores them. The fixture and its server are shared by the whole class and the fixture
// is reset before each test, while limits, scripts and server faults are set before the downloads
// they are meant to affect. Most checks wait on the event loop, because enqueueing returns before
// the work is done.
Q_DECLARE_METATYPE(QList<DownloadQueue::Outcome>)

namespace {
using Outcome = DownloadQueue::Outcome;

// A fetch whose outcomes are written beforehand per item (the last one repeats), each after a
// short pause; it counts the calls and how many run at once.
struct ScriptedFetch {
    struct State {
        // An id without an entry is answered Stored at once, so a test writes a script just for
        // the items that should behave otherwise.
        QHash<QString, QList<Outcome>> script;
        // A key appears with the first fetch of an item, so a missing key proves that the item was
        // not fetched, and the list's size is the number of attempts.
        QHash<QString, QList<qint64>> calls; // ms since start, per item
        QElapsedTimer clock;
        int running = 0;
        int most = 0;
        int pauseMs = 20;
    };
    // Shared between the test body and the function handed to the queue: a test can add to the
    // script after the queue is built, and it reads the counters that the running fetches write.
    std::shared_ptr<State> state = std::make_shared<State>();

    ScriptedFetch() { state->clock.start(); }

    // Each call notes its start, reports half the bytes, sleeps, and then picks its outcome. The
    // sleep is what lets several fetches overlap and gives a test time to see the downloading
    // state.
    DownloadQueue::Fetch fetch() const {
        return [s = state](DownloadQueue::FetchContext c) -> QCoro::Task<DownloadQueue::FetchResult> {
            s->calls[c.id].append(s->clock.elapsed());
            // Raised before the sleep and lowered after it, so overlapping calls add up. Two
            // fetches that overlap bring running to 1 and then 2, and most stays at 2 after both
            // have ended.
            s->most = std::max(s->most, ++s->running);
            c.progress(50, 100);
            co_await QCoro::sleepFor(std::chrono::milliseconds(s->pauseMs));
            --s->running;
            // The reference is taken after the sleep on purpose: another fetch may insert its own
            // id into the hash meanwhile, and a rehash would leave an older reference dangling.
            // Nothing suspends between here and its last use.
            QList<Outcome>& left = s->script[c.id];
            // With {NetworkError, Stored} the first call removes and returns NetworkError; the
            // second finds one outcome left and returns Stored without removing it, as would a
            // third.
            const Outcome o = left.isEmpty()    ? Outcome::Stored
                              : left.size() > 1 ? left.takeFirst()
                                                : left.first();
            // Only Failed carries a text. The reasons the tests expect for other outcomes, such as
            // a damaged file, must therefore come from the queue itself.
            co_return DownloadQueue::FetchResult{o, o == Outcome::Failed ? QStringLiteral("Prohibido")
                                                                         : QString()};
        };
    }
};

// Has no "files" entry, which is enough for the scripted fetch but not for a real download; tone()
// builds items for those.
QJsonObject item(const QString& id) {
    return QJsonObject{{"guid", id}, {"title", "Item " + id}};
}

// A file that can't be opened gives the same empty array as an empty file, so a test that uses the
// result as its reference must know that the file has content.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Download-all runs on the offline store's queue, against the sample server: a run through to the
// end, an item that fails, a cancel while a file is on its way, and a second run of one group.
class TestDownloadQueue : public QObject {
    Q_OBJECT
    OfflineFixture fx;

    QString url(const QString& path) const { return fx.server->origin() + path; }

    // The path serves twice: it makes the URL stored in the item, and it is the key under which
    // tests set faults on the server and count its requests.
    QJsonObject tone(const QString& guid, const QString& path) const {
        return QJsonObject{
            {"guid", guid},
            {"title", "Tone " + guid},
            {"files", QJsonArray{QJsonObject{{"progressiveDownloadURL", url(path)}, {"format", "mp3"}}}}};
    }

    // The prefix makes new ids for the same three server files: "r" gives ra, rb and rc. The order
    // matters to the tests that slow down tone-a and expect the other two still to be waiting
    // behind it. The false marks the entry as not a video.
    QList<DownloadQueue::Entry> tones(const QString& prefix) const {
        return {{tone(prefix + "a", "/media/tone-a.mp3"), false},
                {tone(prefix + "b", "/media/tone-b.mp3"), false},
                {tone(prefix + "c", "/media/tone-c.mp3"), false}};
    }

    // A run left going: its outcome lands in the caller's variables.
    static QCoro::Task<> runInto(OfflineManager* m, QList<DownloadQueue::Entry> entries, QString group,
                                 bool* result, bool* done) {
        *result = co_await m->downloadGroupAsync(std::move(entries), std::move(group));
        *done = true;
    }

private slots:
    // Started once for the whole class, while init() below runs before each test function and
    // again before each data row.
    void initTestCase() { fx.startServer(); }
    void init() {
        fx.reset();
        fx.freshStamp();
    }

    void rolesAndModelConsistency();
    void stateTransitions_data();
    void stateTransitions();
    void networkRetriesWaitLonger();
    void concurrencyNeverExceeded();
    void progressChangesAreGathered();
    void groupRunsOneAtATime();
    void persistsAcrossInstances();
    void hostileQueueFileIsSetAside_data();
    void hostileQueueFileIsSetAside();
    void waitsAndStartsWhenAllowed();
    void userActions();
    void offlineAnswersAtOnceAndStaysQueued();
    void realDownloadRecordsChecksum();
    void damagedFileFetchedOnceMoreThenFails();
    void droppedConnectionResumesWithRange();
    void downloadSettingsAreStored();
    void corruptedBodyFetchedAgainAndStoredRight();
    void runsThroughAndSkipsWhatIsThere_data();
    void runsThroughAndSkipsWhatIsThere();
    void cancelStopsOnlyItsGroup();
    void secondRunOfAGroup();
};

void TestDownloadQueue::runsThroughAndSkipsWhatIsThere_data() {
    QTest::addColumn<QString>("failing"); // a file that answers 404, or ""
    QTest::addColumn<bool>("firstStored");
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("failed");
    QTest::newRow("all done") << "" << false << 3 << 0;
    // An item that is already there still counts as done: the totals are 3 and 0 although two
    // files are fetched.
    QTest::newRow("one already stored") << "" << true << 3 << 0;
    QTest::newRow("one fails, the rest go on") << "/media/tone-b.mp3" << false << 2 << 1;
}

void TestDownloadQueue::runsThroughAndSkipsWhatIsThere() {
    QFETCH(QString, failing);
    QFETCH(bool, firstStored);
    QFETCH(int, done);
    QFETCH(int, failed);
    OfflineManager m;
    OfflineFixture::initialize(m);
    const QList<DownloadQueue::Entry> entries = tones("r");
    // Stores the first item by a separate download before the group starts, so that the group
    // meets an item it has to skip.
    if (firstStored)
        QVERIFY(QCoro::waitFor(m.downloadMediaAsync(entries.first().item, false)));
    if (!failing.isEmpty())
        fx.server->setStatus(failing, 404);
    // The download just above has left a request for tone-a in the log. Without this the last
    // check would find 1 where it expects 0.
    fx.server->clearLog();

    QSignalSpy groups(&m, &OfflineManager::downloadGroupsChanged);
    QList<QVariantMap> seen;
    // The signal carries only the group's key, so the counts are read at the moment it arrives.
    // The list is thus the history of the run.
    connect(&m, &OfflineManager::downloadGroupProgressChanged, this, [&](const QString& key) {
        if (key == "G")
            seen.append(m.downloadGroupProgress("G"));
    });
    bool result = false, ended = false;
    // The coroutine runs up to its first suspension within this call, so the group is already
    // listed on the next line, before the event loop has turned.
    auto run = runInto(&m, entries, "G", &result, &ended);
    QCOMPARE(m.downloadGroups(), QStringList{"G"}); // running from the call on
    QTRY_VERIFY_WITH_TIMEOUT(ended, 20000);
    // True in the row with a 404 as well: a failed item shows in the counts and does not make the
    // group's result false. Cancelling does, as cancelStopsOnlyItsGroup() shows.
    QVERIFY(result);
    QVERIFY(m.downloadGroups().isEmpty());
    // One change when the group appears and one when it goes; progress in between must not raise
    // this signal.
    QCOMPARE(groups.count(), 2);
    // The last counts of the run, then the group gone.
    QVERIFY(seen.size() >= 2);
    // The last entry was read after the group had gone and says it is not running, so the final
    // counts are in the one before it. With 5 entries that is index 3.
    const QVariantMap last = seen.at(seen.size() - 2);
    QCOMPARE(last.value("total").toInt(), 3);
    QCOMPARE(last.value("done").toInt(), done);
    QCOMPARE(last.value("failed").toInt(), failed);
    QVERIFY(last.value("running").toBool());
    QVERIFY(!seen.last().value("running").toBool());
    for (const auto& e : entries) {
        const QString id = e.item.value("guid").toString();
        // The empty case needs its own test because every string ends with the empty string;
        // without it all items would count as failing. The match is on the end since the item's
        // URL also holds the server's origin.
        const bool isFailing = !failing.isEmpty() && e.item.value("files")
                                                         .toArray()
                                                         .first()
                                                         .toObject()
                                                         .value("progressiveDownloadURL")
                                                         .toString()
                                                         .endsWith(failing);
        QCOMPARE(m.isMediaDownloaded(id), !isFailing);
    }
    QCOMPARE(fx.server->requestCount("/media/tone-a.mp3"), firstStored ? 0 : 1);
}

// Cancelling one group leaves the file on its way to finish and starts no other item of it; a
// second group running beside it goes to its end.
void TestDownloadQueue::cancelStopsOnlyItsGroup() {
    OfflineManager m;
    OfflineFixture::initialize(m);
    fx.server->setThrottle("/media/tone-a.mp3", 12000); // about two seconds
    // Each result starts as the opposite of what is expected, so a variable that was not written
    // fails its check instead of passing by chance.
    bool aResult = true, aEnded = false, bResult = false, bEnded = false;
    auto a = runInto(&m, tones("x"), "A", &aResult, &aEnded);
    // This group leaves out tone-a, so the throttle does not slow it down.
    auto b = runInto(&m, {{tone("yc", "/media/tone-c.mp3"), false}, {tone("yb", "/media/tone-b.mp3"), false}},
                     "B", &bResult, &bEnded);
    QCOMPARE(m.downloadGroups(), (QStringList{"A", "B"}));
    // Cancelling earlier could catch "xa" before it was on its way, and then it would not have to
    // be finished.
    QTRY_VERIFY_WITH_TIMEOUT(m.downloadProgress().contains("xa"), 10000);
    m.cancelDownloadGroup("A");
    // The group leaves the list at once, though its file is still arriving and runInto() has not
    // yet come back.
    QCOMPARE(m.downloadGroups(), QStringList{"B"});
    QCOMPARE(m.downloadGroupProgress("A").value("running").toBool(), false);
    QTRY_VERIFY_WITH_TIMEOUT(aEnded && bEnded, 20000);
    QVERIFY(!aResult);
    QVERIFY(bResult);
    QVERIFY(m.isMediaDownloaded("xa")); // finished, not cut off
    QVERIFY(!m.isMediaDownloaded("xb"));
    QVERIFY(!m.isMediaDownloaded("xc"));
    QVERIFY(m.isMediaDownloaded("yc"));
    QVERIFY(m.isMediaDownloaded("yb"));
    // The file that outlived its group must not leave a progress entry behind.
    QVERIFY(m.downloadProgress().isEmpty());
    QVERIFY(m.downloadGroups().isEmpty());
}

// While a group runs, another download-all of it adds nothing; once cancelled, a new one starts
// even while the cancelled one still waits for its file, and only the new one goes on.
void TestDownloadQueue::secondRunOfAGroup() {
    OfflineManager m;
    OfflineFixture::initialize(m);
    fx.server->setThrottle("/media/tone-a.mp3", 12000);
    bool firstResult = true, firstEnded = false;
    auto first = runInto(&m, tones("s"), "P", &firstResult, &firstEnded);
    // The second request below has to meet a running group; the throttle on tone-a keeps it
    // running long enough.
    QTRY_VERIFY_WITH_TIMEOUT(m.downloadProgress().contains("sa"), 10000);
    QVERIFY(!QCoro::waitFor(m.downloadGroupAsync(tones("s"), "P")));
    QCOMPARE(m.downloadGroups(), QStringList{"P"});
    // Shows that the refusal came back at once and did not wait for the running group to end.
    QVERIFY(!firstEnded);

    m.cancelDownloadGroup("P");
    // Lifts the throttle so that requests made from here on run at full speed. It comes after the
    // cancel, so the first group has been stopped while its file was still slow.
    fx.server->clearFaults();
    bool secondResult = false, secondEnded = false;
    auto second = runInto(&m, tones("s"), "P", &secondResult, &secondEnded);
    QCOMPARE(m.downloadGroups(), QStringList{"P"});
    QTRY_VERIFY_WITH_TIMEOUT(firstEnded && secondEnded, 20000);
    // The two runs share the name "P" but keep separate results: the cancelled one reports false
    // even though the items are stored in the end.
    QVERIFY(!firstResult);
    QVERIFY(secondResult);
    for (const QString id : {"sa", "sb", "sc"})
        QVERIFY2(m.isMediaDownloaded(id), qPrintable(id));
    // Each file was fetched once: the second run took "sa" as it was (or fetched it itself once
    // the first had been cut off), and the cancelled run started nothing after it.
    QVERIFY(fx.server->requestCount("/media/tone-b.mp3") == 1);
    QVERIFY(fx.server->requestCount("/media/tone-c.mp3") == 1);
    QVERIFY(m.downloadGroups().isEmpty());
}

// Every role the downloads page binds to, under a model tester, while jobs run to their end.
void TestDownloadQueue::rolesAndModelConsistency() {
    ScriptedFetch f;
    // The second argument tells the queue whether an id is already stored. Answering false for
    // each id means that nothing is skipped.
    DownloadQueue q(f.fetch(), [](const QString&) { return false; });
    // Checks the model's own rules on each change it signals and reports a breach as a test
    // failure, so it has to exist before the first row is added.
    QAbstractItemModelTester tester(&q, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QHash<int, QByteArray> roles = q.roleNames();
    QStringList names;
    for (const QByteArray& n : roles)
        names.append(QString::fromLatin1(n));
    // A QHash gives its values in no fixed order, so the names are sorted before they are
    // compared.
    names.sort();
    QCOMPARE(names, (QStringList{"group", "imageUrl", "isVideo", "itemId", "progress", "reason", "received",
                                 "secondsLeft", "speed", "state", "title", "total", "waitReason"}));
    QSignalSpy batch(&q, &DownloadQueue::batchFinished);
    f.state->script["b"] = {Outcome::Failed};
    bool a = false, b = true;
    q.enqueueOne(item("a"), true).then([&](bool ok) { a = ok; });
    q.enqueueOne(item("b"), false).then([&](bool ok) { b = ok; });
    // These checks run before the event loop gets a turn, so both jobs are still queued and no
    // fetch has begun.
    QCOMPARE(q.count(), 2);
    QCOMPARE(q.pendingCount(), 2);
    // Used until clearFinished(). That works because no row is inserted, removed or moved in
    // between; code that changes rows must fetch the index again.
    const QModelIndex first = q.index(0);
    QCOMPARE(q.data(first, roles.key("itemId")).toString(), QString("a"));
    QCOMPARE(q.data(first, roles.key("title")).toString(), QString("Item a"));
    QCOMPARE(q.data(first, roles.key("isVideo")).toBool(), true);
    QCOMPARE(q.data(first, roles.key("state")).toString(), QString("queued"));
    QTRY_COMPARE(q.data(first, roles.key("state")).toString(), QString("downloading"));
    QCOMPARE(q.data(first, roles.key("received")).toDouble(), 50.0);
    QCOMPARE(q.data(first, roles.key("total")).toDouble(), 100.0);
    // The scripted fetch reported 50 of 100 bytes, hence 0.5.
    QCOMPARE(q.data(first, roles.key("progress")).toDouble(), 0.5);
    QCOMPARE(q.activeCount(), 2);
    // Progress over the whole queue: two jobs at half make 0.5.
    QCOMPARE(q.progress(), 0.5);
    QTRY_COMPARE(batch.count(), 1);
    // The first argument counts the stored jobs and the second the failed ones, one of each here.
    QCOMPARE(batch.first().at(0).toInt(), 1);
    QCOMPARE(batch.first().at(1).toInt(), 1);
    QVERIFY(a);
    QVERIFY(!b);
    QCOMPARE(q.data(first, roles.key("state")).toString(), QString("done"));
    // The fetch did not report more than 50 of 100 bytes, so the full value comes from the done
    // state and not from the bytes.
    QCOMPARE(q.data(first, roles.key("progress")).toDouble(), 1.0);
    QCOMPARE(q.data(q.index(1), roles.key("state")).toString(), QString("failed"));
    QCOMPARE(q.data(q.index(1), roles.key("reason")).toString(), QString("Prohibido"));
    QCOMPARE(q.pendingCount(), 0);
    // Takes away failed rows as well as done ones, hence the count of 0.
    q.clearFinished();
    QCOMPARE(q.count(), 0);
}

void TestDownloadQueue::stateTransitions_data() {
    QTest::addColumn<QList<Outcome>>("outcomes");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("waitReason");
    QTest::addColumn<QString>("reason");
    // The number of attempts in all, the first one included.
    QTest::addColumn<int>("fetches");
    QTest::newRow("stored") << QList<Outcome>{Outcome::Stored} << "done"
                            << ""
                            << "" << 1;
    QTest::newRow("refused") << QList<Outcome>{Outcome::Failed} << "failed"
                             << ""
                             << "Prohibido" << 1;
    QTest::newRow("network failure, then stored")
        << QList<Outcome>{Outcome::NetworkError, Outcome::Stored} << "done"
        << ""
        << "" << 2;
    // With retryCount at 3 this is one first try and three retries, 4 fetches, and then the job
    // fails.
    QTest::newRow("network failures to the end") << QList<Outcome>{Outcome::NetworkError} << "failed"
                                                 << ""
                                                 << "Sin conexión con el servidor" << 4;
    QTest::newRow("damaged, then right") << QList<Outcome>{Outcome::Corrupt, Outcome::Stored} << "done"
                                         << ""
                                         << "" << 2;
    // Damage does not use the network retry count: one more fetch is allowed, and a second damaged
    // file ends the job.
    QTest::newRow("damaged twice") << QList<Outcome>{Outcome::Corrupt} << "failed"
                                   << ""
                                   << "Archivo dañado" << 2;
    // Having no connection differs from a network failure: the job is not retried after a pause
    // and does not fail, it stays waiting with a reason that the page can show.
    QTest::newRow("no connection at all") << QList<Outcome>{Outcome::Offline} << "waiting"
                                          << "network"
                                          << "Esperando la conexión" << 1;
    QTest::newRow("no space") << QList<Outcome>{Outcome::NoSpace} << "waiting"
                              << "disk"
                              << "Esperando espacio en el disco" << 1;
}

void TestDownloadQueue::stateTransitions() {
    QFETCH(QList<Outcome>, outcomes);
    QFETCH(QString, state);
    QFETCH(QString, waitReason);
    QFETCH(QString, reason);
    QFETCH(int, fetches);
    // The limits are set before the queue starts work. With 10 ms first and doubling, the three
    // pauses come to about 70 ms, so even the longest row ends quickly.
    OfflineLimits::current().retryFirstPauseMs = 10;
    OfflineLimits::current().retryCount = 3;
    // Far longer than the test lasts, so no timed recheck can start a waiting job and raise its
    // number of fetches.
    OfflineLimits::current().waitRecheckMs = 60000;
    ScriptedFetch f;
    f.state->script["j"] = outcomes;
    DownloadQueue q(f.fetch(), [](const QString&) { return false; });
    QStringList seen;
    // The same state may be signalled more than once in a row; those repeats are dropped, so the
    // list holds just the changes from one state to another.
    connect(&q, &DownloadQueue::jobStateChanged, this, [&](const QString& id) {
        const QString s = DownloadQueue::stateName(q.stateOf(id));
        if (seen.isEmpty() || seen.last() != s)
            seen.append(s);
    });
    q.enqueueOne(item("j"), false);
    QTRY_COMPARE(q.data(q.index(0), DownloadQueue::StateRole).toString(), state);
    QTRY_COMPARE(f.state->calls.value("j").size(), fetches);
    QTest::qWait(50); // nothing more happens (a retry would show here)
    QCOMPARE(f.state->calls.value("j").size(), fetches);
    QCOMPARE(q.data(q.index(0), DownloadQueue::StateRole).toString(), state);
    QCOMPARE(q.data(q.index(0), DownloadQueue::WaitReasonRole).toString(), waitReason);
    QCOMPARE(q.data(q.index(0), DownloadQueue::ReasonRole).toString(), reason);
    // The first change signalled is to downloading; being put in the queue is not announced
    // through this signal.
    QCOMPARE(seen.first(), QString("downloading"));
    // The wait between two attempts must be visible as a state of its own, even when the job ends
    // as done or failed.
    if (outcomes.first() == Outcome::NetworkError)
        QVERIFY(seen.contains("waiting"));
}

// Each pause after a network failure is at least twice the one before.
void TestDownloadQueue::networkRetriesWaitLonger() {
    OfflineLimits::current().retryFirstPauseMs = 40;
    OfflineLimits::current().retryCount = 3;
    ScriptedFetch f;
    // Keeps the fetch itself short, so the gaps measured below are nearly all pause.
    f.state->pauseMs = 1;
    f.state->script["n"] = {Outcome::NetworkError};
    DownloadQueue q(f.fetch(), [](const QString&) { return false; });
    bool ok = true, ended = false;
    q.enqueueOne(item("n"), false).then([&](bool r) {
        ok = r;
        ended = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(ended, 5000);
    QVERIFY(!ok);
    const QList<qint64> calls = f.state->calls.value("n");
    QCOMPARE(calls.size(), 4);
    // The gap runs from the start of one fetch to the start of the next. The least allowed is 40,
    // 80 and 160 ms for i = 1, 2 and 3; only a lower bound is checked, since a busy machine may
    // add time.
    for (int i = 1; i < calls.size(); ++i)
        QVERIFY2(calls[i] - calls[i - 1] >= (40 << (i - 1)),
                 qPrintable(QString::number(calls[i] - calls[i - 1])));
}

void TestDownloadQueue::concurrencyNeverExceeded() {
    ScriptedFetch f;
    DownloadQueue q(f.fetch(), [](const QString&) { return false; });
    QCOMPARE(q.concurrency(), 2);
    // A value above the maximum is cut down to it, not refused.
    q.setConcurrency(99);
    QCOMPARE(q.concurrency(), DownloadQueue::maxConcurrency);
    q.setConcurrency(3);
    QCOMPARE(PreferencesStore::open()->getString("download_concurrency"), QString("3"));
    QSignalSpy batch(&q, &DownloadQueue::batchFinished);
    // Four times as many jobs as slots, so the limit is pressed against for several rounds.
    for (int i = 0; i < 12; ++i)
        q.enqueueOne(item(QString::number(i)), false);
    int mostActive = 0;
    // Measures the same limit a second time, by the queue's own counter, next to the count that
    // the scripted fetch keeps.
    connect(&q, &DownloadQueue::countersChanged, this,
            [&] { mostActive = std::max(mostActive, q.activeCount()); });
    QTRY_COMPARE(batch.count(), 1);
    // Exactly 3: fewer would mean that the setting left slots unused.
    QCOMPARE(f.state->most, 3);
    QVERIFY(mostActive <= 3);
    QCOMPARE(batch.first().at(0).toInt(), 12);
    // A new queue takes the stored setting.
    DownloadQueue again(f.fetch(), [](const QString&) { return false; });
    QCOMPARE(again.concurrency(), 3);
}

// A transfer reports every piece that arrives; the rows tell the views only every so often, and
// always the last bytes.
void TestDownloadQueue::progressChangesAreGathered() {
    DownloadQueue q(
        [](DownloadQueue::FetchContext c) -> QCoro::Task<DownloadQueue::FetchResult> {
            // All 2000 reports are made without giving the event loop a turn, as when many small
            // pieces arrive together.
            for (int i = 1; i <= 2000; ++i)
                c.progress(i, 2000);
            // Leaves the job downloading for a while after the last report, so that the gathered
            // change can go out before the state turns to done.
            co_await QCoro::sleepFor(std::chrono::milliseconds(20));
            co_return DownloadQueue::FetchResult{Outcome::Stored, QString()};
        },
        [](const QString&) { return false; });
    QSignalSpy batch(&q, &DownloadQueue::batchFinished);
    int changes = 0;
    double lastReceived = -1;
    connect(&q, &QAbstractItemModel::dataChanged, this, [&](const QModelIndex& from, const QModelIndex&) {
        ++changes;
        // Changes signalled after the end are passed over, so the value proves that the last bytes
        // were announced while the transfer was still running.
        if (q.stateOf("p") == DownloadQueue::State::Downloading)
            lastReceived = q.data(from, DownloadQueue::ReceivedRole).toDouble();
    });
    q.enqueueOne(item("p"), false);
    QTRY_COMPARE(batch.count(), 1);
    // The 10 also has to cover the changes of state, since they are counted here too.
    QVERIFY2(changes <= 10, qPrintable(QString::number(changes)));
    QCOMPARE(lastReceived, 2000.0);
}

// A group's items go one after another; a single download runs beside it.
void TestDownloadQueue::groupRunsOneAtATime() {
    ScriptedFetch f;
    DownloadQueue q(f.fetch(), [](const QString& id) { return id == "g2"; });
    // More slots than the group needs, so that what holds its items back is the group's own rule
    // and not the limit.
    q.setConcurrency(4);
    bool done = false, result = false;
    q.enqueue({{item("g1"), false}, {item("g2"), false}, {item("g3"), false}, {item("g4"), false}}, "G")
        .then([&](bool r) {
            result = r;
            done = true;
        });
    q.enqueueOne(item("single"), false);
    QCOMPARE(q.groups(), QStringList{"G"});
    // g1, g3, g4 and "single"; g2 is stored already and gets no row.
    QCOMPARE(q.count(), 4); // the stored one is counted, not queued
    QTRY_VERIFY(done);
    QVERIFY(result);
    // One item of the group plus the single one. A 3 would mean that two items of the group ran
    // together.
    QCOMPARE(f.state->most, 2);
    QCOMPARE(q.progress("G").running, false);
    QVERIFY(!f.state->calls.contains("g2"));
}

// Jobs outlive the program: a new queue over the same folder has them, the one that was on its
// way queued again (and run), the paused one still paused; downloaded_items.json is not touched.
void TestDownloadQueue::persistsAcrossInstances() {
    const QString folder = fx.dir->path() + "/store";
    QDir().mkpath(folder);
    OfflineFixture::writeFile(folder + "/downloaded_items.json", "[]");
    // A minute per fetch, so "p1" is still on its way when the first queue is destroyed.
    ScriptedFetch slow;
    slow.state->pauseMs = 60000;
    {
        // The third argument gives the folder in which the queue keeps its file.
        DownloadQueue q(
            slow.fetch(), [](const QString&) { return false; }, [folder] { return folder; });
        q.load();
        // Holds "p2" and "p3" back while "p1" runs. The setting is stored as a preference, so the
        // second queue takes it over as well.
        q.setConcurrency(1);
        q.enqueue({{item("p1"), true}, {item("p2"), false}}, "cat");
        q.enqueueOne(item("p3"), false);
        QTRY_COMPARE(q.stateOf("p1"), DownloadQueue::State::Downloading);
        q.pause("p3");
        // Waits for the file to be written; the block's end then destroys the queue in the middle
        // of a download, as closing the program would.
        QVERIFY(QCoro::waitFor(q.flush()));
    }
    QVERIFY(QFile::exists(folder + "/download_queue.json"));
    ScriptedFetch f;
    DownloadQueue q(
        f.fetch(), [](const QString&) { return false; }, [folder] { return folder; });
    QAbstractItemModelTester tester(&q, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Building the queue does not read the file, load() does. The next lines use that gap to
    // enqueue a job first.
    QCOMPARE(q.count(), 0);
    QSignalSpy finished(&q, &DownloadQueue::finished);
    // A download asked for before the file is read stays, beside the stored ones.
    bool early = false;
    q.enqueueOne(item("early"), false).then([&](bool ok) { early = ok; });
    q.load();
    QCOMPARE(q.count(), 4);
    // Loading puts the stored jobs after those already there and does not replace them.
    QCOMPARE(q.rowOf("early"), 0);
    QCOMPARE(q.groups(), QStringList{"cat"});
    QCOMPARE(q.progress("cat").total, 2);
    QCOMPARE(q.stateOf("p1"), DownloadQueue::State::Queued);
    QCOMPARE(q.data(q.index(q.rowOf("p1")), DownloadQueue::IsVideoRole).toBool(), true);
    QCOMPARE(q.stateOf("p3"), DownloadQueue::State::Paused);
    // A paused job does not hold this signal back: it comes while "p3" is still paused.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(q.stateOf("p1"), DownloadQueue::State::Done);
    QCOMPARE(q.stateOf("p2"), DownloadQueue::State::Done);
    QCOMPARE(q.stateOf("p3"), DownloadQueue::State::Paused);
    QVERIFY(!f.state->calls.contains("p3"));
    QTRY_VERIFY(early);
    QCOMPARE(readAll(folder + "/downloaded_items.json"), QByteArray("[]"));
}

void TestDownloadQueue::hostileQueueFileIsSetAside_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("asLink");
    QTest::newRow("not JSON") << QByteArray("{\"jobs\": [") << false;
    QTest::newRow("an array") << QByteArray("[1, 2]") << false;
    QTest::newRow("unknown version") << QByteArray(R"({"version": 7, "jobs": []})") << false;
    // Valid JSON with a known version, so its size alone is the reason to set it aside: the filler
    // is already as long as the limit and the rest goes over it.
    QTest::newRow("too big") << QByteArray(R"({"version": 1, "jobs": [], "x": ")") +
                                    QByteArray(DownloadQueue::maxFileBytes, 'x') + QByteArray(R"("})")
                             << false;
    // The content is a good queue file with one job. If the link were followed the count would be
    // 1, so this row tests the link and not the JSON.
    QTest::newRow("a link") << QByteArray(
                                   R"({"version": 1, "jobs": [{"item": {"guid": "z"}, "state": "queued"}]})")
                            << true;
}

void TestDownloadQueue::hostileQueueFileIsSetAside() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asLink);
    const QString folder = fx.dir->path() + "/store";
    const QString path = folder + "/download_queue.json";
    OfflineFixture::writeFile(folder + "/downloaded_items.json", "[{\"guid\": \"kept\"}]");
    if (asLink) {
        OfflineFixture::writeFile(fx.dir->path() + "/elsewhere.json", bytes);
        QVERIFY(QFile::link(fx.dir->path() + "/elsewhere.json", path));
    } else {
        OfflineFixture::writeFile(path, bytes);
    }
    ScriptedFetch f;
    DownloadQueue q(
        f.fetch(), [](const QString&) { return false; }, [folder] { return folder; });
    q.load();
    QCOMPARE(q.count(), 0);
    QVERIFY(f.state->calls.isEmpty());
    // The name ends in a suffix that is not fixed, so it is looked up by pattern. Finding exactly
    // one shows that the file was moved aside once and not deleted.
    const QStringList aside =
        QDir(folder).entryList({"download_queue.json.unreadable-*"}, QDir::Files | QDir::System);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readAll(folder + "/downloaded_items.json"), QByteArray("[{\"guid\": \"kept\"}]"));
    if (asLink)
        QCOMPARE(readAll(fx.dir->path() + "/elsewhere.json"), bytes);
    // The queue goes on working and writes a good file of its own.
    QVERIFY(QCoro::waitFor(q.enqueueOne(item("new"), false)));
    QVERIFY(QCoro::waitFor(q.flush()));
    // The new file must stand in the link's place. Writing through the link would have changed the
    // file elsewhere.
    QVERIFY(!QFileInfo(path).isSymLink());
    QVERIFY(readAll(path).contains("\"new\""));
}

// A job that may not start waits, saying why, and starts once the reason is gone.
void TestDownloadQueue::waitsAndStartsWhenAllowed() {
    ScriptedFetch f;
    DownloadQueue q(f.fetch(), [](const QString&) { return false; });
    // The check below reads this by reference, so the test changes the answer by assigning to it.
    // An empty string means that the job may start.
    QString why = "metered";
    qint64 askedRemaining = -1;
    q.setWaitCheck([&](const QString&, const QJsonObject&, bool, qint64 remaining) {
        askedRemaining = remaining;
        return why;
    });
    QJsonObject big = item("w");
    // The size comes from the item's files; nothing has arrived yet, so the check is asked about
    // the full 5000 bytes.
    big.insert("files", QJsonArray{QJsonObject{{"filesize", 5000}, {"mimetype", "audio/mpeg"}}});
    bool answered = false, stored = true;
    q.enqueueOne(big, false).then([&](bool ok) {
        stored = ok;
        answered = true;
    });
    QTRY_COMPARE(q.stateOf("w"), DownloadQueue::State::Waiting);
    QTRY_VERIFY(answered); // "not now", at once
    QVERIFY(!stored);
    QCOMPARE(askedRemaining, 5000);
    QCOMPARE(q.data(q.index(0), DownloadQueue::WaitReasonRole).toString(), QString("metered"));
    QCOMPARE(q.data(q.index(0), DownloadQueue::ReasonRole).toString(),
             QString("Esperando una conexión sin límite de datos"));
    why = "disk";
    // A changed answer has no effect until the queue asks again.
    q.recheck();
    QTRY_COMPARE(q.data(q.index(0), DownloadQueue::WaitReasonRole).toString(), QString("disk"));
    // Two refusals with different reasons, and still no fetch was tried.
    QVERIFY(f.state->calls.isEmpty());
    why.clear();
    q.recheck();
    QTRY_COMPARE(q.stateOf("w"), DownloadQueue::State::Done);
    QCOMPARE(f.state->calls.value("w").size(), 1);
}

void TestDownloadQueue::userActions() {
    ScriptedFetch f;
    // Long enough for the pause and the cancel below to be made before "u2" or "u3" could get the
    // single slot.
    f.state->pauseMs = 100;
    DownloadQueue q(f.fetch(), [](const QString&) { return false; });
    q.setConcurrency(1);
    for (const QString id : {"u1", "u2", "u3"})
        q.enqueueOne(item(id), false);
    q.pause("u2");
    QCOMPARE(q.stateOf("u2"), DownloadQueue::State::Paused);
    q.cancel("u3");
    // Cancelling takes the row away, while pausing keeps it: three jobs become two.
    QCOMPARE(q.count(), 2);
    QTRY_COMPARE(q.stateOf("u1"), DownloadQueue::State::Done);
    // Longer than one whole fetch. Had the pause been ignored, "u2" would have taken the slot that
    // "u1" left.
    QTest::qWait(150);
    QCOMPARE(q.stateOf("u2"), DownloadQueue::State::Paused);
    q.resumeAll();
    QTRY_COMPARE(q.stateOf("u2"), DownloadQueue::State::Done);
    QVERIFY(!f.state->calls.contains("u3"));
    // Read when the fetch ends, so it can be set on a running queue. The first try takes Failed,
    // and the retry finds Stored.
    f.state->script["u4"] = {Outcome::Failed, Outcome::Stored};
    q.enqueueOne(item("u4"), false);
    QTRY_COMPARE(q.stateOf("u4"), DownloadQueue::State::Failed);
    q.retry("u4");
    QTRY_COMPARE(q.stateOf("u4"), DownloadQueue::State::Done);
    q.clearFinished();
    QCOMPARE(q.count(), 0);
}

// Without any connection the caller hears false at once; the job waits for the network and is
// fetched once the connection is back.
void TestDownloadQueue::offlineAnswersAtOnceAndStaysQueued() {
    // Keeps the timed recheck out of the test, so that the second fetch can come only from the
    // call to recheck().
    OfflineLimits::current().waitRecheckMs = 60000;
    ScriptedFetch f;
    f.state->script["o"] = {Outcome::Offline, Outcome::Stored};
    DownloadQueue q(f.fetch(), [](const QString&) { return false; });
    bool ended = false, ok = true;
    q.enqueueOne(item("o"), false).then([&](bool r) {
        ok = r;
        ended = true;
    });
    QTRY_VERIFY(ended);
    QVERIFY(!ok);
    QCOMPARE(q.stateOf("o"), DownloadQueue::State::Waiting);
    QCOMPARE(q.data(q.index(0), DownloadQueue::WaitReasonRole).toString(), QString("network"));
    q.recheck(); // what the connectivity change does
    QTRY_COMPARE(q.stateOf("o"), DownloadQueue::State::Done);
    QCOMPARE(f.state->calls.value("o").size(), 2);
}

// Through the offline store against the sample server: the job's file is stored with its record
// naming the MD5 and size of what arrived.
void TestDownloadQueue::realDownloadRecordsChecksum() {
    OfflineManager m;
    OfflineFixture::initialize(m);
    QCOMPARE(m.queue()->rowCount(), 0);
    QVERIFY(QCoro::waitFor(m.queueMediaAsync(tone("q1", "/media/tone-a.mp3"), false)));
    QCOMPARE(m.queue()->stateOf("q1"), DownloadQueue::State::Done);
    // The file is named after the item's id and its format, and goes into "Audio" because the item
    // was not queued as a video.
    const QString path = fx.media() + "/Audio/q1.mp3";
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Computed from the stored file, so the record is compared with the bytes on disk and not with
    // a fixed value.
    const QByteArray md5 = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex();
    const QJsonObject record = m.downloadIndex().find("q1").toJson();
    QCOMPARE(record.value("fileChecksum").toString(), QString::fromLatin1(md5));
    // JSON numbers are doubles; the cast gives back the exact size for anything up to 2^53 bytes.
    QCOMPARE(qint64(record.value("fileSize").toDouble()), QFileInfo(path).size());
    QVERIFY(QCoro::waitFor(m.queue()->flush()));
    QVERIFY(readAll(fx.media() + "/download_queue.json").contains("\"q1\""));
}

// A file whose MD5 is not the catalogue's is fetched once more, then the job fails as damaged and
// nothing of it is kept.
void TestDownloadQueue::damagedFileFetchedOnceMoreThenFails() {
    OfflineManager m;
    OfflineFixture::initialize(m);
    QJsonObject wrong = tone("bad", "/media/tone-b.mp3");
    // Qt's JSON values are copied, not referenced. The changed file has to be put back into the
    // array, and the array into the item, or the item keeps its old content.
    QJsonArray files = wrong.value("files").toArray();
    QJsonObject file = files.first().toObject();
    // Has the form of an MD5, 32 hex digits, but is not that of tone-b, so the downloaded file
    // cannot match it.
    file.insert("checksum", "0123456789abcdef0123456789abcdef");
    files[0] = file;
    wrong.insert("files", files);
    fx.server->clearLog();
    QVERIFY(!QCoro::waitFor(m.queueMediaAsync(wrong, false)));
    QCOMPARE(fx.server->requestCount("/media/tone-b.mp3"), 2);
    QCOMPARE(m.queue()->stateOf("bad"), DownloadQueue::State::Failed);
    QCOMPARE(m.queue()->data(m.queue()->index(m.queue()->rowOf("bad")), DownloadQueue::ReasonRole).toString(),
             QString("Archivo dañado"));
    QVERIFY(!QFile::exists(fx.media() + "/Audio/bad.mp3"));
    QVERIFY(!m.isMediaDownloaded("bad"));
}

// Header names are matched without regard to case, as HTTP has it. An empty result means that the
// request asked for the whole file.
static QString rangeOf(const QVariant& request) {
    const QVariantMap headers = request.toMap().value("headers").toMap();
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        if (it.key().compare("range", Qt::CaseInsensitive) == 0)
            return it.value().toString();
    return {};
}

// A connection dropped halfway is tried again after a pause and asks only for the rest.
void TestDownloadQueue::droppedConnectionResumesWithRange() {
    OfflineLimits::current().retryFirstPauseMs = 20;
    OfflineManager m;
    OfflineFixture::initialize(m);
    // Cuts the connection after 10000 bytes, one time, so the second request can go through.
    fx.server->setDropAfter("/media/tone-a.mp3", 10000, 1);
    fx.server->clearLog();
    QVERIFY(QCoro::waitFor(m.queueMediaAsync(tone("drop", "/media/tone-a.mp3"), false)));
    QVariantList requests;
    for (const QVariant& r : fx.server->requestLog())
        if (r.toMap().value("path").toString() == "/media/tone-a.mp3")
            requests.append(r);
    QCOMPARE(requests.size(), 2);
    QVERIFY(rangeOf(requests.at(0)).isEmpty());
    // Offsets start at 0: bytes 0 to 9999 have arrived, so the next one needed is 10000, and the
    // open end asks for everything after it.
    QCOMPARE(rangeOf(requests.at(1)), QString("bytes=10000-"));
    // Compared with the server's own source file, so a byte lost or doubled where the two parts
    // join would show.
    QCOMPARE(readAll(fx.media() + "/Audio/drop.mp3"),
             readAll(QString(BRELTA_DEVSERVER_DATA) + "/files/media/tone-a.mp3"));
}

// A body damaged on the way fails its MD5: it is fetched again and the right file is stored.
void TestDownloadQueue::corruptedBodyFetchedAgainAndStoredRight() {
    OfflineManager m;
    OfflineFixture::initialize(m);
    const QByteArray good = readAll(QString(BRELTA_DEVSERVER_DATA) + "/files/media/tone-c.mp3");
    QVERIFY(!good.isEmpty());
    QJsonObject entry = tone("damaged", "/media/tone-c.mp3");
    QJsonArray files = entry.value("files").toArray();
    QJsonObject file = files.first().toObject();
    // The right checksum this time: it is the body sent that will be wrong, not the item.
    file.insert("checksum",
                QString::fromLatin1(QCryptographicHash::hash(good, QCryptographicHash::Md5).toHex()));
    file.insert("filesize", good.size());
    files[0] = file;
    entry.insert("files", files);
    // Damages one answer, so the first download fails its checksum and the second one is right.
    fx.server->setCorruptBody("/media/tone-c.mp3", true, 1);
    fx.server->clearLog();
    QVERIFY(QCoro::waitFor(m.queueMediaAsync(entry, false)));
    QCOMPARE(fx.server->requestCount("/media/tone-c.mp3"), 2);
    QCOMPARE(readAll(fx.media() + "/Audio/damaged.mp3"), good);
    QCOMPARE(m.downloadIndex().find("damaged").toJson().value("fileChecksum").toString(),
             file.value("checksum").toString());
}

// The settings page binds to these: each setter stores its preference, a new store reads it back,
// and the bandwidth reaches the limiter every transfer shares.
void TestDownloadQueue::downloadSettingsAreStored() {
    {
        OfflineManager m;
        // The defaults when no preference has been stored yet.
        QCOMPARE(m.downloadConcurrency(), 2);
        QCOMPARE(m.bandwidthLimit(), qint64(0));
        QVERIFY(!m.allowMetered());
        QSignalSpy changed(&m, &OfflineManager::downloadSettingsChanged);
        m.setDownloadConcurrency(4);
        m.setBandwidthLimit(1048576);
        m.setAllowMetered(true);
        m.setAllowMetered(true); // no change, no signal
        // Three setters that changed something; the repeated call added nothing.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(m.queue()->concurrency(), 4);
        QCOMPARE(BandwidthLimiter::shared()->bytesPerSecond(), qint64(1048576));
        PreferencesStore* prefs = PreferencesStore::open();
        QCOMPARE(prefs->getString("download_concurrency"), QString("4"));
        // A plain number, as the settings page stores it.
        QCOMPARE(prefs->value("download_bandwidth"), QJsonValue(1048576));
        QVERIFY(prefs->getBool("download_on_metered"));
    }
    // The limiter is one object for the whole process and still holds the value set above.
    // Clearing it makes the later check prove that the new manager applied the stored preference.
    BandwidthLimiter::shared()->setBytesPerSecond(0);
    OfflineManager again;
    QCOMPARE(again.downloadConcurrency(), 4);
    QCOMPARE(again.bandwidthLimit(), qint64(1048576));
    QVERIFY(again.allowMetered());
    QCOMPARE(BandwidthLimiter::shared()->bytesPerSecond(), qint64(1048576));
    // Puts the shared limiter back to 0, since it outlives this test and would carry the value on.
    again.setBandwidthLimit(0);
    QCOMPARE(BandwidthLimiter::shared()->bytesPerSecond(), qint64(0));
}

// Runs the tests with a QCoreApplication, so timers and network work without a display. The moc
// file has to be included after it because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestDownloadQueue)
#include "tst_offline_downloadqueue.moc"
