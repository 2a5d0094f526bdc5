// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "devserver/DevServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>

// Checks the options, sets up the server, starts listening and then hands over to the event loop.
// Bad option values return 2 and a failed listen returns 1, so a calling script can tell them
// apart.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brelta-devserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sample catalogue server for Brelta (loopback only)."));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"),
                                  QStringLiteral("Port to listen on; 0 picks a free one."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    // The default comes from a build-time macro, which must expand to a string literal for
    // QStringLiteral to accept it.
    QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Data folder to serve."),
                                  QStringLiteral("DIR"), QStringLiteral(BRELTA_DEVSERVER_DEFAULT_DATA));
    QCommandLineOption syntheticOption(
        QStringLiteral("synthetic"),
        QStringLiteral("Serve a generated catalogue of main keys x subcategories x "
                       "items, e.g. 21x20x100."),
        QStringLiteral("AxBxC"));
    QCommandLineOption legacyOption(QStringLiteral("legacy-shapes"),
                                    QStringLiteral("Serve the older answer shapes (listing by key, whole "
                                                   "categories, alerts without a token)."));
    parser.addOptions({portOption, dataOption, syntheticOption, legacyOption});
    // Ends the program itself for --help or an unknown option, so the code below sees only a
    // command line that parsed.
    parser.process(app);

    QTextStream err(stderr);
    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    // The upper bound protects the quint16 conversion at listen(), where 65536 would wrap to 0 and
    // pick a free port. Negative or non-numeric text already clears ok.
    if (!ok || port > 65535) {
        err << "Invalid port: " << parser.value(portOption) << Qt::endl;
        return 2;
    }
    const QString dataDir = parser.value(dataOption);
    if (!QDir(dataDir).exists()) {
        err << "Data folder not found: " << dataDir << Qt::endl;
        return 2;
    }
    DevServer server(dataDir);
    server.setLegacyShapes(parser.isSet(legacyOption));
    // Both the answer shapes and the catalogue size are set before listen(), so they are in place
    // for the first request.
    if (parser.isSet(syntheticOption)) {
        int a = 0, b = 0, c = 0;
        if (!DevServer::parseSyntheticSize(parser.value(syntheticOption), &a, &b, &c)) {
            err << "Invalid --synthetic size (expected AxBxC, e.g. 21x20x100): "
                << parser.value(syntheticOption) << Qt::endl;
            return 2;
        }
        server.setSynthetic(a, b, c);
    }
    if (!server.listen(quint16(port))) {
        err << "Cannot listen on 127.0.0.1:" << port << Qt::endl;
        return 1;
    }
    // Scripts read the origin from this first line.
    std::printf("%s\n", qPrintable(QStringLiteral("Brelta sample catalogue at %1").arg(server.origin())));
    // Output to a pipe is buffered, and exec() below does not return while the server runs, so
    // without the flush a waiting script might not see the line.
    std::fflush(stdout);
    return app.exec();
}
