// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every fault the sample server can play on a resumable download, in one table: what the attempt
// ends with, what it leaves on disk (never a final file that is not verified, never the loss of
// an earlier good copy), and that the next attempt, once the server mends, finishes with the right
// bytes while fetching no more than it must.
#include "devserver/DevServer.h"
#include "platform/FileChecksum.h"
#include "platform/HttpClient.h"
#include "platform/ResumableDownload.h"

#include <QCoroTask>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Outcome = ResumableDownload::Outcome;

namespace {
// apply() turns each value into a server setting, and the data function says what the attempt must
// end with and whether its part file stays.
enum class Fault {
    Drop,
    DropAfter,
    Truncated,
    Corrupt,
    RangeRefused,
    Oversize,
    // As Oversize, but the server does not announce the size. The expected end differs: OverCap
    // when the size is announced, Corrupt when it is not.
    OversizeUnannounced,
    Endless,
    Stall,
    Status500,
    Throttle
};

const QString kPath = QStringLiteral("/media/sample-240p.mp4");
// The file the server sends, read straight from disk. It gives the expected bytes, size and MD5
// without going through a download.
const QString kSource = QStringLiteral(BRELTA_DEVSERVER_DATA "/files/media/sample-240p.mp4");
// The time without data after which an attempt gives up. The stall fault waits four times as long,
// 2400 ms.
constexpr int kStallMs = 600;
constexpr qint64 kCut = 60000; // where the drop-after fault closes the connection

// A file that cannot be opened reads as empty, which cannot equal the texts and bodies expected
// here.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// A row makes two attempts on the same target. The first meets the fault and must leave the
// earlier copy alone; what it leaves in the part file decides what the second, on a mended server,
// has to fetch. The throttled row ends after the first attempt, as that one succeeds.
class TestResumeFaults : public QObject {
    Q_OBJECT
    std::unique_ptr<DevServer> m_server;
    QTemporaryDir m_dir;
    QByteArray m_body;
    // Gives each row a folder of its own, d1, d2 and so on, so no part file of one row is resumed
    // by the next.
    int m_serial = 0;

    // Both attempts use the same options, as a later start of the program would. The expected size
    // and MD5 are what lets a wrong body be recognised. The download object is local, which is
    // fine because waitFor() returns after run() has ended.
    ResumableDownload::Result attempt(const QString& target) {
        ResumableDownload::Options o;
        o.stallTimeoutMs = kStallMs;
        // 16 MiB, far above the sample and far below the 2 GiB of the unannounced oversize body.
        o.maxBytes = 16 * 1024 * 1024;
        o.expectedSize = m_body.size();
        o.md5 = FileChecksum::md5HexNow(kSource);
        ResumableDownload dl(HttpClient::request(QUrl(m_server->origin() + kPath)), target, o);
        return QCoro::waitFor(dl.run());
    }

    // Takes the target because one fault also needs files beside it; the others are settings on
    // the server alone.
    void apply(Fault f, const QString& target) {
        switch (f) {
        case Fault::Drop:
            m_server->setDropConnection(kPath);
            break;
        case Fault::DropAfter:
            m_server->setDropAfter(kPath, kCut);
            break;
        case Fault::Truncated:
            m_server->setTruncated(kPath);
            break;
        case Fault::Corrupt:
            m_server->setCorruptBody(kPath);
            break;
        case Fault::RangeRefused: {
            // A part already there, and a 416 that does not say the file is complete.
            QFile part(ResumableDownload::partPath(target));
            QVERIFY(part.open(QIODevice::WriteOnly));
            // These are the true first 1000 bytes, so the part is a believable start of the file
            // and the refusal comes from the 416 alone.
            part.write(m_body.left(1000));
            QFile v(ResumableDownload::validatorPath(target));
            QVERIFY(v.open(QIODevice::WriteOnly));
            // The validator ties the part to this address and to the full size. The etag's value
            // includes its own quotes, as in the HTTP header, hence the double escaping. Both
            // files are closed at the end of this block, before the attempt reads them.
            v.write("{\"url\":\"" + (m_server->origin() + kPath).toUtf8() +
                    "\",\"etag\":\"\\\"x\\\"\",\"size\":" + QByteArray::number(m_body.size()) + "}");
            m_server->setStatus(kPath, 416);
            break;
        }
        case Fault::Oversize:
            m_server->setOversizeBody(kPath);
            break;
        case Fault::OversizeUnannounced:
            // The LL suffix makes the product 64 bits wide; 2 GiB does not fit in a 32-bit int.
            m_server->setOversizeBody(kPath, 2LL * 1024 * 1024 * 1024, false);
            break;
        case Fault::Endless:
            m_server->setEndlessBody(kPath);
            break;
        case Fault::Stall:
            m_server->setDelay(kPath, kStallMs * 4);
            break;
        case Fault::Status500:
            m_server->setStatus(kPath, 500);
            break;
        case Fault::Throttle:
            m_server->setThrottle(kPath, 512 * 1024); // slow, but never silent for long
            break;
        }
    }

private slots:
    void initTestCase() {
        m_server = std::make_unique<DevServer>(QStringLiteral(BRELTA_DEVSERVER_DATA));
        // Port 0 lets the system choose a free port, so addresses are built from origin().
        QVERIFY(m_server->listen(0));
        m_body = readAll(kSource);
        // Keeps the cut at 60000 bytes well inside the file, so that fault leaves a part and not a
        // whole download.
        QVERIFY(m_body.size() > 100000);
    }
    void init() {
        // The throttled row returns before it clears its fault, so the next row relies on this.
        m_server->clearFaults();
        m_server->clearLog();
    }

    void faultEndsTheAttemptSafely_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("partKept"); // the next attempt continues it
        // The connection closes before any body arrives, so there is nothing to keep. The next two
        // rows did receive good bytes and must keep them.
        QTest::newRow("dropped before an answer") << Fault::Drop << int(Outcome::NetworkError) << false;
        QTest::newRow("dropped after some bytes") << Fault::DropAfter << int(Outcome::NetworkError) << true;
        QTest::newRow("truncated") << Fault::Truncated << int(Outcome::NetworkError) << true;
        // All the bytes arrived but the checksum is wrong. Which of them are bad is unknown, so
        // the part must go and the next attempt starts at zero.
        QTest::newRow("corrupt body") << Fault::Corrupt << int(Outcome::Corrupt) << false;
        // The part placed by apply() is thrown away too; keeping it would bring the same refusal
        // on each later attempt.
        QTest::newRow("416, part incomplete") << Fault::RangeRefused << int(Outcome::Corrupt) << false;
        QTest::newRow("oversize") << Fault::Oversize << int(Outcome::OverCap) << false;
        QTest::newRow("oversize, unannounced")
            << Fault::OversizeUnannounced << int(Outcome::Corrupt) << false;
        QTest::newRow("endless") << Fault::Endless << int(Outcome::Corrupt) << false;
        QTest::newRow("stalled") << Fault::Stall << int(Outcome::TimedOut) << false;
        QTest::newRow("500") << Fault::Status500 << int(Outcome::HttpError) << false;
        QTest::newRow("throttled") << Fault::Throttle << int(Outcome::Done) << false;
    }
    void faultEndsTheAttemptSafely() {
        QFETCH(Fault, fault);
        QFETCH(int, outcome);
        QFETCH(bool, partKept);
        const QString target = m_dir.filePath(QStringLiteral("d%1/video.mp4").arg(++m_serial));
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        {
            // Closed by the end of the block, so the text is on disk before the attempt starts.
            QFile earlier(target);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("the earlier copy");
        }
        apply(fault, target);
        const ResumableDownload::Result first = attempt(target);
        QCOMPARE(int(first.outcome), outcome);
        const QString part = ResumableDownload::partPath(target);
        // Measured before the second attempt, which uses the part up. Without a part the value is
        // 0 and the whole body is expected again.
        const qint64 kept = QFileInfo::exists(part) ? QFileInfo(part).size() : 0;
        if (first.outcome == Outcome::Done) {
            QCOMPARE(readAll(target), m_body);
            return;
        }
        QCOMPARE(readAll(target), QByteArray("the earlier copy"));
        QCOMPARE(kept > 0, partKept);
        // What is kept must be an exact beginning of the file, since the next attempt appends to
        // it.
        if (partKept)
            QCOMPARE(readAll(part), m_body.left(kept));

        // The server mends: the next attempt finishes, asking only for what is missing.
        m_server->clearFaults();
        const ResumableDownload::Result second = attempt(target);
        QCOMPARE(second.outcome, Outcome::Done);
        QCOMPARE(second.resumed, partKept);
        // Proves that no byte is fetched twice. If 60000 bytes were kept, the second attempt may
        // receive the body's size less 60000; with nothing kept it must receive all of it.
        QCOMPARE(second.wireBytes, m_body.size() - kept);
        QCOMPARE(FileChecksum::md5HexNow(target), FileChecksum::md5HexNow(kSource));
        // The part and its validator belong together and both go after success, or a later
        // download would try to continue a finished file.
        QVERIFY(!QFile::exists(part));
        QVERIFY(!QFile::exists(ResumableDownload::validatorPath(target)));
    }
};

QTEST_GUILESS_MAIN(TestResumeFaults)
#include "tst_resumefaults.moc"
