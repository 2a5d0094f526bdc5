// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt Quick window importing the program's QML modules; prints "first-frame" when its
// first frame is shown, then stays open until killed.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include "app/FirstFrameReport.h"
#include "app/QmlModules.h"
#include "app/QmlRegistration.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    registerBreltaTypes();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/")); // where the program's own modules live
    engine.load(QUrl(QStringLiteral("qrc:/bench/bare.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    reportFirstFrameOnStdout(window);
    return app.exec();
}
