// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MprisService.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using Status = MediaControlTarget::Status;
using Track = MediaControlTarget::Track;

namespace {

// Name of a second connection to the same bus. The service sits on the session bus connection, so
// a call made from this one really crosses the bus instead of being short-circuited inside the
// process.
const QString kClient = QStringLiteral("mpris-test-client");
const QString kProps = QStringLiteral("org.freedesktop.DBus.Properties");
// A track's object path is this prefix followed by its escaped id. Tests that need the path of a
// track other than kTrack append the escaped id by hand.
const QString kTrackBase = QStringLiteral("/org/mpris/MediaPlayer2/Track/");
const QString kNoTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");

// The track loaded unless a test replaces it. Its length is in microseconds, so 180'000'000 is 180
// s, and the seek and position rows are worked out from that number. The id contains hyphens on
// purpose: a D-Bus object path does not allow them, so the service has to escape it.
const Track kTrack{QStringLiteral("c0ffee00-1234-4abc-9def-0123456789ab"),
                   QStringLiteral("Morning Song"),
                   QStringLiteral("Original Songs"),
                   {QStringLiteral("Original Songs")},
                   QUrl(QStringLiteral("https://media.example/a.mp3")),
                   QUrl(QStringLiteral("https://img.example/a.jpg")),
                   180'000'000};
// The escaped form of the id above. A byte that is not an ASCII letter or digit becomes '_' and
// its two upper-case hex digits, so '-' (0x2D) turns into "_2D". It is written out rather than
// computed, so the test does not repeat the service's own escaping.
const QString kTrackPath = kTrackBase + QStringLiteral("c0ffee00_2D1234_2D4abc_2D9def_2D0123456789ab");

} // namespace

// The program's side, scripted: the test sets what it reports and reads back what it was asked.
class ScriptedTarget : public MediaControlTarget {
public:
    // The defaults are the baseline that properties_data() and propertiesChanged_data() build
    // their expectations on, so changing one here means changing rows there. canGoPrevious starts
    // false because tests flip it to true as a marker change.
    struct State {
        Status status = Status::Playing;
        Track track = kTrack;
        qint64 positionUs = 42'000'000;
        double volume = 0.5;
        bool canGoNext = true;
        bool canGoPrevious = false;
        bool canSeek = true;
        bool fullscreen = false;
        bool canSetFullscreen = false;
    };
    // Writing to this tells the service nothing. A property read or a method call picks the new
    // values up when it arrives, but a change is announced on the bus only after the test emits
    // stateChanged().
    State state;
    // A log of the requests, in the order they came, with their argument as text. Comparing the
    // whole list also catches calls that should not have been made.
    QStringList calls;

    Status status() const override { return state.status; }
    Track track() const override { return state.track; }
    qint64 positionUs() const override { return state.positionUs; }
    double volume() const override { return state.volume; }
    bool canGoNext() const override { return state.canGoNext; }
    bool canGoPrevious() const override { return state.canGoPrevious; }
    bool canSeek() const override { return state.canSeek; }
    bool fullscreen() const override { return state.fullscreen; }
    bool canSetFullscreen() const override { return state.canSetFullscreen; }
    // Logs the request without touching state.fullscreen, as the other setters here leave their
    // values alone. A test that wants the page to go full screen sets the state itself. True is
    // logged as "setFullscreen 1".
    void setFullscreen(bool on) override { calls << QStringLiteral("setFullscreen %1").arg(on); }

    void playPause() override { calls << QStringLiteral("playPause"); }
    void play() override { calls << QStringLiteral("play"); }
    void pause() override { calls << QStringLiteral("pause"); }
    void stop() override { calls << QStringLiteral("stop"); }
    void next() override { calls << QStringLiteral("next"); }
    void previous() override { calls << QStringLiteral("previous"); }
    void setPositionUs(qint64 positionUs) override {
        calls << QStringLiteral("setPositionUs %1").arg(positionUs);
    }
    // QString::arg writes a double in its shortest usual form, so 0.3 is logged as "setVolume 0.3"
    // and 1.0 as "setVolume 1". The expected strings in volumeSetThroughProperties_data() depend
    // on that.
    void setVolume(double volume) override { calls << QStringLiteral("setVolume %1").arg(volume); }
    void raise() override { calls << QStringLiteral("raise"); }
};

// Qt Test stores table columns as variants, so the types used with addColumn() and QFETCH() have
// to be known to the meta-type system. The macro has to stand outside any namespace, after the
// type is complete.
Q_DECLARE_METATYPE(ScriptedTarget::State)
Q_DECLARE_METATYPE(MediaControlTarget::Track)

// Receives the service's signals on the client connection and turns them into Qt signals to spy on.
class BusSignals : public QObject {
    Q_OBJECT
public slots:
    // QDBusConnection::connect() finds this slot by its text signature, and the parameter types
    // must also fit what the signal carries: a string, a map of variants and a list of strings.
    // Changing a parameter here means changing the SLOT() text in init() as well.
    void onPropertiesChanged(const QString& iface, const QVariantMap& changed,
                             const QStringList& invalidated) {
        emit propertiesChanged(iface, changed, invalidated);
    }
    void onSeeked(qlonglong positionUs) { emit seeked(positionUs); }
signals:
    // A spy on this signal keeps the arguments by position, and the tests index them that way: 0
    // is the interface, 1 the changed values, 2 the invalidated names.
    void propertiesChanged(const QString& iface, const QVariantMap& changed, const QStringList& invalidated);
    void seeked(qlonglong positionUs);
};

// Qt Test runs init() and cleanup() around every test function, and around every row of a
// data-driven one, so a row starts with a new target in its default state, a newly published
// service and an empty call log. A test named x takes its rows from x_data(). Tests change
// m_target, talk to the service through call() or get(), and watch announcements through
// m_signals.
class TestMprisService : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedTarget> m_target;
    // Holds a plain pointer to the target, so it is declared after it: members are destroyed in
    // reverse order, which takes the service down first even if cleanup() did not run.
    std::unique_ptr<MprisService> m_service;
    std::unique_ptr<BusSignals> m_signals;

    // Looks up the connection opened in initTestCase() by its name and does not open one itself.
    // Before that, or after cleanupTestCase(), the handle it returns is not connected.
    static QDBusConnection client() { return QDBusConnection(kClient); }

    // Calls the service from the client connection, through the bus daemon. Both ends share this
    // thread, so the reply is awaited with the event loop running.
    static QDBusMessage call(const QString& iface, const QString& method, const QVariantList& args = {}) {
        QDBusMessage msg = QDBusMessage::createMethodCall(MprisService::serviceName, MprisService::objectPath,
                                                          iface, method);
        msg.setArguments(args);
        QDBusPendingCall pending = client().asyncCall(msg);
        // A blocking call would stop the event loop that the service needs in order to answer, and
        // would wait for itself. After 5 s without an answer an error message is returned, so a
        // test that expects a ReplyMessage fails instead of hanging.
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 5000))
            return QDBusMessage::createError(QStringLiteral("test.NoReply"),
                                             method + QStringLiteral(" got no reply"));
        return pending.reply();
    }

    // A property as the bus carries it (the value inside the variant, not yet converted).
    static QVariant get(const QString& iface, const QString& name) {
        // An error reply, or one without exactly one argument, gives an invalid QVariant. That
        // differs from any real value a test expects, so the comparison in the test reports the
        // failure.
        const QDBusMessage reply = call(kProps, QStringLiteral("Get"), {iface, name});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
            return {};
        // Properties.Get answers with a single variant argument, which Qt delivers as a
        // QDBusVariant inside a QVariant. Both layers come off here, leaving the value with the
        // type it had on the bus.
        return reply.arguments().at(0).value<QDBusVariant>().variant();
    }

    // Qt does not unpack a map nested inside a variant by itself: it arrives as a QDBusArgument
    // that still has to be read. The values in the resulting map keep their bus types, such as
    // QDBusObjectPath for the track id. Anything that is not a QDBusArgument gives an empty map.
    static QVariantMap metadataFrom(const QVariant& wire) {
        if (!wire.canConvert<QDBusArgument>())
            return {};
        return qdbus_cast<QVariantMap>(wire.value<QDBusArgument>());
    }

    // Builds the metadata the service is expected to send for a track, as a reference kept apart
    // from the service's own code. The path is passed in, not derived from t.id, so the escaping
    // is checked against literal text. An empty id means no track, and then the track id is the
    // sole entry.
    static QVariantMap metadata(const QString& path, const Track& t) {
        QVariantMap m{{QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(path))}};
        if (t.id.isEmpty())
            return m;
        // A length of 0 stands for one not known yet or not known at all. The key is then left
        // out, since a client would take a 0 for a real length.
        if (t.lengthUs > 0)
            m.insert(QStringLiteral("mpris:length"), qlonglong(t.lengthUs));
        // Title and album go in for any loaded track, even when empty, unlike the artists and the
        // two addresses, which are left out when there is nothing to say.
        m.insert(QStringLiteral("xesam:title"), t.title);
        m.insert(QStringLiteral("xesam:album"), t.album);
        if (!t.artists.isEmpty())
            m.insert(QStringLiteral("xesam:artist"), t.artists);
        if (!t.url.isEmpty())
            m.insert(QStringLiteral("xesam:url"), t.url.toString());
        if (!t.artUrl.isEmpty())
            m.insert(QStringLiteral("mpris:artUrl"), t.artUrl.toString());
        return m;
    }

    // Used to compare the keys before the values, so a missing or extra key shows up by itself.
    // The order is by character code, and the key lists in metadata_data() have to be written in
    // that order: "mpris:artUrl", "mpris:length", "mpris:trackid", and so on.
    static QStringList sortedKeys(const QVariantMap& m) {
        QStringList keys = m.keys();
        keys.sort();
        return keys;
    }

private slots:
    void initTestCase() {
        // A failure in initTestCase() makes Qt Test skip all the test functions, so a missing bus
        // gives this one message and not a failure for each test.
        QVERIFY2(QDBusConnection::sessionBus().isConnected(),
                 "the test needs a session bus (run under dbus-run-session)");
        QVERIFY(QDBusConnection::connectToBus(QDBusConnection::SessionBus, kClient).isConnected());
    }

    void cleanupTestCase() { QDBusConnection::disconnectFromBus(kClient); }

    // Sets up in order of dependence: the target, then the service that points to it, then the
    // listeners on the bus. The service is started without an argument, which puts it on the
    // shared session bus connection, apart from the client's.
    void init() {
        m_target = std::make_unique<ScriptedTarget>();
        m_service = std::make_unique<MprisService>(m_target.get());
        QVERIFY(m_service->start());
        QVERIFY(m_service->isPublished());

        m_signals = std::make_unique<BusSignals>();
        // This form of connect() also tells the daemon which signals to forward. It takes the slot
        // as text, and returns false if the slot does not exist or its types do not fit, hence the
        // check.
        QVERIFY(client().connect(MprisService::serviceName, MprisService::objectPath, kProps,
                                 QStringLiteral("PropertiesChanged"), m_signals.get(),
                                 SLOT(onPropertiesChanged(QString, QVariantMap, QStringList))));
        QVERIFY(client().connect(MprisService::serviceName, MprisService::objectPath,
                                 MprisService::playerInterface, QStringLiteral("Seeked"), m_signals.get(),
                                 SLOT(onSeeked(qlonglong))));
        // One round trip, so the daemon has the signal matches before a test makes the service talk.
        QCOMPARE(get(MprisService::rootInterface, QStringLiteral("Identity")),
                 QVariant(QStringLiteral("Brelta")));
    }

    // The service goes before the target it points to. Destroying it also gives up the bus name,
    // without which start() in the next init() could not take the plain name again. Resetting an
    // already empty pointer does nothing, so tests may destroy the target or service themselves.
    void cleanup() {
        m_signals.reset();
        m_service.reset();
        m_target.reset();
    }

    void takesTheNameOnTheBus() {
        // These questions may block, unlike those sent through call(): the bus daemon answers
        // them, not this thread.
        QDBusConnectionInterface* bus = client().interface();
        QVERIFY(bus->isServiceRegistered(MprisService::serviceName));
        // The owner is compared by its unique connection name, which shows not just that somebody
        // holds the name but that it is the connection the service was started on.
        QCOMPARE(bus->serviceOwner(MprisService::serviceName).value(),
                 QDBusConnection::sessionBus().baseService());
    }

    // The number serves as a switch. With 0 the second service uses the first one's connection,
    // where the object path is already occupied. With 2 it gets a connection of its own, and a
    // further one holds the instance name, so neither the plain name nor the fallback is free.
    void secondServiceDoesNotStart_data() {
        QTest::addColumn<int>("connections");
        QTest::newRow("same connection: the object path is in use") << 0;
        QTest::newRow("both names owned elsewhere") << 2;
    }

    void secondServiceDoesNotStart() {
        QFETCH(int, connections);
        const QString name = QStringLiteral("second-player");
        const QString squatter = QStringLiteral("squatter");
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (connections > 0) {
            bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
            QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, squatter);
            // The plain name is already held by m_service. Taking the name built from this process
            // id as well leaves the second service nothing to fall back on.
            QVERIFY(other.registerService(MprisService::instanceName(QCoreApplication::applicationPid())));
        }
        {
            // The inner scope destroys the second service before its connection is closed and
            // before the first one is checked, so anything its destructor releases by mistake
            // would show in the checks below.
            ScriptedTarget other;
            MprisService second(&other);
            // Has to come before the call that warns. Qt Test also fails the test if no matching
            // message appears, so this checks that the failure is reported as well as hiding the
            // output.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^MPRIS: ")));
            QVERIFY(!second.start(bus));
            QVERIFY(!second.isPublished());
        }
        // The connections are closed so that their names do not leak into later tests: the next
        // one needs the instance name, which is the same throughout because the process id is.
        if (connections > 0) {
            QDBusConnection::disconnectFromBus(name);
            QDBusConnection::disconnectFromBus(squatter);
        }

        // The failed one, gone, took nothing from the first.
        QCOMPARE(client().interface()->serviceOwner(MprisService::serviceName).value(),
                 QDBusConnection::sessionBus().baseService());
        QCOMPARE(call(MprisService::playerInterface, QStringLiteral("Next")).type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(m_target->calls, QStringList{QStringLiteral("next")});
    }

    // Another running program (its own connection) holds the plain name: this one is told apart
    // by its process id, and answers there.
    void aSecondProgramTakesAnInstanceName() {
        const QString name = QStringLiteral("second-program");
        {
            // A separate connection has its own object tree and its own unique name, so within
            // this one process it looks to the bus like another program.
            QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
            ScriptedTarget other;
            other.state.track.title = QStringLiteral("Second");
            MprisService second(&other);
            QVERIFY(second.start(bus));
            const QString instance = MprisService::instanceName(QCoreApplication::applicationPid());
            // Both services live in this process, so the id is this process's own: with id 4321
            // the name would be "org.mpris.MediaPlayer2.brelta.instance4321".
            QCOMPARE(instance, QStringLiteral("org.mpris.MediaPlayer2.brelta.instance%1")
                                   .arg(QCoreApplication::applicationPid()));
            QCOMPARE(second.publishedName(), instance);
            QCOMPARE(client().interface()->serviceOwner(instance).value(), bus.baseService());
            // Built by hand because call() addresses the plain name, which leads to the first
            // service.
            QDBusMessage msg = QDBusMessage::createMethodCall(
                instance, MprisService::objectPath, MprisService::playerInterface, QStringLiteral("Next"));
            QDBusPendingCall pending = client().asyncCall(msg);
            QVERIFY(QTest::qWaitFor([&] { return pending.isFinished(); }, 5000));
            QCOMPARE(pending.reply().type(), QDBusMessage::ReplyMessage);
            // The two logs together show the routing: the request to the instance name reached the
            // second target, and nothing reached the first.
            QCOMPARE(other.calls, QStringList{QStringLiteral("next")});
            QVERIFY(m_target->calls.isEmpty());
        }
        QDBusConnection::disconnectFromBus(name);
        QCOMPARE(m_service->publishedName(), MprisService::serviceName);
        // Asked repeatedly, because the closing connection and the client's question reach the
        // daemon by different ways and the first answer may still find the name there.
        QTRY_VERIFY(!client()
                         .interface()
                         ->isServiceRegistered(MprisService::instanceName(QCoreApplication::applicationPid()))
                         .value());
    }

    void withoutABusItDoesNotStart() {
        ScriptedTarget other;
        MprisService service(&other);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no D-Bus session bus")));
        // A QDBusConnection made from a name that was not opened is a valid object that is not
        // connected. It stands in for a desktop without a session bus: start() has to return false
        // with a warning, not fail harder.
        QVERIFY(!service.start(QDBusConnection(QStringLiteral("never-connected"))));
        QVERIFY(!service.isPublished());
    }

    void releasesTheNameWhenDestroyed() {
        m_service.reset();
        // Asked once, without waiting: the name has to be free by the time the destructor returns.
        // The second half shows that a new service can then take the same name and path again.
        QVERIFY(!client().interface()->isServiceRegistered(MprisService::serviceName).value());

        m_service = std::make_unique<MprisService>(m_target.get());
        QVERIFY(m_service->start());
        QVERIFY(client().interface()->isServiceRegistered(MprisService::serviceName).value());
    }

    void unpublishesWhenTheTargetGoes() {
        // The opposite of the order in cleanup(): the service outlives its target here. It has to
        // withdraw from the bus while the target is being destroyed, since its pointer leads
        // nowhere afterwards. The call below then finds no owner for the name and gets an error.
        m_target.reset();
        QVERIFY(!m_service->isPublished());
        QVERIFY(!client().interface()->isServiceRegistered(MprisService::serviceName).value());
        QCOMPARE(call(MprisService::playerInterface, QStringLiteral("Play")).type(),
                 QDBusMessage::ErrorMessage);
    }

    // The expected text is what ScriptedTarget logs, which starts with a lower-case letter, while
    // the D-Bus method names start with a capital.
    void methodsReachTheTarget_data() {
        QTest::addColumn<QString>("iface");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("expected");
        const QString player = MprisService::playerInterface;
        QTest::newRow("PlayPause") << player << "PlayPause" << QStringList{"playPause"};
        QTest::newRow("Play") << player << "Play" << QStringList{"play"};
        QTest::newRow("Pause") << player << "Pause" << QStringList{"pause"};
        QTest::newRow("Stop") << player << "Stop" << QStringList{"stop"};
        QTest::newRow("Next") << player << "Next" << QStringList{"next"};
        QTest::newRow("Previous") << player << "Previous" << QStringList{"previous"};
        QTest::newRow("Raise") << MprisService::rootInterface << "Raise" << QStringList{"raise"};
        // Quit gets a normal reply rather than an error, yet the target hears nothing. This agrees
        // with CanQuit being false in properties_data().
        QTest::newRow("Quit is accepted and ignored")
            << MprisService::rootInterface << "Quit" << QStringList{};
    }

    void methodsReachTheTarget() {
        QFETCH(QString, iface);
        QFETCH(QString, method);
        QFETCH(QStringList, expected);
        const QDBusMessage reply = call(iface, method);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        // Compared right after the reply, without waiting: the service calls the target before it
        // answers. The list has to match in full, so a second, unwanted call would fail too.
        QCOMPARE(m_target->calls, expected);
    }

    // Seek is relative and clamps its result to the track. From 10 s, -60 s would give -50 s and
    // becomes 0; from 170 s, 10'000'001 us would end one microsecond past 180 s and becomes
    // 180'000'000. The LL suffixes matter, because Qt Test insists that a value has exactly its
    // column's type.
    void seek_data() {
        QTest::addColumn<qlonglong>("position");
        QTest::addColumn<bool>("canSeek");
        QTest::addColumn<qlonglong>("offset");
        QTest::addColumn<QStringList>("expected");
        // The track is 180 s long.
        QTest::newRow("forward") << 10'000'000LL << true << 5'000'000LL
                                 << QStringList{"setPositionUs 15000000"};
        QTest::newRow("back") << 10'000'000LL << true << -4'000'000LL << QStringList{"setPositionUs 6000000"};
        QTest::newRow("back past the start stops at 0")
            << 10'000'000LL << true << -60'000'000LL << QStringList{"setPositionUs 0"};
        QTest::newRow("to the very end")
            << 170'000'000LL << true << 10'000'000LL << QStringList{"setPositionUs 180000000"};
        QTest::newRow("past the end stops at the end, where the player ends the track")
            << 170'000'000LL << true << 10'000'001LL << QStringList{"setPositionUs 180000000"};
        // Adding this offset to 170'000'000 would exceed the range of qlonglong, so the service
        // cannot simply add first and clamp afterwards.
        QTest::newRow("huge offset does not wrap around")
            << 170'000'000LL << true << std::numeric_limits<qlonglong>::max()
            << QStringList{"setPositionUs 180000000"};
        // A request that cannot be carried out still gets a normal reply, which seek() checks for
        // all rows. The refusal shows only in the empty log.
        QTest::newRow("not seekable") << 10'000'000LL << false << 5'000'000LL << QStringList{};
    }

    void seek() {
        QFETCH(qlonglong, position);
        QFETCH(bool, canSeek);
        QFETCH(qlonglong, offset);
        QFETCH(QStringList, expected);
        m_target->state.positionUs = position;
        m_target->state.canSeek = canSeek;
        QCOMPARE(call(MprisService::playerInterface, QStringLiteral("Seek"), {offset}).type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(m_target->calls, expected);
    }

    // Unlike Seek, SetPosition does not clamp: a position outside the track is ignored. 0 and
    // 180'000'000 are both accepted, while -1 and 180'000'001 do nothing. The track id must be the
    // current one, so a request that was meant for a previous track cannot move the new one.
    void setPosition_data() {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("trackId");
        QTest::addColumn<qlonglong>("position");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("current track")
            << true << kTrackPath << 60'000'000LL << QStringList{"setPositionUs 60000000"};
        QTest::newRow("start") << true << kTrackPath << 0LL << QStringList{"setPositionUs 0"};
        QTest::newRow("end") << true << kTrackPath << 180'000'000LL << QStringList{"setPositionUs 180000000"};
        QTest::newRow("another track") << true << kTrackBase + "other" << 60'000'000LL << QStringList{};
        QTest::newRow("the no-track id") << true << kNoTrack << 60'000'000LL << QStringList{};
        QTest::newRow("negative") << true << kTrackPath << -1LL << QStringList{};
        QTest::newRow("past the end") << true << kTrackPath << 180'000'001LL << QStringList{};
        // Here the id does match what the metadata reports and the position is 0, but with nothing
        // loaded there is still nothing to move.
        QTest::newRow("nothing loaded") << false << kNoTrack << 0LL << QStringList{};
    }

    void setPosition() {
        QFETCH(bool, loaded);
        QFETCH(QString, trackId);
        QFETCH(qlonglong, position);
        QFETCH(QStringList, expected);
        if (!loaded)
            m_target->state.track = {};
        // The id has to be wrapped as a QDBusObjectPath to travel as type "o". A plain string
        // would travel as "s" and would not fit the method's signature.
        const QDBusMessage reply = call(MprisService::playerInterface, QStringLiteral("SetPosition"),
                                        {QVariant::fromValue(QDBusObjectPath(trackId)), position});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(m_target->calls, expected);
    }

    void openUriIsRefused() {
        const QDBusMessage reply = call(MprisService::playerInterface, QStringLiteral("OpenUri"),
                                        {QStringLiteral("file:///tmp/a.mp3")});
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        // The error name is checked too, since the type alone would also match the "test.NoReply"
        // error that call() makes up after a timeout.
        QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NotSupported"));
        QVERIFY(m_target->calls.isEmpty());
    }

    // The literals choose the type as well as the value: 42'000'000LL is expected as a 64-bit
    // integer and 1.0 as a double, and writing 42'000'000 or 1 would make the row fail. The empty
    // lists still have to arrive as lists of strings.
    void properties_data() {
        QTest::addColumn<QString>("iface");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QVariant>("expected"); // its type is the one the bus must carry
        const QString root = MprisService::rootInterface;
        const QString player = MprisService::playerInterface;
        QTest::newRow("CanQuit") << root << "CanQuit" << true << QVariant(false);
        QTest::newRow("CanRaise") << root << "CanRaise" << true << QVariant(true);
        QTest::newRow("HasTrackList") << root << "HasTrackList" << true << QVariant(false);
        QTest::newRow("Identity") << root << "Identity" << true << QVariant(QStringLiteral("Brelta"));
        QTest::newRow("DesktopEntry")
            << root << "DesktopEntry" << true << QVariant(QStringLiteral("app.brelta.Brelta"));
        QTest::newRow("SupportedUriSchemes")
            << root << "SupportedUriSchemes" << true << QVariant(QStringList{});
        QTest::newRow("SupportedMimeTypes")
            << root << "SupportedMimeTypes" << true << QVariant(QStringList{});
        QTest::newRow("Fullscreen") << root << "Fullscreen" << true << QVariant(false);
        QTest::newRow("CanSetFullscreen") << root << "CanSetFullscreen" << true << QVariant(false);
        QTest::newRow("LoopStatus") << player << "LoopStatus" << true << QVariant(QStringLiteral("None"));
        QTest::newRow("Rate") << player << "Rate" << true << QVariant(1.0);
        QTest::newRow("MinimumRate") << player << "MinimumRate" << true << QVariant(1.0);
        QTest::newRow("MaximumRate") << player << "MaximumRate" << true << QVariant(1.0);
        QTest::newRow("Shuffle") << player << "Shuffle" << true << QVariant(false);
        QTest::newRow("Volume") << player << "Volume" << true << QVariant(0.5);
        QTest::newRow("Position") << player << "Position" << true << QVariant(42'000'000LL);
        QTest::newRow("CanGoNext") << player << "CanGoNext" << true << QVariant(true);
        QTest::newRow("CanGoPrevious") << player << "CanGoPrevious" << true << QVariant(false);
        QTest::newRow("CanSeek") << player << "CanSeek" << true << QVariant(true);
        QTest::newRow("CanControl") << player << "CanControl" << true << QVariant(true);
        QTest::newRow("CanPlay with a track") << player << "CanPlay" << true << QVariant(true);
        QTest::newRow("CanPause with a track") << player << "CanPause" << true << QVariant(true);
        // CanPlay and CanPause depend on whether a track is loaded, so they appear twice, with and
        // without one.
        QTest::newRow("CanPlay without a track") << player << "CanPlay" << false << QVariant(false);
        QTest::newRow("CanPause without a track") << player << "CanPause" << false << QVariant(false);
    }

    void properties() {
        QFETCH(QString, iface);
        QFETCH(QString, name);
        QFETCH(bool, loaded);
        QFETCH(QVariant, expected);
        if (!loaded)
            m_target->state.track = {};
        const QVariant value = get(iface, name);
        // Checked apart from the value because QVariant compares numbers of different types by
        // value: an int 1 equals a double 1.0, and a wrong type on the bus would slip through the
        // next line.
        QCOMPARE(value.metaType(), expected.metaType());
        QCOMPARE(value, expected);
    }

    // No stateChanged() is emitted between the two reads, so a service that kept a copy of the
    // position would fail here. Clients depend on reading it, since movement of the position is
    // not announced (see propertiesChanged_data()).
    void positionIsReadWhenAsked() {
        m_target->state.positionUs = 7;
        QCOMPARE(get(MprisService::playerInterface, QStringLiteral("Position")), QVariant(7LL));
        m_target->state.positionUs = 99'000'000;
        QCOMPARE(get(MprisService::playerInterface, QStringLiteral("Position")), QVariant(99'000'000LL));
    }

    void playbackStatus_data() {
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("expected");
        QTest::newRow("playing") << Status::Playing << "Playing";
        QTest::newRow("paused") << Status::Paused << "Paused";
        QTest::newRow("stopped") << Status::Stopped << "Stopped";
    }

    void playbackStatus() {
        QFETCH(Status, status);
        QFETCH(QString, expected);
        m_target->state.status = status;
        QCOMPARE(get(MprisService::playerInterface, QStringLiteral("PlaybackStatus")), QVariant(expected));
    }

    void metadata_data() {
        QTest::addColumn<Track>("track");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("keys");
        const QStringList all{"mpris:artUrl", "mpris:length", "mpris:trackid", "xesam:album",
                              "xesam:artist", "xesam:title",  "xesam:url"};
        QTest::newRow("guid") << kTrack << kTrackPath << all;
        Track text = kTrack;
        text.id = QStringLiteral("pub-sjjm_1 ä/x");
        // Traced through: '-' gives _2D, '_' gives _5F, the space _20, 'ä' its two UTF-8 bytes
        // _C3_A4, and '/' gives _2F. The underscore is escaped although a path allows it;
        // otherwise the ids "a-b" and "a_2Db" would end up with the same path.
        QTest::newRow("free text, '_' and non-ASCII")
            << text << kTrackBase + "pub_2Dsjjm_5F1_20_C3_A4_2Fx" << all;
        Track noArt = kTrack;
        noArt.artUrl = QUrl();
        QTest::newRow("no art") << noArt << kTrackPath
                                << QStringList{"mpris:length", "mpris:trackid", "xesam:album",
                                               "xesam:artist", "xesam:title",   "xesam:url"};
        // An unknown length leaves out "mpris:length" when the metadata is read. Whether the
        // announcement waits for a length is a separate matter, tested further down.
        Track live = kTrack;
        live.lengthUs = 0;
        QTest::newRow("unknown length")
            << live << kTrackPath << QStringList{"mpris:artUrl", "mpris:trackid", "xesam:album",
                                                 "xesam:artist", "xesam:title",   "xesam:url"};
        Track bare = kTrack;
        bare.artists = {};
        bare.url = QUrl();
        QTest::newRow("no artist, no address")
            << bare << kTrackPath
            << QStringList{"mpris:artUrl", "mpris:length", "mpris:trackid", "xesam:album", "xesam:title"};
        // A default Track has an empty id, which is how the service recognises that nothing is
        // loaded. The special path takes the place of a real one, because the track id has to be
        // there in any case.
        QTest::newRow("no track") << Track{} << kNoTrack << QStringList{"mpris:trackid"};
    }

    void metadata() {
        QFETCH(Track, track);
        QFETCH(QString, path);
        QFETCH(QStringList, keys);
        m_target->state.track = track;
        const QVariant wire = get(MprisService::playerInterface, QStringLiteral("Metadata"));
        QVERIFY(wire.canConvert<QDBusArgument>());
        // The signature is read before the map is unpacked: afterwards it is an ordinary
        // QVariantMap, and the type it had on the bus can no longer be seen.
        QCOMPARE(wire.value<QDBusArgument>().currentSignature(), QStringLiteral("a{sv}"));

        const QVariantMap m = metadataFrom(wire);
        QCOMPARE(sortedKeys(m), keys);
        const QVariant trackId = m.value(QStringLiteral("mpris:trackid"));
        QCOMPARE(trackId.metaType(), QMetaType::fromType<QDBusObjectPath>()); // sent as "o"
        QCOMPARE(trackId.value<QDBusObjectPath>().path(), path);
        if (m.contains(QStringLiteral("xesam:artist"))) {
            QCOMPARE(m.value(QStringLiteral("xesam:artist")).metaType(),
                     QMetaType::fromType<QStringList>()); // "as", a list even of one
        }
        if (m.contains(QStringLiteral("mpris:length"))) {
            QCOMPARE(m.value(QStringLiteral("mpris:length")).metaType(),
                     QMetaType::fromType<qlonglong>()); // "x"
        }
        // Compares the values after the keys and types above. Those checks come first because this
        // one would accept a number of another type, and says less about what differs.
        QCOMPARE(m, metadata(path, track));
    }

    // The volume is clamped to 0 to 1 before the target sees it, so 1.7 arrives as 1 and -0.5 as
    // 0. Out of range is not an error: the reply is normal for all rows.
    void volumeSetThroughProperties_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in range") << 0.3 << "setVolume 0.3";
        QTest::newRow("zero") << 0.0 << "setVolume 0";
        QTest::newRow("above full") << 1.7 << "setVolume 1";
        QTest::newRow("negative") << -0.5 << "setVolume 0";
    }

    void volumeSetThroughProperties() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        // Properties.Set takes the interface, the property name and a variant. The value needs the
        // QDBusVariant wrapper to be sent as type "v"; a bare double would go out as "d".
        const QDBusMessage reply = call(kProps, QStringLiteral("Set"),
                                        {MprisService::playerInterface, QStringLiteral("Volume"),
                                         QVariant::fromValue(QDBusVariant(value))});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(m_target->calls, QStringList{expected});
    }

    void readOnlyPropertyCannotBeSet() {
        const QDBusMessage reply = call(
            kProps, QStringLiteral("Set"),
            {MprisService::playerInterface, QStringLiteral("Rate"), QVariant::fromValue(QDBusVariant(2.0))});
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QVERIFY(m_target->calls.isEmpty());
    }

    // Each row gives the state to switch to and the properties expected to be announced for it.
    // The service starts from the same defaults as base, so what a row alters is exactly the
    // difference it should find.
    void propertiesChanged_data() {
        QTest::addColumn<ScriptedTarget::State>("state");
        QTest::addColumn<QVariantMap>("expected");
        const ScriptedTarget::State base;
        QTest::newRow("nothing changed") << base << QVariantMap{};
        auto moved = base;
        moved.positionUs = 100'000'000;
        // The position is left out on purpose: it moves all the time during playback, and
        // announcing it would flood the bus.
        QTest::newRow("only the position moved") << moved << QVariantMap{};
        auto paused = base;
        paused.status = Status::Paused;
        QTest::newRow("paused") << paused << QVariantMap{{"PlaybackStatus", QStringLiteral("Paused")}};
        auto quieter = base;
        quieter.volume = 0.25;
        QTest::newRow("volume") << quieter << QVariantMap{{"Volume", 0.25}};
        auto last = base;
        last.canGoNext = false;
        last.canSeek = false;
        QTest::newRow("flags") << last << QVariantMap{{"CanGoNext", false}, {"CanSeek", false}};
        auto renamed = base;
        renamed.track.title = QStringLiteral("Evening Song");
        // Metadata is one property, so a new title sends the whole map again and not just the
        // entry that changed.
        QTest::newRow("same track, new title")
            << renamed << QVariantMap{{"Metadata", metadata(kTrackPath, renamed.track)}};
        auto other = base;
        other.track.id = QStringLiteral("other");
        QTest::newRow("another track with the same details")
            << other << QVariantMap{{"Metadata", metadata(kTrackBase + "other", other.track)}};
        // Unloading changes four properties at once. CanPlay and CanPause are not part of State:
        // the service derives them from whether a track is loaded.
        auto unloaded = base;
        unloaded.status = Status::Stopped;
        unloaded.track = {};
        QTest::newRow("unloaded") << unloaded
                                  << QVariantMap{{"PlaybackStatus", QStringLiteral("Stopped")},
                                                 {"Metadata", metadata(kNoTrack, {})},
                                                 {"CanPlay", false},
                                                 {"CanPause", false}};
    }

    void propertiesChanged() {
        QFETCH(ScriptedTarget::State, state);
        QFETCH(QVariantMap, expected);
        // The spy has to exist before the change, because it records only what is emitted after it
        // was made.
        QSignalSpy spy(m_signals.get(), &BusSignals::propertiesChanged);

        // A marker change along with it: one event, one announcement, so once the marker is in,
        // whatever the change sent is in the same signal.
        m_target->state = state;
        // Base has this flag false, so setting it is a real change in every row. Without it, the
        // rows that expect no announcement would have nothing to wait for.
        m_target->state.canGoPrevious = true;
        emit m_target->stateChanged();
        QTRY_COMPARE(spy.size(), 1);
        expected.insert(QStringLiteral("CanGoPrevious"), true);

        for (const QList<QVariant>& s : spy) {
            QCOMPARE(s.at(0).toString(), MprisService::playerInterface);
            // Values are sent along with the signal, so the list of names that clients would have
            // to read again stays empty.
            QCOMPARE(s.at(2).toStringList(), QStringList{});
        }
        QVariantMap changed = spy.first().at(1).toMap();
        QCOMPARE(sortedKeys(changed), sortedKeys(expected));
        if (changed.contains(QStringLiteral("Metadata"))) {
            const QVariant wire = changed.value(QStringLiteral("Metadata"));
            QVERIFY(wire.canConvert<QDBusArgument>());
            QCOMPARE(wire.value<QDBusArgument>().currentSignature(), QStringLiteral("a{sv}"));
            // The nested map is replaced by its unpacked form, since a raw QDBusArgument would not
            // compare equal to the QVariantMap in expected.
            changed.insert(QStringLiteral("Metadata"), metadataFrom(wire));
        }
        QCOMPARE(changed, expected);
    }

    void changesAreAnnouncedOnce() {
        QSignalSpy spy(m_signals.get(), &BusSignals::propertiesChanged);
        // One event's changes, however many notifications carry them, go out together.
        m_target->state.volume = 0.8;
        emit m_target->stateChanged();
        emit m_target->stateChanged(); // nothing new since the first
        m_target->state.status = Status::Paused;
        emit m_target->stateChanged();
        // No event loop runs between the three notifications above, so the service cannot send
        // anything until this line starts waiting. The single signal then carries the volume and
        // the status together.
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(1).toMap(),
                 (QVariantMap{{QStringLiteral("Volume"), 0.8},
                              {QStringLiteral("PlaybackStatus"), QStringLiteral("Paused")}}));
        // What was sent is not sent again: only the marker's change follows.
        emit m_target->stateChanged();
        m_target->state.canGoPrevious = true;
        emit m_target->stateChanged();
        QTRY_COMPARE(spy.size(), 2);
        // The exact map is the point: if the service had not remembered what it sent, Volume and
        // PlaybackStatus would turn up here again.
        QCOMPARE(spy.at(1).at(1).toMap(), (QVariantMap{{QStringLiteral("CanGoPrevious"), true}}));
    }

    // A track change passes through states the desktop must not see (the old length, no track):
    // it is announced once, when the new track has its own length.
    void aNewTrackIsAnnouncedOnceWithItsLength() {
        QSignalSpy spy(m_signals.get(), &BusSignals::propertiesChanged);
        // Plays out what happens when one track gives way to the next: stopped with no track, then
        // playing a track of length 0, then the same track with its length.
        m_target->state.status = Status::Stopped;
        m_target->state.track = {};
        emit m_target->stateChanged();
        Track next = kTrack;
        next.id = QStringLiteral("next");
        next.lengthUs = 0; // the player has not said yet
        m_target->state.status = Status::Playing;
        m_target->state.track = next;
        emit m_target->stateChanged();
        // The wait has to be longer than the window that gathers changes but shorter than
        // kLengthWaitMs. Past that limit the service would announce the track without a length,
        // and the check for 0 signals would fail.
        QTest::qWait(4 * MprisService::kCoalesceMs); // longer than the window: the length is late
        QCOMPARE(spy.size(), 0);
        next.lengthUs = 95'000'000;
        m_target->state.track = next;
        emit m_target->stateChanged();
        QTRY_COMPARE(spy.size(), 1);
        const QVariantMap changed = spy.first().at(1).toMap();
        // Metadata stands alone because the service compares with what it last announced. The
        // status went from Playing to Stopped and back, and CanPlay and CanPause did the same, so
        // in the end they did not change.
        QCOMPARE(sortedKeys(changed), QStringList{QStringLiteral("Metadata")});
        QCOMPARE(metadataFrom(changed.value(QStringLiteral("Metadata"))),
                 metadata(kTrackBase + QStringLiteral("next"), next));
    }

    // A stream that never tells its length is still announced, once the wait is over.
    void aTrackWithoutLengthIsAnnouncedAfterTheWait() {
        QSignalSpy spy(m_signals.get(), &BusSignals::propertiesChanged);
        Track live = kTrack;
        live.id = QStringLiteral("live");
        live.lengthUs = 0;
        m_target->state.track = live;
        QElapsedTimer waited;
        waited.start();
        emit m_target->stateChanged();
        // The limit is three times the expected wait, which leaves room for a slow machine. The
        // next line checks the other side, that the signal did not come too early, and grants 50
        // ms for a timer that fires slightly ahead.
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 3 * MprisService::kLengthWaitMs);
        QVERIFY(waited.elapsed() >= MprisService::kLengthWaitMs - 50);
        // The track is announced as it stands, and metadata() leaves out "mpris:length" for a
        // length of 0.
        QCOMPARE(metadataFrom(spy.first().at(1).toMap().value(QStringLiteral("Metadata"))),
                 metadata(kTrackBase + QStringLiteral("live"), live));
    }

    void fullscreen_data() {
        QTest::addColumn<bool>("canSet");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a video page is open") << true << QStringList{"setFullscreen 1"};
        QTest::newRow("no video page") << false << QStringList{};
    }

    // Follows a full-screen request both ways: the desktop's Set reaches the target only if
    // canSetFullscreen is true, and the target's own change is announced to the desktop.
    void fullscreen() {
        QFETCH(bool, canSet);
        QFETCH(QStringList, expected);
        QSignalSpy spy(m_signals.get(), &BusSignals::propertiesChanged);
        m_target->state.canSetFullscreen = canSet;
        emit m_target->stateChanged();
        // Without a video page the flag keeps its default of false, so there is no change and no
        // signal to wait for. Waiting here in the other case also keeps this signal apart from the
        // Fullscreen one below, which would otherwise be gathered into it.
        if (canSet) {
            QTRY_COMPARE(spy.size(), 1);
            QCOMPARE(spy.first().at(0).toString(), MprisService::rootInterface);
            QCOMPARE(spy.first().at(1).toMap(), (QVariantMap{{QStringLiteral("CanSetFullscreen"), true}}));
        }
        QCOMPARE(get(MprisService::rootInterface, QStringLiteral("CanSetFullscreen")), QVariant(canSet));
        const QDBusMessage reply = call(kProps, QStringLiteral("Set"),
                                        {MprisService::rootInterface, QStringLiteral("Fullscreen"),
                                         QVariant::fromValue(QDBusVariant(true))});
        // The reply is normal even where the request is ignored, so the caller cannot tell from it
        // whether the page went full screen. The log and the Fullscreen property show that.
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(m_target->calls, expected);

        // The page going full screen is told to the desktop.
        m_target->state.fullscreen = canSet;
        emit m_target->stateChanged();
        QCOMPARE(get(MprisService::rootInterface, QStringLiteral("Fullscreen")), QVariant(canSet));
        if (canSet) {
            QTRY_COMPARE(spy.size(), 2);
            QCOMPARE(spy.last().at(1).toMap(), (QVariantMap{{QStringLiteral("Fullscreen"), true}}));
        }
    }

    // Seeked is a signal of its own beside PropertiesChanged. It is how clients learn of a jump,
    // since changes of the position are not announced as a property.
    void seekedIsRelayed() {
        QSignalSpy spy(m_signals.get(), &BusSignals::seeked);
        emit m_target->seeked(123'456'789);
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(0), QVariant(123'456'789LL));
    }
};

// Provides a QCoreApplication, which the event loop and the D-Bus connections need, but no GUI, so
// the test runs without a display.
QTEST_GUILESS_MAIN(TestMprisService)
#include "tst_mprisservice.moc"
