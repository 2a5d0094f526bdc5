// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Short real media files made with ffmpeg in a temp folder, served over loopback by a tiny HTTP
// server, so playback runs against real files and a real network source.
class MediaFixture {
public:
    // Must have returned true before url() is of use, since m_port stays 0 until listen() has run.
    // The && chain stops at the first ffmpeg call that fails, so no later file is made.
    bool make() {
        if (!m_dir.isValid())
            return false;
        const bool ok = ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-c:a", "libmp3lame",
                                "-b:a", "64k", path("a.mp3")}) &&
                        ffmpeg({"-f", "lavfi", "-i", "sine=frequency=660:duration=2", "-c:a", "libmp3lame",
                                "-b:a", "64k", path("b.mp3")}) &&
                        ffmpeg({"-f", "lavfi", "-i", "testsrc=size=160x90:rate=25:duration=3", "-f", "lavfi",
                                "-i", "sine=frequency=330:duration=3", "-c:v", "libx264", "-pix_fmt",
                                "yuv420p", "-c:a", "aac", "-shortest", path("v1.mp4")}) &&
                        ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=25:duration=2", "-c:v",
                                "libx264", "-pix_fmt", "yuv420p", path("v2.mp4")});
        if (!ok)
            return false;
        const QString root = m_dir.path();
        // The folder path is captured by value, so the handler does not reach back into the
        // fixture when a request comes in.
        m_server.route("/media/<arg>", [root](const QString& name) {
            // "<arg>" arrives as the handler's name argument. A slash or a leading dot is answered
            // 403, so ".." cannot lead out of the folder; "nothing.mp3" passes this check and gets
            // 404 below.
            if (name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
                return QHttpServerResponse(QHttpServerResponder::StatusCode::Forbidden);
            const QString file = root + QLatin1Char('/') + name;
            if (!QFile::exists(file))
                return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
            return QHttpServerResponse::fromFile(file);
        });
        // Port 0 lets the system pick a free port, so parallel test runs do not collide. A result
        // of 0 means listening failed.
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
        return m_port != 0;
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    // The file need not exist: tests pass a name that was never made to get a 404.
    QString url(const QString& name) const {
        return QStringLiteral("http://127.0.0.1:%1/media/%2").arg(m_port).arg(name);
    }

    // A catalogue-shaped media item whose file is the given address.
    static QVariantMap item(const QString& guid, const QString& address,
                            const QString& type = QStringLiteral("audio")) {
        QVariantMap file{{"progressiveDownloadURL", address},
                         {"label", type == QLatin1String("video") ? "720p" : ""}};
        if (type == QLatin1String("audio"))
            file.insert("format", "mp3");
        return QVariantMap{
            {"guid", guid}, {"title", "Item " + guid}, {"type", type}, {"files", QVariantList{file}}};
    }

private:
    bool ffmpeg(QStringList args) {
        // Each prepend goes in front of the last, so the command reads "-loglevel error -y ...".
        // With -y ffmpeg overwrites without stopping to ask.
        args.prepend(QStringLiteral("-y"));
        args.prepend(QStringLiteral("error"));
        args.prepend(QStringLiteral("-loglevel"));
        QProcess p;
        p.start(QStringLiteral("ffmpeg"), args);
        // False here covers both a program that could not be started and one still running after
        // 60 seconds.
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            qWarning() << "ffmpeg failed" << args << p.readAllStandardError();
            return false;
        }
        return true;
    }

    // Declared before m_server, so it is destroyed after it: the files outlast the server that
    // reads them.
    QTemporaryDir m_dir;
    QHttpServer m_server;
    quint16 m_port = 0;
};
