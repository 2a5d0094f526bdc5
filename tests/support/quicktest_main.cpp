// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt Quick Test runner for the app's QML: the services and the QML module are registered, and a
// sample catalogue server runs in-process; its address is the context property "serverUrl" and
// every service origin points at it. A QML runtime error (a TypeError, a missing function, a
// binding loop...) fails the run even when no assertion noticed it: the lines are printed again
// at the end, with the test that was running, and the program exits non-zero.
#include "app/QmlModules.h"
#include "app/QmlRegistration.h"
#include "app/ServiceRegistry.h"
#include "devserver/DevServer.h"
#include "settings/PreferencesStore.h"
#include "ui/InterfaceLanguage.h"

#include <QMutex>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QSet>
#include <QStringList>
#include <QtQuickTest>

#include <cstdio>

namespace {

QMutex g_errorsMutex;
QStringList g_qmlErrors;
QtMessageHandler g_previousHandler = nullptr;

bool isQmlRuntimeError(const QString& message) {
    static const char* const markers[] = {"TypeError", "ReferenceError", "is not a function",
                                          "Cannot read property", "Binding loop"};
    for (const char* marker : markers)
        if (message.contains(QLatin1String(marker)))
            return true;
    return false;
}

QSet<QString> g_seen;

void record(const QString& message) {
    if (!isQmlRuntimeError(message))
        return;
    const char* test = QTest::currentTestFunction();
    QMutexLocker lock(&g_errorsMutex);
    // The same warning may reach both the engine's signal and the message handler.
    if (g_seen.contains(message))
        return;
    g_seen.insert(message);
    g_qmlErrors << QStringLiteral("%1: %2").arg(QLatin1String(test ? test : "(no test)"), message);
}

void recordQmlErrors(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        record(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// The message handler sees what is printed while the test logger is not running (loading a test
// file, the end of the run); while it runs, the logger's own handler takes every message and
// passes none on, so the engine's warnings signal is listened to as well.
void installQmlErrorRecorder(QQmlEngine* engine) {
    static bool installed = false;
    if (!installed) {
        installed = true;
        g_previousHandler = qInstallMessageHandler(recordQmlErrors);
    }
    QObject::connect(engine, &QQmlEngine::warnings, engine, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& w : warnings)
            record(w.toString());
    });
}

int reportQmlErrors(int status) {
    QMutexLocker lock(&g_errorsMutex);
    if (g_qmlErrors.isEmpty())
        return status;
    std::fprintf(stderr, "FAIL: %lld QML runtime error(s):\n", static_cast<long long>(g_qmlErrors.size()));
    for (const QString& line : std::as_const(g_qmlErrors))
        std::fprintf(stderr, "  %s\n", qPrintable(line));
    return status != 0 ? status : 1;
}

} // namespace

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        m_server = new DevServer(QStringLiteral(BRELTA_DEVSERVER_DATA), this);
        m_server->listen(0);
        const QString origin = m_server->origin();
        for (const char* name : {"BRELTA_CATALOG_ORIGIN", "BRELTA_ALERTS_ORIGIN", "BRELTA_ARTWORK_ORIGIN"})
            qputenv(name, origin.toUtf8());
        // A runner may point the probe at a host that does not resolve (no-connection tests).
        if (qEnvironmentVariableIsEmpty("BRELTA_PROBE_HOST"))
            qputenv("BRELTA_PROBE_HOST", "localhost");
        ServiceRegistry::instance().setPreferences(PreferencesStore::open());
        registerBreltaTypes();
        QCoreApplication::setApplicationVersion(QStringLiteral(BRELTA_VERSION));
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        installQmlErrorRecorder(engine);
        // The texts follow AppData's language, as in the program.
        ServiceRegistry::instance().interfaceLanguage()->addEngine(engine);
        // The module's qmldir lies at qrc:/Brelta; without this "import Brelta" finds only its C++ part.
        engine->addImportPath(QStringLiteral("qrc:/"));
        // The tests' own QML helpers ("import BreltaTest"), read from the source folder.
        engine->addImportPath(QStringLiteral(BRELTA_SOURCE_DIR "/tests/support/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("serverUrl"), m_server->origin());
        engine->rootContext()->setContextProperty(QStringLiteral("devServer"), m_server);
    }
    void cleanupTestCase() { ServiceRegistry::instance().dispose(); }

private:
    DevServer* m_server = nullptr;
};

int main(int argc, char** argv) {
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    const int status = quick_test_main_with_setup(argc, argv, "brelta", QUICK_TEST_SOURCE_DIR, &setup);
    return reportQmlErrors(status);
}

#include "quicktest_main.moc"
