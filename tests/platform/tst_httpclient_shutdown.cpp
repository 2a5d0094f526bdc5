// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shared network manager of the interface thread must go while the application object still
// exists: deleted after it, its network thread can deliver an event to an application that is
// gone, which crashed test runs at exit. A QtTest runner cannot end its own application, so this
// program does it and says by its exit code whether the order held.
#include "devserver/DevServer.h"
#include "platform/HttpClient.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cstdio>

int main(int argc, char** argv) {
    bool destroyed = false;
    bool appAlive = false;
    {
        QCoreApplication app(argc, argv);
        // A real request to the sample server, so the manager's network thread is running at exit.
        DevServer server(QStringLiteral(BRELTA_DEVSERVER_DATA));
        if (!server.listen(0)) {
            std::fprintf(stderr, "FAIL: the sample server did not start\n");
            return 1;
        }
        QNetworkAccessManager& manager = HttpClient::manager();
        QObject::connect(&manager, &QObject::destroyed, [&] {
            destroyed = true;
            appAlive = QCoreApplication::instance() != nullptr;
        });
        QNetworkReply* reply = manager.get(HttpClient::request(QUrl(server.origin() + "/media/tone-c.mp3")));
        QObject::connect(reply, &QNetworkReply::finished, &app, &QCoreApplication::quit);
        app.exec();
        if (reply->error() != QNetworkReply::NoError || reply->readAll().isEmpty()) {
            std::fprintf(stderr, "FAIL: the sample server did not answer\n");
            return 1;
        }
    }
    if (!destroyed || !appAlive) {
        std::fprintf(stderr, "FAIL: the manager was %s\n",
                     destroyed ? "deleted after the application" : "never deleted");
        return 1;
    }
    std::printf("PASS: the manager was deleted while the application existed\n");
    return 0;
}
