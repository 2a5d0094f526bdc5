// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's playback as a desktop client sees it: the real player manager on real Qt
// Multimedia with real files, published by MprisService on a private session bus, read and
// driven by playerctl, with dbus-monitor counting what the bus carries.
#include "app/PlayerMediaControls.h"
#include "platform/MprisService.h"
#include "playback/MediaPlayerManager.h"
#include "playback/VideoPlayerController.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Plays generated songs and videos through one manager, drives it with playerctl, and checks both
// the answers and the signals a monitor process captured. The test slots share one manager,
// controls and bus service, and run in declaration order. The audio steps build on each other: a
// two-song queue is started, then paused, resumed, advanced, stopped and ended, so a step run
// alone lacks its starting state. Signal checks drain the monitor, act, wait for the new state,
// settle, then count what takeSignals returns.
constexpr int kWaitMs = 15000;

// One signal as dbus-monitor prints it: its header line and the lines of its arguments.
struct BusSignal {
    QString member;
    // The whole block after its "signal time=" marker, rest of the header line included, so a
    // search in it can match header or arguments.
    QString body;
};

} // namespace

class TestMprisPlayerctl : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<MediaPlayerManager> m_mgr;
    std::unique_ptr<PlayerMediaControls> m_controls;
    std::unique_ptr<MprisService> m_service;
    std::unique_ptr<QProcess> m_monitor;
    QByteArray m_monitored;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Blocks without running the event loop, which is fine while the files are made because the
    // service does not exist yet. Returns false when ffmpeg cannot start, runs past a minute or
    // exits with an error.
    static bool ffmpeg(const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral("ffmpeg"), QStringList{"-loglevel", "error", "-y"} + args);
        return p.waitForFinished(60000) && p.exitCode() == 0;
    }

    // A tone of this many seconds, as a catalogue item (its file is looked up as downloaded).
    bool makeSong(const QString& id, int seconds, int frequency) {
        // The file is named after the id, and the lookup set in initTestCase rebuilds the same
        // name: id "a" gives a.mp3 in the temporary directory.
        return ffmpeg({"-f", "lavfi", "-i",
                       QStringLiteral("sine=frequency=%1:duration=%2").arg(frequency).arg(seconds), "-c:a",
                       "libmp3lame", "-b:a", "64k", path(id + ".mp3")});
    }
    // Picture and tone get the same duration, and -shortest ends the file with whichever stream
    // stops first, so the video's end comes close to the requested second.
    bool makeVideo(const QString& id, int seconds) {
        return ffmpeg({"-f", "lavfi", "-i",
                       QStringLiteral("testsrc=size=160x90:rate=25:duration=%1").arg(seconds), "-f", "lavfi",
                       "-i", QStringLiteral("sine=frequency=330:duration=%1").arg(seconds), "-c:v", "libx264",
                       "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path(id + ".mp4")});
    }
    // The guid must match the id given to makeVideo, since the local file is found by it. The
    // download address only fills the catalogue entry; playback uses the generated file.
    static QVariantMap video(const QString& id) {
        return QVariantMap{{"guid", id},
                           {"title", "Video " + id},
                           {"type", "video"},
                           {"files", QVariantList{QVariantMap{
                                         {"label", "720p"},
                                         {"progressiveDownloadURL", "http://127.0.0.1:9/" + id + ".mp4"}}}}};
    }

    // Leaves out the artist on purpose of the metadata check: statusAndMetadata expects the
    // playlist's name in its place.
    static QVariantMap song(const QString& id) {
        return QVariantMap{{"guid", id},
                           {"title", "Song " + id},
                           {"files", QVariantList{QVariantMap{
                                         {"format", "mp3"},
                                         {"progressiveDownloadURL", "http://127.0.0.1:9/" + id + ".mp3"}}}}};
    }

    // playerctl's answer for the program's player, the event loop running meanwhile: the player
    // answers from this thread.
    static QString playerctl(const QStringList& args) {
        QProcess p;
        // Naming the player keeps other media players on the same session bus from answering.
        p.start(QStringLiteral("playerctl"), QStringList{"--player=brelta"} + args);
        // Polls the process state instead of calling waitForFinished, which would block this
        // thread's event loop; the service could then not reply and playerctl would wait in vain.
        if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 10000)) {
            p.kill();
            p.waitForFinished();
            return QStringLiteral("<no answer>");
        }
        // Standard error is not read, so a playerctl failure that prints only there comes back as
        // an empty string.
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // Reads one player property straight from the bus, for values checked as typed variants. A
    // timeout or an empty reply gives an invalid QVariant, which equals neither true nor false, so
    // the comparison fails.
    static QVariant property(const QString& name) {
        QDBusMessage msg = QDBusMessage::createMethodCall(MprisService::serviceName, MprisService::objectPath,
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        msg << MprisService::playerInterface << name;
        QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(msg);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 5000))
            return {};
        const QDBusMessage reply = pending.reply();
        // Properties.Get wraps its value in a D-Bus variant, so the QDBusVariant has to be opened
        // to reach the plain bool or number.
        return reply.arguments().isEmpty() ? QVariant()
                                           : reply.arguments().at(0).value<QDBusVariant>().variant();
    }

    // The player's signals dbus-monitor has printed since the last call.
    QList<BusSignal> takeSignals() {
        m_monitored += m_monitor->readAllStandardOutput();
        QList<BusSignal> out;
        const QString text = QString::fromUtf8(m_monitored);
        m_monitored.clear();
        // Each signal starts with this marker, so a piece holds one header and the argument lines
        // up to the next signal.
        for (const QString& block : text.split(QStringLiteral("signal time="), Qt::SkipEmptyParts)) {
            // Drops text that is not a signal of the player's object, such as the bus's own name
            // signals.
            if (!block.contains(QStringLiteral("path=/org/mpris/MediaPlayer2;")))
                continue;
            const qsizetype at = block.indexOf(QStringLiteral("member="));
            if (at < 0)
                continue;
            // Skips the 7 characters of "member=" and keeps the rest of that line: "member=Seeked"
            // followed by an argument line gives "Seeked".
            const QString member = block.mid(at + 7).section(QLatin1Char('\n'), 0, 0).trimmed();
            out.append({member, block});
        }
        return out;
    }

    static int count(const QList<BusSignal>& list, const QString& member) {
        return int(std::count_if(list.cbegin(), list.cend(),
                                 [&](const BusSignal& s) { return s.member == member; }));
    }

    // Waits for a state, then for the bus to carry what it caused (one window and a margin).
    void settle() { QTest::qWait(MprisService::kCoalesceMs * 6); }

private slots:
    // A failed check here keeps Qt Test from running the test slots, so a missing tool is reported
    // once with its reason.
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("playerctl")).isEmpty(),
                 "playerctl is missing (scripts/setup installs it)");
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the test needs a session bus");
        QVERIFY(m_dir.isValid());
        // The lengths differ so that a length left over from the first song cannot pass for the
        // second one's.
        QVERIFY2(makeSong("a", 30, 440) && makeSong("b", 20, 660), "ffmpeg could not make the songs");
        // Kept to a few seconds because fromVideoToVideo waits for both to play to their natural
        // end.
        QVERIFY2(makeVideo("v1", 2) && makeVideo("v2", 3), "ffmpeg could not make the videos");

        m_mgr = std::make_unique<MediaPlayerManager>();
        const QString root = m_dir.path();
        // Makes every item count as downloaded. The path is built from the id and kind without
        // checking that the file exists, so an id must have been generated above.
        m_mgr->setLocalPathLookup([root](QString id, bool isVideo) -> QCoro::Task<QString> {
            co_return root + QLatin1Char('/') + id +
                (isVideo ? QStringLiteral(".mp4") : QStringLiteral(".mp3"));
        });
        m_controls = std::make_unique<PlayerMediaControls>(m_mgr.get());
        m_service = std::make_unique<MprisService>(m_controls.get());
        QVERIFY(m_service->start());

        m_monitor = std::make_unique<QProcess>();
        m_monitor->start(QStringLiteral("dbus-monitor"),
                         {"--session", "type='signal',path='/org/mpris/MediaPlayer2'"});
        QVERIFY(m_monitor->waitForStarted());
        // It says it is there with a signal of its own name.
        QTRY_VERIFY_WITH_TIMEOUT(m_monitor->bytesAvailable() > 0 || !m_monitored.isEmpty(), 5000);
        // Discards that greeting so later reads start with the player's own signals.
        m_monitor->readAllStandardOutput();
    }

    void cleanupTestCase() {
        // Null when initTestCase failed before it reached the monitor.
        if (m_monitor) {
            m_monitor->kill();
            m_monitor->waitForFinished();
        }
        // Reverse of construction: the service was given a raw pointer to the controls, and the
        // controls one to the manager, so the user goes before what it uses.
        m_service.reset();
        m_controls.reset();
        m_mgr.reset();
    }

    // Has to come before statusAndMetadata, because the later slots leave an item loaded.
    void nothingPlaying() {
        QCOMPARE(playerctl({"status"}), QStringLiteral("Stopped"));
        QCOMPARE(property(QStringLiteral("CanGoNext")), QVariant(false));
    }

    void statusAndMetadata() {
        takeSignals();
        QCoro::waitFor(
            m_mgr->playAudioPlaylistAsync(QVariantList{song("a"), song("b")}, 0, QString("Melodías")));
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({"status"}), QStringLiteral("Playing"), kWaitMs);
        // The length may become known after playback starts, so this waits for it before the
        // fields are read together.
        QTRY_VERIFY_WITH_TIMEOUT(playerctl({"metadata", "mpris:length"}).toLongLong() > 0, kWaitMs);
        const QStringList fields =
            playerctl(
                {"metadata", "--format", "{{title}}|{{artist}}|{{album}}|{{mpris:length}}|{{xesam:url}}"})
                .split(QLatin1Char('|'));
        // Guards the at() calls below, which need all five parts.
        QCOMPARE(fields.size(), 5);
        QCOMPARE(fields.at(0), QStringLiteral("Song a"));
        QCOMPARE(fields.at(1), QStringLiteral("Melodías")); // no artist: the name it plays from
        QCOMPARE(fields.at(2), QStringLiteral("Melodías"));
        // MPRIS lengths are in microseconds: 30 s is 30'000'000. The 0.3 s of slack covers the
        // padding MP3 encoding adds.
        QVERIFY2(std::abs(fields.at(3).toLongLong() - 30'000'000LL) < 300'000, qPrintable(fields.at(3)));
        // The client gets the file actually played, not the catalogue's download address.
        QCOMPARE(fields.at(4), QUrl::fromLocalFile(path("a.mp3")).toString());
        QCOMPARE(property(QStringLiteral("CanGoNext")), QVariant(true));

        // The start was told once, with the track's own length.
        settle();
        const QList<BusSignal> said = takeSignals();
        QList<BusSignal> metadata;
        // Status or other property changes may arrive in messages of their own, so those carrying
        // Metadata are picked out and counted.
        for (const BusSignal& s : said)
            if (s.member == QLatin1String("PropertiesChanged") &&
                s.body.contains(QStringLiteral("\"Metadata\"")))
                metadata.append(s);
        QCOMPARE(metadata.size(), 1);
        QVERIFY2(metadata.first().body.contains(QStringLiteral("mpris:length")),
                 qPrintable(metadata.first().body));
    }

    // Times are in seconds. In playerctl's syntax a bare number is an absolute place, while a
    // trailing + or - is a step from the current one: from 10.0, "0.5+" gives 10.5 and "0.3-"
    // gives 9.7.
    void positionAndSeeked_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<double>("expected");
        QTest::newRow("to a place") << 3.0 << "10" << 10.0;
        QTest::newRow("a small step forward") << 10.0 << "0.5+" << 10.5;
        QTest::newRow("a small step back") << 10.0 << "0.3-" << 9.7;
    }

    // Runs once per row. The first row finds the song playing and the later ones find it paused,
    // so the toggle is guarded; an unguarded one would start it again on the second row.
    void positionAndSeeked() {
        QFETCH(double, from);
        QFETCH(QString, argument);
        QFETCH(double, expected);
        // Paused, so the position stands still.
        if (m_mgr->isAudioPlaying())
            m_mgr->togglePlayAudio();
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({"status"}), QStringLiteral("Paused"), kWaitMs);
        takeSignals();
        m_mgr->seekAudio(qint64(from * 1000));
        // The tolerance of 0.15 s is below the smallest step tested, 0.3 s, so the same check
        // after the command cannot pass without a move.
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(playerctl({"position"}).toDouble() - from) < 0.15, kWaitMs);
        // That seek's own Seeked must be on the monitor before the count starts: on a busy
        // machine it can reach the pipe after a fixed wait.
        QList<BusSignal> earlier;
        // takeSignals empties what it reads, so the results are added up across retries; otherwise
        // a Seeked read in one attempt would be gone in the next.
        QTRY_VERIFY_WITH_TIMEOUT((earlier += takeSignals(), count(earlier, QStringLiteral("Seeked")) >= 1),
                                 kWaitMs);
        settle();
        // Throws away whatever else the preparing seek caused, leaving the count below to
        // playerctl's command.
        takeSignals();

        playerctl({"position", argument});
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(playerctl({"position"}).toDouble() - expected) < 0.15, kWaitMs);
        settle();
        const QList<BusSignal> said = takeSignals();
        QCOMPARE(count(said, QStringLiteral("Seeked")), 1);
        // MPRIS announces a jump in position through Seeked, not as a property change, so a paused
        // seek leaves the other properties untouched.
        QCOMPARE(count(said, QStringLiteral("PropertiesChanged")), 0);
    }

    // Undoes the pause positionAndSeeked left, since the next slots expect a playing song.
    void resume() {
        m_mgr->togglePlayAudio();
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({"status"}), QStringLiteral("Playing"), kWaitMs);
    }

    void nextIsOneChange() {
        // Lets the signals of the resume arrive first, so that the drain removes them and they are
        // not counted as part of next.
        settle();
        takeSignals();
        playerctl({"next"});
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({"metadata", "title"}), QStringLiteral("Song b"), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({"status"}), QStringLiteral("Playing"), kWaitMs);
        settle();
        const QList<BusSignal> said = takeSignals();
        // The track, its length, and the end of the queue coming up, all at once.
        QCOMPARE(count(said, QStringLiteral("PropertiesChanged")), 1);
        QCOMPARE(count(said, QStringLiteral("Seeked")), 0); // a new track is no seek
        const QString body = said.first().body;
        QVERIFY2(body.contains(QStringLiteral("Song b")) && body.contains(QStringLiteral("mpris:length")),
                 qPrintable(body));
        const qint64 length = playerctl({"metadata", "mpris:length"}).toLongLong();
        QVERIFY2(std::abs(length - 20'000'000LL) < 300'000, QByteArray::number(length));
        // dbus-monitor prints the value as "int64 20000000" for a length of 20'000'000. Finding
        // the length read afterwards in that one signal shows it was already final, not corrected
        // later.
        QVERIFY2(body.contains(QStringLiteral("int64 %1").arg(length)), qPrintable(body));
    }

    // Song b is the last of two, so next must leave both track and status alone. The wait gives a
    // wrong change time to show up.
    void nextAtTheEnd() {
        QCOMPARE(property(QStringLiteral("CanGoNext")), QVariant(false));
        playerctl({"next"});
        settle();
        QCOMPARE(playerctl({"metadata", "title"}), QStringLiteral("Song b"));
        QCOMPARE(playerctl({"status"}), QStringLiteral("Playing"));
    }

    void stopAndPlay() {
        QTRY_VERIFY_WITH_TIMEOUT(m_mgr->audioPosition() > 500, kWaitMs);
        playerctl({"stop"});
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({"status"}), QStringLiteral("Stopped"), kWaitMs);
        // The queue and its item stay.
        QCOMPARE(playerctl({"metadata", "title"}), QStringLiteral("Song b"));
        QCOMPARE(m_mgr->audioPlaylist().size(), 2);
        playerctl({"play"});
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({"status"}), QStringLiteral("Playing"), kWaitMs);
        QVERIFY2(playerctl({"position"}).toDouble() < 1.5, "play after stop starts the item again");
        QCOMPARE(playerctl({"metadata", "title"}), QStringLiteral("Song b"));
    }

    void volumeWhileMuted() {
        m_mgr->setVolume(0.8);
        m_mgr->setMuted(true);
        // Clients have no separate mute to read, so a muted player reports 0 while the manager
        // keeps its own level.
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({"volume"}).toDouble(), 0.0, kWaitMs);
        playerctl({"volume", "0.5"});
        // Setting an audible volume from outside also lifts the mute; otherwise the client's 0.5
        // would stay silent.
        QTRY_VERIFY_WITH_TIMEOUT(!m_mgr->muted(), kWaitMs);
        QCOMPARE(m_mgr->volume(), 0.5);
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({"volume"}).toDouble(), 0.5, kWaitMs);
    }

    // A seek to the end of the last item is the end of the queue.
    void theQueueEnds() {
        const qint64 length = playerctl({"metadata", "mpris:length"}).toLongLong();
        QVERIFY(length > 0);
        // Converts microseconds to the seconds playerctl takes: 20'000'000 becomes "20.000000".
        // Six decimals keep every microsecond, so rounding cannot place the seek short of the end.
        playerctl({"position", QString::number(double(length) / 1e6, 'f', 6)});
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({"status"}), QStringLiteral("Stopped"), kWaitMs);
        // The desktop sees Stopped both after a stop command and at the queue's end; the manager's
        // own state tells them apart.
        QCOMPARE(m_mgr->audioState(), QStringLiteral("ended"));
        QCOMPARE(playerctl({"metadata", "title"}), QStringLiteral("Song b"));
        playerctl({"play"});
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({"status"}), QStringLiteral("Playing"), kWaitMs);
        QVERIFY(playerctl({"position"}).toDouble() < 1.5);
    }

    // One video ending hands over to the next of its list: the desktop sees the new track once,
    // never a stop or "no track" in between; the last one ending is a stop.
    void fromVideoToVideo() {
        // QPointer turns null if the controller is destroyed, where a plain pointer would dangle.
        QPointer<VideoPlayerController> first = m_mgr->createVideoController(path("v1.mp4"));
        QVERIFY(QCoro::waitFor(first->initializeAsync()));
        const QVariantList list{video("v1"), video("v2")};
        QCoro::waitFor(m_mgr->playVideoAsync(list.at(0).toMap(), first, list));
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({"metadata", "title"}), QStringLiteral("Video v1"), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({"status"}), QStringLiteral("Playing"), kWaitMs);
        settle();
        takeSignals();

        // No command is sent here: v1 has to run out and the manager move on by itself.
        QTRY_COMPARE_WITH_TIMEOUT(m_mgr->currentVideoItem().value("guid").toString(), QStringLiteral("v2"),
                                  kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({"metadata", "title"}), QStringLiteral("Video v2"), kWaitMs);
        settle();
        const QList<BusSignal> handover = takeSignals();
        QList<BusSignal> changes;
        for (const BusSignal& s : handover)
            if (s.member == QLatin1String("PropertiesChanged"))
                changes.append(s);
        // Without a change the loop below would check nothing and pass.
        QVERIFY(!changes.isEmpty());
        for (const BusSignal& s : changes) {
            // The quotes match a whole status value as the monitor prints it, and NoTrack is the
            // end of the MPRIS track id that stands for no track.
            QVERIFY2(!s.body.contains(QStringLiteral("\"Stopped\"")) &&
                         !s.body.contains(QStringLiteral("\"Paused\"")) &&
                         !s.body.contains(QStringLiteral("NoTrack")),
                     qPrintable(s.body));
        }
        int metadata = 0;
        for (const BusSignal& s : changes)
            metadata += s.body.contains(QStringLiteral("\"Metadata\"")) ? 1 : 0;
        // A second Metadata message would mean the new track was announced in parts, for instance
        // first without its length.
        QCOMPARE(metadata, 1);

        // The last of the list ends: nothing plays now.
        QTRY_COMPARE_WITH_TIMEOUT(playerctl({"status"}), QStringLiteral("Stopped"), kWaitMs);
        // As with audio, the ended item's metadata stays readable after the stop.
        QCOMPARE(playerctl({"metadata", "title"}), QStringLiteral("Video v2"));
        QCoro::waitFor(m_mgr->stopVideoAsync(true));
    }
};

QTEST_MAIN(TestMprisPlayerctl)
#include "tst_mprisplayerctl.moc"
