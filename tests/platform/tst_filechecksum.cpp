// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FileChecksum against md5sum on real files, and an empty answer for whatever cannot be read.
#include "platform/FileChecksum.h"

#include <QCoroTask>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {
// The system's md5sum serves as the independent reference. If the tool is missing, fails or needs
// more than 60 seconds, the result is an empty array.
QByteArray md5sumOf(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("md5sum"), {path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    // The output line starts with the digest, 16 bytes as 32 hex digits; the file name after it is
    // cut off.
    return p.readAllStandardOutput().left(32);
}
} // namespace

class TestFileChecksum : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Fills a file in the shared folder with random bytes and returns its path, or an empty path
    // when it cannot be opened. Size 0 skips the loop but still leaves an empty file behind.
    QString write(const QString& name, qint64 size) {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        QByteArray block(64 * 1024 + 7, Qt::Uninitialized); // not a multiple of the read size
        auto* rng = QRandomGenerator::global();
        for (qint64 left = size; left > 0;) {
            rng->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
            // The last round writes only what is left: 7 MiB + 333 is 7340365 bytes, so 111 full
            // blocks of 65543 and then 65092.
            const qint64 n = qMin<qint64>(left, block.size());
            f.write(block.constData(), n);
            left -= n;
        }
        return path;
    }

private slots:
    void matchesMd5sum_data() {
        QTest::addColumn<qint64>("size");
        QTest::newRow("empty") << qint64(0);
        QTest::newRow("small") << qint64(13);
        QTest::newRow("one read exactly") << FileChecksum::chunkSize;
        QTest::newRow("multi-megabyte") << qint64(7 * 1024 * 1024 + 333);
    }
    void matchesMd5sum() {
        QFETCH(qint64, size);
        const QString path = write(QStringLiteral("f%1.bin").arg(size), size);
        QVERIFY(!path.isEmpty());
        const QByteArray expected = md5sumOf(path);
        // An empty reference would equal an empty answer from FileChecksum, so a failed tool is
        // caught here first.
        QCOMPARE(expected.size(), 32);
        QCOMPARE(QCoro::waitFor(FileChecksum::md5Hex(path)), expected);
        QCOMPARE(FileChecksum::md5HexNow(path), expected);
        QCOMPARE(QCoro::waitFor(FileChecksum::md5Hex(path, size)), expected); // the cap is inclusive
    }

    void emptyWhenUnreadable_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("unreadable") << "unreadable";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link") << "link";
        QTest::newRow("over the cap") << "cap";
    }
    // Both the coroutine and the direct call must answer empty for each kind. "missing" has no
    // branch below: its path is simply never created.
    void emptyWhenUnreadable() {
        QFETCH(QString, kind);
        const QString path = m_dir.filePath("bad-" + kind);
        qint64 cap = -1;
        if (kind == "unreadable") {
            if (::geteuid() == 0)
                QSKIP("root reads any file");
            QVERIFY(!write("bad-unreadable", 100).isEmpty());
            // Leaves the owner no read permission, so the file exists but opening it for reading
            // fails.
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "link") {
            const QString target = write("link-target", 100);
            QVERIFY(QFile::link(target, path));
            // The target itself can be hashed, so an empty answer below comes from the path being
            // a link.
            QCOMPARE(md5sumOf(target).size(), 32);
        } else if (kind == "cap") {
            QVERIFY(!write("bad-cap", 1000).isEmpty());
            // One byte less than the file's 1000, the other side of the inclusive limit.
            cap = 999;
        }
        QVERIFY(QCoro::waitFor(FileChecksum::md5Hex(path, cap)).isEmpty());
        QVERIFY(FileChecksum::md5HexNow(path, cap).isEmpty());
    }

    // The hash runs on another thread: the caller's event loop keeps turning meanwhile.
    void hashesOffTheCallingThread() {
        const QString path = write("big.bin", 64 * 1024 * 1024);
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        // An interval of 0 fires on each turn of the event loop. A hash that blocked this thread
        // would leave ticks at 0.
        timer.start(0);
        const QByteArray got = QCoro::waitFor(FileChecksum::md5Hex(path));
        timer.stop();
        QCOMPARE(got, md5sumOf(path));
        QVERIFY(ticks > 0);
    }
};

QTEST_GUILESS_MAIN(TestFileChecksum)
#include "tst_filechecksum.moc"
