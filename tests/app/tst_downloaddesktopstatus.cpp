// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DownloadDesktopStatus.h"
#include "app/ServiceRegistry.h"
#include "notifications/FreedesktopNotifier.h"
#include "notifications/NotificationService.h"
#include "offline/DownloadQueue.h"
#include "offline/OfflineManager.h"
#include "platform/LauncherEntry.h"
#include "settings/PreferencesStore.h"
#include "ui/InterfaceLanguage.h"

#include <QCoroTask>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
const QString kPeer = QStringLiteral("download-status-test-peer");
// The peer drops dock updates for any other address, so this must match both the entry made in
// batchOnTheDesktop() and the one the registry derives from "app.brelta.Brelta".
const QString kUri = QStringLiteral("application://app.brelta.Brelta.desktop");
} // namespace

// The queue as the desktop side reads it: overall progress, jobs left, and the end of a batch.
class QueueSide : public QObject {
    Q_OBJECT
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingCountChanged)
public:
    double progress() const { return m_progress; }
    int pendingCount() const { return m_pending; }
    // Both values are stored before either signal goes out, so a listener that reads the two on
    // the first signal gets a matching pair.
    void set(double progress, int pending) {
        m_progress = progress;
        m_pending = pending;
        emit progressChanged();
        emit pendingCountChanged();
    }
    double m_progress = 0.0;
    int m_pending = 0;
signals:
    void progressChanged();
    void pendingCountChanged();
    void batchFinished(int done, int failed);
};

// Lacks batchFinished.
class NotAQueue : public QObject {
    Q_OBJECT
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(int pendingCount READ progress NOTIFY changed)
public:
    // Serves both properties, so the missing signal is the one thing that sets this class apart
    // from a queue.
    double progress() const { return 0; }
signals:
    void changed();
};

// The desktop's notification service and a dock, on the private bus.
class DesktopPeer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList summaries;
    QList<QVariantMap> dock;

public slots:
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    // QtDBus sends non-const reference parameters back as further return values after the returned
    // name, so the caller receives four strings.
    QString GetServerInformation(QString& vendor, QString& version, QString& protocolVersion) {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        protocolVersion = QStringLiteral("1.2");
        return QStringLiteral("test-desktop");
    }
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString&,
                const QStringList&, const QVariantMap&, int) {
        summaries << summary;
        // Ids start at 1, because the notification specification does not allow 0 as an id.
        return uint(summaries.size());
    }
    void CloseNotification(uint) {}
    void onUpdate(const QDBusMessage& message) {
        // A message without arguments gives an empty string here and is dropped, so at(1) is read
        // only for an update of this entry. The map arrives still marshalled, hence the cast.
        if (message.arguments().value(0).toString() == kUri)
            dock << qdbus_cast<QVariantMap>(message.arguments().at(1).value<QDBusArgument>());
    }

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);
};

class TestDownloadDesktopStatus : public QObject {
    Q_OBJECT
    DesktopPeer m_peer;

private slots:
    void initTestCase() {
        // A named connection of its own makes the peer a separate client of the bus, so messages
        // travel as they would between two programs.
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kPeer);
        QVERIFY2(bus.isConnected(), "the test runs on a private session bus");
        // The object is exported before the name is taken, so whoever sees the service appear can
        // already call it.
        QVERIFY(bus.registerObject(FreedesktopNotifier::objectPath, &m_peer,
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(bus.registerService(FreedesktopNotifier::serviceName));
        // Empty service and path match any sender, as the entries under test choose their own.
        QVERIFY(bus.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                            QStringLiteral("Update"), &m_peer, SLOT(onUpdate(QDBusMessage))));
        NotificationService::setNotifier(std::make_unique<FreedesktopNotifier>());
        // The peer's slots run on this same thread; waitFor() keeps the event loop turning, so
        // they can answer meanwhile.
        const QString error = QCoro::waitFor(NotificationService::notifier()->initialize({}));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    void cleanupTestCase() {
        NotificationService::resetForTest();
        QDBusConnection::disconnectFromBus(kPeer);
    }
    void init() {
        m_peer.summaries.clear();
        m_peer.dock.clear();
    }

    void summaryText_data() {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1 << 0 << "1 descarga completada";
        QTest::newRow("many") << 12 << 0 << "12 descargas completadas";
        // The error part appears only when something failed, and the completed part stays even at
        // zero, as the next row shows.
        QTest::newRow("with errors") << 12 << 1 << "12 descargas completadas, 1 con error";
        QTest::newRow("all failed") << 0 << 3 << "0 descargas completadas, 3 con error";
    }
    void summaryText() {
        QFETCH(int, done);
        QFETCH(int, failed);
        QFETCH(QString, text);
        QCOMPARE(DownloadDesktopStatus::summary(done, failed), text);
    }

    // The interface language's plural forms.
    void summaryInEnglish() {
        InterfaceLanguage language;
        QVERIFY(language.apply(QStringLiteral("E")));
        QCOMPARE(DownloadDesktopStatus::summary(1, 0), QStringLiteral("1 download completed"));
        // The two numbers take their plural separately: 12 and 1 give "downloads" with "an error",
        // while 5 and 2 give a plural in both.
        QCOMPARE(DownloadDesktopStatus::summary(12, 1),
                 QStringLiteral("12 downloads completed, 1 with an error"));
        QCOMPARE(DownloadDesktopStatus::summary(5, 2),
                 QStringLiteral("5 downloads completed, 2 with errors"));
        // Going back to Spanish also removes the English catalogue from the application, which the
        // later tests rely on for their Spanish texts. Should a check fail earlier, the destructor
        // removes it.
        QVERIFY(language.apply(QStringLiteral("S")));
        QCOMPARE(DownloadDesktopStatus::summary(5, 2),
                 QStringLiteral("5 descargas completadas, 2 con error"));
    }

    void followsOnlyAQueue() {
        // A null entry is accepted: the queue can be followed with no dock to update.
        DownloadDesktopStatus status(nullptr);
        NotAQueue other;
        QVERIFY(!status.watch(&other));
        QVERIFY(!status.watch(nullptr));
        QueueSide queue;
        QVERIFY(status.watch(&queue));
    }

    // A batch from start to end as the desktop sees it: the dock's entry follows the queue, the end
    // clears it and tells how it went in one notification.
    void batchOnTheDesktop() {
        LauncherEntry entry(QDBusConnection::sessionBus(), kUri);
        entry.setIntervalForTest(20);
        DownloadDesktopStatus status(&entry);
        QueueSide queue;
        QVERIFY(status.watch(&queue));
        // Idle at first: the dock hears the entry hidden.
        QTRY_COMPARE(m_peer.dock.size(), 1);
        QCOMPARE(m_peer.dock.last().value("count-visible").toBool(), false);

        queue.set(0.0, 13);
        // set() emits two signals, but the update that brings the list to two must already carry
        // both the count and the visible progress.
        QTRY_COMPARE(m_peer.dock.size(), 2);
        QCOMPARE(m_peer.dock.last().value("count").toLongLong(), 13);
        QCOMPARE(m_peer.dock.last().value("progress-visible").toBool(), true);
        queue.set(0.5, 7);
        // Waits for the value and not for a number of updates, since how many are sent on the way
        // is not fixed.
        QTRY_COMPARE(m_peer.dock.last().value("count").toLongLong(), 7);
        QCOMPARE(m_peer.dock.last().value("progress").toDouble(), 0.5);

        queue.set(1.0, 0);
        emit queue.batchFinished(12, 1);
        // Comparing the whole list also checks that there is a single notification.
        QTRY_COMPARE(m_peer.summaries, QStringList{"12 descargas completadas, 1 con error"});
        // The dock update and the notification are separate messages, so the arrival of one does
        // not mean the other is in.
        QTRY_COMPARE(m_peer.dock.last().value("count-visible").toBool(), false);
        QCOMPARE(m_peer.dock.last().value("progress-visible").toBool(), false);
    }

    // The program's wiring: the offline store's own queue, followed on the bus given.
    void followsTheProgramsQueue() {
        QTemporaryDir dir;
        qputenv("LOCALAPPDATA", dir.path().toUtf8());
        // The preferences are opened in the temporary directory before the registry is first used.
        // That directory is removed only when the function ends, after dispose().
        PreferencesStore::openAt(dir.filePath("prefs.json"));
        ServiceRegistry& registry = ServiceRegistry::instance();
        QVERIFY(registry.publishDownloadsOnDesktop(QDBusConnection::sessionBus(), "app.brelta.Brelta"));
        QVERIFY(registry.downloadDesktopStatus());
        // Nothing queued: the dock hears the entry hidden.
        QTRY_COMPARE(m_peer.dock.size(), 1);
        QCOMPARE(m_peer.dock.last().value("count-visible").toBool(), false);
        DownloadQueue* queue = registry.offlineManager()->queue();
        QCOMPARE(queue->pendingCount(), 0);
        // Emitting the real queue's signal stands for a finished batch, so no download has to run.
        emit queue->batchFinished(3, 0);
        QTRY_COMPARE(m_peer.summaries, QStringList{"3 descargas completadas"});
        registry.dispose();
        QVERIFY(!registry.downloadDesktopStatus());
    }

    // A batch that ended with nothing done (all cancelled) shows no notification.
    void emptyBatchSaysNothing() {
        QStringList shown;
        // The callback takes the place of the notification service and runs within the emit, so
        // the list can be compared below without waiting.
        DownloadDesktopStatus status(nullptr, [&](const QString& title, const QString&) { shown << title; });
        QueueSide queue;
        QVERIFY(status.watch(&queue));
        emit queue.batchFinished(0, 0);
        // A batch with a result follows the empty one, which shows that the callback does work and
        // that only 0 and 0 is kept quiet.
        emit queue.batchFinished(2, 0);
        QCOMPARE(shown, QStringList{"2 descargas completadas"});
    }
};

// Runs on a QCoreApplication, so the test needs a session bus but no display.
QTEST_GUILESS_MAIN(TestDownloadDesktopStatus)
#include "tst_downloaddesktopstatus.moc"
