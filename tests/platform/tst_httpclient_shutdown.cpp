// The shared network manager of the interface thread must go while the application object still
// exists: deleted after it, its network thread can deliver an event to an application that is
// gone, which crashed test runs at exit. A QtTest runner cannot end its own application, so this
// program does it and says by its exit code whether the order held.
#include "platform/HttpClient.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>

int main(int argc, char** argv) {
    bool destroyed = false;
    bool appAlive = false;
    {
        QCoreApplication app(argc, argv);
        // A real request over loopback, so the manager's network thread is running at exit.
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost)) {
            std::fprintf(stderr, "FAIL: no loopback port\n");
            return 1;
        }
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
            });
        });
        QNetworkAccessManager& manager = HttpClient::manager();
        QObject::connect(&manager, &QObject::destroyed, [&] {
            destroyed = true;
            appAlive = QCoreApplication::instance() != nullptr;
        });
        QNetworkReply* reply = manager.get(
            HttpClient::request(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()))));
        QObject::connect(reply, &QNetworkReply::finished, &app, &QCoreApplication::quit);
        app.exec();
        if (reply->readAll() != "ok") {
            std::fprintf(stderr, "FAIL: the loopback request did not answer\n");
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
