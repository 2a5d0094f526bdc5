#include "app/QmlRegistration.h"
#include "app/ServiceRegistry.h"
#include "notifications/NotificationService.h"
#include "settings/PreferencesStore.h"

#include <QCoroTask>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(BreltaPlugin)

namespace {
QCoro::Task<void> startUp(QQmlApplicationEngine& engine) {
    co_await NotificationService::initialize();
    PreferencesStore* prefs = PreferencesStore::open();
    ServiceRegistry::instance().setPreferences(prefs);
    registerBreltaTypes();
    engine.load(QUrl(QStringLiteral("qrc:/Brelta/Main.qml")));
    if (engine.rootObjects().isEmpty())
        QCoreApplication::exit(1);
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
