#include "app/QmlRegistration.h"
#include "app/ServiceRegistry.h"
#include "notifications/NotificationService.h"
#include "settings/PreferencesStore.h"
#include "ui/ImageCache.h"

#include <QCoroTask>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QQuickStyle>
#include <QTextStream>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(BreltaPlugin)

namespace {
// The start-up benchmark (bench/startup) asks for a line on stdout when the first frame is shown.
void reportFirstFrame(QQmlApplicationEngine& engine) {
    if (qEnvironmentVariableIsEmpty("BRELTA_REPORT_FIRST_FRAME"))
        return;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [connection] {
        if (!*connection)
            return; // a second frame queued before the first one was seen
        QObject::disconnect(*connection);
        *connection = {};
        QTextStream(stdout) << "first-frame" << Qt::endl;
    }, Qt::QueuedConnection);
}

QCoro::Task<void> startUp(QQmlApplicationEngine& engine) {
    co_await NotificationService::initialize();
    PreferencesStore* prefs = PreferencesStore::open();
    ServiceRegistry::instance().setPreferences(prefs);
    registerBreltaTypes();
    installImageCache(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/Brelta/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        QCoreApplication::exit(1);
        co_return;
    }
    reportFirstFrame(engine);
}
} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("brelta"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Brelta"));
    QGuiApplication::setApplicationVersion(QStringLiteral("2.0.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("brelta"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Brelta/assets/brelta.svg")));
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
    // The toolkit's own labels stay English whatever the content language is.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    QObject::connect(&app, &QGuiApplication::aboutToQuit, [] { ServiceRegistry::instance().dispose(); });
    QTimer::singleShot(0, &app, [&engine] { startUp(engine); });
    return app.exec();
}
