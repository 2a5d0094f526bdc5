// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LauncherEntry.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QSignalSpy>
#include <QTest>

namespace {
// Names a second bus connection beside sessionBus(), which the entries send on. Signals thus pass
// through the bus daemon, as they would to a dock in another process.
const QString kListener = QStringLiteral("launcher-test-listener");
const QString kUri = QStringLiteral("application://app.brelta.Brelta.desktop");
} // namespace

// A dock on the private bus: every Update it hears, as sent.
class DockListener : public QObject {
    Q_OBJECT
public:
    // Grows with each signal and is never emptied. Each test makes its own listener, so its counts
    // start at 0.
    QList<QDBusMessage> heard;

    bool listen() {
        // The empty service and path match any sender and any object. Taking the whole
        // QDBusMessage lets the tests look at signature, path and sender too.
        return QDBusConnection(kListener).connect(
            QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
            QStringLiteral("Update"), this, SLOT(onUpdate(QDBusMessage)));
    }
    // Argument 0 is the application's address and argument 1 the property map, which arrives still
    // marshalled and has to be cast. The index must be below heard.size().
    QVariantMap props(qsizetype i) const {
        return qdbus_cast<QVariantMap>(heard.at(i).arguments().at(1).value<QDBusArgument>());
    }
    // Needs at least one signal heard, so wait for one before calling it.
    QVariantMap last() const { return props(heard.size() - 1); }

signals:
    void updated();

public slots:
    void onUpdate(const QDBusMessage& message) {
        heard << message;
        emit updated();
    }
};

// Each test that expects signals calls listen() before the first setState(), because the bus does
// not keep signals for those who subscribe later.
class TestLauncherEntry : public QObject {
    Q_OBJECT

    // Waits until the listener has heard `n` signals in all.
    static bool waitHeard(DockListener& dock, qsizetype n) {
        // Keeps the event loop running while it waits, so timers and bus messages are handled
        // meanwhile. Gives false after 5 seconds.
        return QTest::qWaitFor([&] { return dock.heard.size() >= n; }, 5000);
    }
    // A round trip through the bus: every signal sent before it has reached the listener.
    static void drain() {
        QDBusMessage ping = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
        // The order matters. The reply on the sending connection shows that the bus has taken in
        // all earlier signals; the reply on the listening one comes after those signals;
        // processEvents() then hands them to the slot.
        QDBusConnection::sessionBus().call(ping);
        QDBusConnection(kListener).call(ping);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the test runs on a private session bus");
        // Registers the connection under its name, by which listen() and drain() look it up. It
        // has to exist before the first test.
        QVERIFY(QDBusConnection::connectToBus(QDBusConnection::SessionBus, kListener).isConnected());
    }
    void cleanupTestCase() { QDBusConnection::disconnectFromBus(kListener); }

    void appUriFromDesktopFileName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("uri");
        QTest::newRow("id") << "app.brelta.Brelta" << kUri;
        // A name that already ends in .desktop must not get the suffix twice.
        QTest::newRow("with suffix") << "app.brelta.Brelta.desktop" << kUri;
    }
    void appUriFromDesktopFileName() {
        QFETCH(QString, name);
        QFETCH(QString, uri);
        QCOMPARE(LauncherEntry::appUriFor(name), uri);
    }

    void updateHasTheShapeDocksRead() {
        DockListener dock;
        QVERIFY(dock.listen());
        LauncherEntry entry(QDBusConnection::sessionBus(), kUri);
        entry.setState(0.25, 3);
        QVERIFY(waitHeard(dock, 1));
        const QDBusMessage& m = dock.heard.first();
        QCOMPARE(m.type(), QDBusMessage::SignalMessage);
        // A string, then a map from strings to variants.
        QCOMPARE(m.signature(), QStringLiteral("sa{sv}"));
        QCOMPARE(m.path(), entry.objectPath());
        QVERIFY(m.path().startsWith(QStringLiteral("/com/canonical/unity/launcherentry/")));
        QCOMPARE(m.service(), QDBusConnection::sessionBus().baseService());
        QCOMPARE(m.arguments().at(0).toString(), kUri);
        const QVariantMap p = dock.props(0);
        QCOMPARE(p.size(), 4);
        QCOMPARE(p.value(QStringLiteral("progress")).metaType(), QMetaType::fromType<double>());
        QCOMPARE(p.value(QStringLiteral("progress")).toDouble(), 0.25);
        QCOMPARE(p.value(QStringLiteral("progress-visible")).metaType(), QMetaType::fromType<bool>());
        QCOMPARE(p.value(QStringLiteral("progress-visible")).toBool(), true);
        QCOMPARE(p.value(QStringLiteral("count")).metaType(), QMetaType::fromType<qlonglong>());
        QCOMPARE(p.value(QStringLiteral("count")).toLongLong(), 3);
        QCOMPARE(p.value(QStringLiteral("count-visible")).toBool(), true);
    }

    void valuesAreCutToWhatADockShows_data() {
        QTest::addColumn<double>("progress");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<double>("sentProgress");
        QTest::addColumn<qint64>("sentCount");
        QTest::newRow("over one") << 1.7 << qint64(2) << 1.0 << qint64(2);
        QTest::newRow("below zero") << -0.5 << qint64(1) << 0.0 << qint64(1);
        // NaN fails every comparison with 0 and 1, so cutting to a range does not catch it by
        // itself.
        QTest::newRow("not a number") << qQNaN() << qint64(4) << 0.0 << qint64(4);
        // The count is cut to 0, and with nothing to count the progress of 0.5 goes out as 0 as
        // well.
        QTest::newRow("negative count") << 0.5 << qint64(-3) << 0.0 << qint64(0);
    }
    void valuesAreCutToWhatADockShows() {
        QFETCH(double, progress);
        QFETCH(qint64, count);
        QFETCH(double, sentProgress);
        QFETCH(qint64, sentCount);
        DockListener dock;
        QVERIFY(dock.listen());
        LauncherEntry entry(QDBusConnection::sessionBus(), kUri);
        entry.setState(progress, count);
        QVERIFY(waitHeard(dock, 1));
        QCOMPARE(dock.last().value(QStringLiteral("progress")).toDouble(), sentProgress);
        QCOMPARE(dock.last().value(QStringLiteral("count")).toLongLong(), sentCount);
        // Visibility follows the count after cutting: -3 becomes 0 and is hidden.
        QCOMPARE(dock.last().value(QStringLiteral("count-visible")).toBool(), sentCount > 0);
    }

    // A burst of changes (a fast download reports many times a second) reaches the dock as the
    // first change at once and one more with the latest state at the end of the interval.
    void burstsAreCoalesced() {
        DockListener dock;
        QVERIFY(dock.listen());
        LauncherEntry entry(QDBusConnection::sessionBus(), kUri);
        entry.setIntervalForTest(200);
        // No event loop runs between these calls, so no timer can fire until all 200 are made. The
        // first goes out as 1/200, and the 199 after it shrink to one signal with 1.0.
        for (int i = 1; i <= 200; ++i)
            entry.setState(i / 200.0, 5);
        QVERIFY(waitHeard(dock, 2));
        QCOMPARE(dock.props(0).value(QStringLiteral("progress")).toDouble(), 1 / 200.0);
        QCOMPARE(dock.props(1).value(QStringLiteral("progress")).toDouble(), 1.0);
        // Nothing more comes once the state is still.
        QTest::qWait(500);
        drain();
        QCOMPARE(dock.heard.size(), 2);
        // Counted on the sender's side, so it does not depend on what the bus delivered.
        QCOMPARE(entry.sentCount(), 2);
    }

    // Over a longer run with changes every few milliseconds, no more than one signal per interval.
    void steadyChangesStayWithinTheRate() {
        DockListener dock;
        QVERIFY(dock.listen());
        LauncherEntry entry(QDBusConnection::sessionBus(), kUri);
        entry.setIntervalForTest(100);
        QElapsedTimer clock;
        clock.start();
        int step = 0;
        while (clock.elapsed() < 1000) {
            // Successive steps always differ (0.01 up to 0.99, then 0), so none is left out as
            // unchanged.
            entry.setState((++step % 100) / 100.0, 2);
            // Runs the event loop, so a pending signal can go out between two changes.
            QTest::qWait(5);
        }
        const qint64 elapsed = clock.elapsed();
        // A closing state to recognise: it must arrive although nothing follows it. The wait of
        // 300 ms gives it three intervals.
        entry.setState(0.5, 2);
        QTest::qWait(300);
        drain();
        // A sender that restarted its wait at each change would stay silent during the loop and
        // fall short here.
        QVERIFY2(dock.heard.size() >= 3, qPrintable(QString::number(dock.heard.size())));
        // For 1000 ms this allows 10 + 3 = 13 signals, with room for the first one and the closing
        // one.
        QVERIFY2(dock.heard.size() <= elapsed / 100 + 3, qPrintable(QString::number(dock.heard.size())));
        QCOMPARE(dock.last().value(QStringLiteral("progress")).toDouble(), 0.5);
    }

    // When the queue runs empty, the dock hears both parts hidden, even inside the interval.
    void idleClearsTheEntry() {
        DockListener dock;
        QVERIFY(dock.listen());
        LauncherEntry entry(QDBusConnection::sessionBus(), kUri);
        entry.setIntervalForTest(200);
        entry.setState(0.9, 1);
        // Follows at once, so it falls inside the 200 ms interval opened by the first signal.
        entry.clear();
        QVERIFY(waitHeard(dock, 2));
        const QVariantMap cleared = dock.last();
        QCOMPARE(cleared.value(QStringLiteral("progress-visible")).toBool(), false);
        QCOMPARE(cleared.value(QStringLiteral("count-visible")).toBool(), false);
        QCOMPARE(cleared.value(QStringLiteral("count")).toLongLong(), 0);
        // Clearing again says nothing new.
        entry.clear();
        QTest::qWait(400);
        drain();
        QCOMPARE(dock.heard.size(), 2);
    }

    // The same state twice is one signal.
    void unchangedStateIsNotSentAgain() {
        DockListener dock;
        QVERIFY(dock.listen());
        LauncherEntry entry(QDBusConnection::sessionBus(), kUri);
        entry.setIntervalForTest(50);
        entry.setState(0.5, 2);
        QVERIFY(waitHeard(dock, 1));
        // Two full intervals pass before the repeat. The rate limit then has no reason to hold it
        // back, and only a comparison with the state already sent can keep it off the bus.
        QTest::qWait(100);
        entry.setState(0.5, 2);
        QTest::qWait(150);
        drain();
        QCOMPARE(dock.heard.size(), 1);
    }

    void noBusSendsNothingAndKeepsState() {
        // A name that was never registered gives a connection that is not connected. setState()
        // must still store its values, which the getters then return.
        LauncherEntry entry(QDBusConnection(QStringLiteral("never-connected")), kUri);
        entry.setState(0.3, 1);
        QCOMPARE(entry.count(), 1);
        QCOMPARE(entry.progress(), 0.3);
    }
};

QTEST_GUILESS_MAIN(TestLauncherEntry)
#include "tst_launcherentry.moc"
