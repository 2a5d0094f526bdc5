// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AccessibleTeardown.h"
#include "app/FirstFrameReport.h"
#include "app/PlayerMediaControls.h"
#include "app/QmlModules.h"
#include "app/QmlRegistration.h"
#include "app/ServiceRegistry.h"
#include "app/WindowPlacement.h"
#include "notifications/NotificationService.h"
#include "platform/MemoryRelease.h"
#include "platform/MprisService.h"
#include "settings/AppData.h"
#include "settings/PreferencesStore.h"
#include "ui/ImageCache.h"
#include "ui/InterfaceLanguage.h"

#include <QCoroTask>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
// The start-up benchmark (bench/startup) asks for a line on stdout when the first frame is shown.
void reportFirstFrame(QQmlApplicationEngine& engine) {
    if (qEnvironmentVariableIsEmpty("BRELTA_REPORT_FIRST_FRAME"))
        return;
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst()))
        reportFirstFrameOnStdout(window);
}

// Runs work once on the interface thread after the window's first frame. frameSwapped comes from
// the render thread, so several may be queued before the first of them runs.
void runOnceAfterFirstFrame(QQuickWindow* window, std::function<void()> work) {
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [connection, work = std::move(work)] {
            if (!*connection)
                return;
            QObject::disconnect(*connection);
            *connection = {};
            work();
        },
        Qt::QueuedConnection);
}

// The window's icon, drawn ahead (from the SVG) at the sizes window systems ask for. It is handed
// over once the first frame is on screen: converting every size for the window system costs the
// first frame about 10 ms, and desktops take the icon from the desktop entry meanwhile.
void setWindowIconAfterFirstFrame(QQmlApplicationEngine& engine) {
    QPointer<QQuickWindow> window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    auto setIcon = [window] {
        QIcon icon;
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            icon.addFile(QStringLiteral(":/Brelta/assets/brelta-%1.png").arg(size), QSize(size, size));
        QGuiApplication::setWindowIcon(icon); // windows opened later
        if (window)
            window->setIcon(icon); // the one already on screen
    };
    if (!window) {
        setIcon();
        return;
    }
    runOnceAfterFirstFrame(window, setIcon);
}

// The desktop's player controls and media keys (MPRIS on the session bus), published once the
// first frame is on screen so the bus costs the start nothing. Without a bus there are none.
void publishMediaControlsAfterFirstFrame(QQmlApplicationEngine& engine) {
    QPointer<QQuickWindow> window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return;
    runOnceAfterFirstFrame(window, [window, engine = &engine] {
        auto* controls = new PlayerMediaControls(
            ServiceRegistry::instance().mediaPlayerManager(),
            [window] {
                if (!window)
                    return;
                if (window->visibility() == QWindow::Minimized || window->visibility() == QWindow::Hidden)
                    window->showNormal();
                window->raise();
                window->requestActivate();
            },
            engine); // gone with the pages, before the services
        auto* mpris = new MprisService(controls, controls);
        mpris->start();
    });
}

QCoro::Task<void> startUp(QQmlApplicationEngine& engine) {
    // The content language is settled before the first request of any kind (the news check, Home's
    // first lists): the stored one, or on a first start the system's.
    PreferencesStore* prefs = PreferencesStore::open();
    const QString language = AppData::applyStartLanguage(prefs);
    co_await NotificationService::initialize();
    ServiceRegistry::instance().setPreferences(prefs);
    // The texts take that language before the first frame (AppData reads the store only once the
    // event loop runs), and follow AppData's from then on.
    InterfaceLanguage* texts = ServiceRegistry::instance().interfaceLanguage();
    texts->apply(language);
    texts->addEngine(&engine);
    registerBreltaTypes();
    installImageCache(&engine);
    // The program's QML modules lie under qrc:/Brelta/.
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The window opens where it was left, cut to the screens of this session.
    const WindowPlacement::Placement place = WindowPlacement::restore(
        prefs->value(QLatin1String(WindowPlacement::preferencesKey)), WindowPlacement::availableAreas());
    engine.setInitialProperties({{QStringLiteral("x"), place.geometry.x()},
                                 {QStringLiteral("y"), place.geometry.y()},
                                 {QStringLiteral("width"), place.geometry.width()},
                                 {QStringLiteral("height"), place.geometry.height()}});
    engine.load(QUrl(QStringLiteral("qrc:/Brelta/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        QCoreApplication::exit(1);
        co_return;
    }
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst())) {
        if (place.maximized)
            window->showMaximized();
        WindowPlacement::remember(window, prefs);
    }
    reportFirstFrame(engine);
    setWindowIconAfterFirstFrame(engine);
    publishMediaControlsAfterFirstFrame(engine);
    ServiceRegistry::instance().publishDownloadsOnDesktop(QDBusConnection::sessionBus(),
                                                          QGuiApplication::desktopFileName());
    ServiceRegistry::instance().followMeteredConnection();
}
} // namespace

int main(int argc, char* argv[]) {
    // Before any thread exists: each would otherwise get an allocation arena of its own.
    MemoryRelease::limitArenas();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("brelta"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Brelta"));
    QGuiApplication::setApplicationVersion(QStringLiteral(BRELTA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("app.brelta.Brelta"));
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
    // The toolkit's own labels stay English whatever the content language is.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Pages and popups leave the screen reader's tree before they are deleted.
    AccessibleTeardown::install(&app);

    int exitCode = 0;
    {
        QQmlApplicationEngine engine;
        QTimer::singleShot(0, &app, [&engine] { startUp(engine); });
        exitCode = app.exec();
        // The pages go first, while the services they save into are still there (the video
        // page stores its last position as it closes).
    }
    ServiceRegistry::instance().dispose();
    return exitCode;
}
