// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ResumableDownload against Debian's nginx serving the sample server's files on loopback: another
// server's own ETag, Last-Modified and If-Range, not only the ones the sample server was taught.
#include "platform/BandwidthLimiter.h"
#include "platform/FileChecksum.h"
#include "platform/HttpClient.h"
#include "platform/ResumableDownload.h"

#include <QCoroTask>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

using Outcome = ResumableDownload::Outcome;

namespace {
// Serves both as the URL path and, appended to kRoot, as the path of the same file on disk.
const QString kFile = QStringLiteral("/media/sample-240p.mp4"); // the largest sample file
// The macro must expand to a string literal, as it is joined to "/files" at compile time.
const QString kRoot = QStringLiteral(BRELTA_DEVSERVER_DATA "/files");

// Lets the system pick a port, then releases it when probe is destroyed on return, so that nginx
// can bind to it. Returns 0 if listening failed.
quint16 freePort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// One nginx process serves all the tests. Each test first gets an interrupted download from
// pausedPart(), then runs a second attempt at the same target and checks whether nginx answered
// with the rest or with the whole file.
class TestResumeNginx : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after m_dir, so the process object is destroyed before the folder holding its
    // configuration and logs.
    QProcess m_nginx;
    quint16 m_port = 0;
    QByteArray m_md5;
    qint64 m_size = 0;
    int m_serial = 0;

    QString url() const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(kFile); }

    // A pauseAt of 0 means run to the end. As the callback must be set before the download exists,
    // it reaches it through self, which is assigned before run().
    ResumableDownload::Result attempt(const QString& target, BandwidthLimiter* limiter, qint64 pauseAt) {
        ResumableDownload::Options o;
        o.stallTimeoutMs = 10000;
        o.maxBytes = 16 * 1024 * 1024;
        o.expectedSize = m_size;
        o.md5 = m_md5;
        o.limiter = limiter;
        ResumableDownload* self = nullptr;
        if (pauseAt > 0)
            o.progress = [&](qint64 received, qint64) {
                if (received >= pauseAt)
                    self->pause();
            };
        ResumableDownload dl(HttpClient::request(QUrl(url())), target, o);
        self = &dl;
        return QCoro::waitFor(dl.run());
    }

    // The first attempt is cut by a slow limit and a pause after about a third of the file.
    QString pausedPart() {
        const QString target = m_dir.filePath(QStringLiteral("out%1/file.mp4").arg(++m_serial));
        BandwidthLimiter slow;
        // At 256 KiB per second a third of the file takes noticeable time. Unlimited loopback
        // could deliver everything before the pause took effect.
        slow.setBytesPerSecond(256 * 1024);
        const ResumableDownload::Result first = attempt(target, &slow, m_size / 3);
        // Zero bytes or a complete file would leave nothing to resume. The empty string reports
        // this to the caller, because QVERIFY cannot be used in a function that returns a value.
        if (first.outcome != Outcome::Paused || first.size <= 0 || first.size >= m_size)
            return {};
        return target;
    }

private slots:
    void initTestCase() {
        // Looks only in the system folders, which are often missing from an ordinary user's PATH.
        // A program found on PATH is preferred.
        const QString nginx = QStandardPaths::findExecutable(
            QStringLiteral("nginx"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
        const QString onPath = QStandardPaths::findExecutable(QStringLiteral("nginx"));
        const QString program = onPath.isEmpty() ? nginx : onPath;
        if (program.isEmpty())
            QSKIP("nginx is not installed (scripts/setup installs nginx-light)");
        m_port = freePort();
        QVERIFY(m_port != 0);
        // Each arg() call fills the lowest-numbered marker left: the folder goes in at every %1,
        // then the port at %2 and the root at %3. The temporary paths are all set because nginx's
        // built-in locations may not be writable for an ordinary user.
        const QString d = m_dir.path();
        // One foreground process, everything it writes inside the temporary folder.
        const QString conf =
            QStringLiteral("daemon off;\nmaster_process off;\nworker_processes 1;\n"
                           "pid %1/nginx.pid;\nerror_log %1/error.log;\n"
                           "events { worker_connections 64; }\n"
                           "http {\n    access_log %1/access.log;\n"
                           "    client_body_temp_path %1/body;\n    proxy_temp_path %1/proxy;\n"
                           "    fastcgi_temp_path %1/fastcgi;\n    uwsgi_temp_path %1/uwsgi;\n"
                           "    scgi_temp_path %1/scgi;\n"
                           "    server { listen 127.0.0.1:%2; root %3; }\n}\n")
                .arg(d)
                .arg(m_port)
                .arg(kRoot);
        QFile f(m_dir.filePath("nginx.conf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conf.toUtf8());
        // Flushes the text to disk before nginx reads it; f itself stays in scope until the end of
        // the function.
        f.close();
        m_nginx.setProcessChannelMode(QProcess::MergedChannels);
        // The -e option covers messages from before the configuration is read, which would
        // otherwise go to the built-in log path.
        m_nginx.start(program, {"-p", d, "-c", f.fileName(), "-e", d + "/error.log"});
        QVERIFY2(m_nginx.waitForStarted(5000), qPrintable(m_nginx.errorString()));
        // Ready when it accepts a connection.
        bool up = false;
        // Gives up after 100 tries or as soon as nginx exits, for instance on a bad configuration.
        // The wait between tries also runs the event loop, which keeps the process state current.
        for (int i = 0; i < 100 && !up && m_nginx.state() == QProcess::Running; ++i) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, m_port);
            up = probe.waitForConnected(100);
            if (!up)
                QTest::qWait(50);
        }
        QVERIFY2(up, qPrintable(QString::fromUtf8(m_nginx.readAll() + readAll(d + "/error.log"))));
        // Size and MD5 come from the file on disk, not through nginx, so they are an independent
        // reference.
        m_size = QFileInfo(kRoot + kFile).size();
        m_md5 = FileChecksum::md5HexNow(kRoot + kFile);
        QCOMPARE(m_md5.size(), 32);
        // Large enough that a third of it is still a real part to resume from.
        QVERIFY(m_size > 100000);
    }

    void cleanupTestCase() {
        // Also covers a run in which nginx was never started.
        if (m_nginx.state() == QProcess::NotRunning)
            return;
        m_nginx.terminate();
        if (!m_nginx.waitForFinished(5000)) {
            m_nginx.kill();
            // Waits again after the kill, so the process is gone before its folder is removed.
            m_nginx.waitForFinished(5000);
        }
    }

    void resumesWithNginxsValidator() {
        const QString target = pausedPart();
        QVERIFY(!target.isEmpty());
        const QString part = ResumableDownload::partPath(target);
        const qint64 kept = QFileInfo(part).size();
        // Checks the prefix first, so a later mismatch must come from the resume itself.
        QCOMPARE(readAll(part), readAll(kRoot + kFile).left(kept));
        // nginx's own validators were kept beside the part.
        const QJsonObject v =
            QJsonDocument::fromJson(readAll(ResumableDownload::validatorPath(target))).object();
        // A leading quote marks a strong tag; a weak one would begin with W/.
        QVERIFY(v.value("etag").toString().startsWith('"'));
        QVERIFY(v.value("lastModified").toString().endsWith("GMT"));
        const ResumableDownload::Result second = attempt(target, nullptr, 0);
        QCOMPARE(second.outcome, Outcome::Done);
        QCOMPARE(second.status, 206);
        QVERIFY(second.resumed);
        // Only the missing bytes may cross the wire, while the MD5 below covers the joined file.
        QCOMPARE(second.wireBytes, m_size - kept);
        QCOMPARE(FileChecksum::md5HexNow(target), m_md5);
        QVERIFY(!QFile::exists(part));
    }

    // A validator nginx does not recognise (the file changed there): it answers 200, and the
    // download starts again.
    void otherValidatorStartsAgain_data() {
        QTest::addColumn<QString>("member");
        QTest::newRow("ETag") << "etag";
        QTest::newRow("Last-Modified") << "lastModified";
    }
    void otherValidatorStartsAgain() {
        QFETCH(QString, member);
        const QString target = pausedPart();
        QVERIFY(!target.isEmpty());
        const QString vpath = ResumableDownload::validatorPath(target);
        // Edits the stored validator instead of the served file. The URL and size stay genuine, so
        // the altered member is the only thing that can prevent the resume.
        QJsonObject v = QJsonDocument::fromJson(readAll(vpath)).object();
        if (member == "etag") {
            // A well-formed strong tag that does not match the file's own, so the server has to be
            // the one to reject it.
            v.insert("etag", "\"0-0\"");
        } else {
            // With the tag removed, the date is the only validator left to send.
            v.remove("etag");
            v.insert("lastModified", "Mon, 01 Jan 2001 00:00:00 GMT");
        }
        QFile f(vpath);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QJsonDocument(v).toJson());
        f.close();
        const ResumableDownload::Result second = attempt(target, nullptr, 0);
        QCOMPARE(second.outcome, Outcome::Done);
        QCOMPARE(second.status, 200);
        QVERIFY(!second.resumed);
        // The whole file is transferred again; none of the kept bytes count towards the result.
        QCOMPARE(second.wireBytes, m_size);
        QCOMPARE(FileChecksum::md5HexNow(target), m_md5);
    }
};

QTEST_GUILESS_MAIN(TestResumeNginx)
#include "tst_resume_nginx.moc"
