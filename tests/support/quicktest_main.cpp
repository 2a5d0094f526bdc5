// Qt Quick Test runner for the app's QML: the services and the QML module are registered, and a
// sample catalogue server runs in-process; its address is the context property "serverUrl" and
// every service origin points at it.
#include "app/QmlRegistration.h"
#include "app/ServiceRegistry.h"
#include "devserver/DevServer.h"
#include "settings/PreferencesStore.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(BreltaPlugin)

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
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        // The module's qmldir lies at qrc:/Brelta; without this "import Brelta" finds only its C++ part.
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("serverUrl"), m_server->origin());
        engine->rootContext()->setContextProperty(QStringLiteral("devServer"), m_server);
    }
    void cleanupTestCase() { ServiceRegistry::instance().dispose(); }

private:
    DevServer* m_server = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(brelta, Setup)

#include "quicktest_main.moc"
