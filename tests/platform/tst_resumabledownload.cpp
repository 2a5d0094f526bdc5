// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ResumableDownload against the sample server over loopback: what each way an attempt ends leaves
// on disk, what the next attempt asks for, and what it costs on the wire.
#include "devserver/DevServer.h"
#include "platform/BandwidthLimiter.h"
#include "platform/FileChecksum.h"
#include "platform/HttpClient.h"
#include "platform/ResumableDownload.h"

#include <QCoroTask>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using Outcome = ResumableDownload::Outcome;
using Result = ResumableDownload::Result;

namespace {
// Comes to 3145851 bytes. Being a constant, it lets the tests state exact wire counts, such as
// kSize - kept for a resumed attempt.
constexpr qint64 kSize = 3 * 1024 * 1024 + 123; // several network reads, not a round number

// Lower-case hex digits, not the raw 16 bytes, because that is the form Options::md5 is given in.
QByteArray md5(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// A file that cannot be opened reads as empty, so a comparison with non-empty expected bytes also
// proves that the file exists.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates first, so a shorter text leaves no tail of the old content, and a short write counts
// as failure.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
} // namespace

// Most cases follow one pattern: init() publishes a new random body, attempt() runs one download
// to its end, and the checks look at the files on disk, the Result and the server's request log.
// Resume cases call attempt() twice with the same target, since the part and validator files
// beside that target are what carries over between two ResumableDownload objects.
class TestResumableDownload : public QObject {
    Q_OBJECT
    QTemporaryDir m_data; // the server's files
    // Separate from m_data, so nothing a download writes can turn up among the served files.
    QTemporaryDir m_out;  // where downloads go
    // Declared after m_data on purpose: members are destroyed in reverse order, so the server goes
    // away before the folder it serves is deleted.
    std::unique_ptr<DevServer> m_server;
    QByteArray m_body;
    // Counts up for the whole run and is not reset by init(), so data rows of one test do not meet
    // each other's part files.
    int m_serial = 0;

    // Usable only after initTestCase(), because the port is not known until the server listens.
    QString url() const { return m_server->origin() + "/media/file.bin"; }
    // Each call names another folder (sub1, sub2 and so on), so a test calls it once and keeps the
    // string. The folder is only named, not created; tests that place a file there beforehand need
    // mkpath first.
    QString freshTarget() { return m_out.filePath(QStringLiteral("sub%1/file.bin").arg(++m_serial)); }

    // Describes the body being served at the moment of the call. A test that replaces the body has
    // to call this again after serve(), or the size and MD5 would still be those of the old one.
    ResumableDownload::Options options(bool withMd5 = true) const {
        ResumableDownload::Options o;
        o.stallTimeoutMs = 10000;
        o.maxBytes = 64 * 1024 * 1024;
        o.expectedSize = m_body.size();
        if (withMd5)
            o.md5 = md5(m_body);
        return o;
    }

    // One attempt; during (when given) runs with the download at each progress report.
    Result attempt(const QString& target, ResumableDownload::Options o,
                   const std::function<void(ResumableDownload*, qint64)>& during = {}, QString address = {}) {
        // The progress callback has to be in the options before the download exists, so it
        // captures this pointer by reference. The pointer is filled in after construction and
        // before run(), so it is valid once reports arrive.
        ResumableDownload* dl = nullptr;
        if (during)
            o.progress = [&](qint64 received, qint64) { during(dl, received); };
        ResumableDownload download(HttpClient::request(QUrl(address.isEmpty() ? url() : address)), target, o);
        dl = &download;
        // Runs an event loop until the coroutine has finished, which keeps the locals the callback
        // refers to alive for as long as it can be called.
        return QCoro::waitFor(download.run());
    }

    // The Range header of the last request for the file ("" when it had none).
    QByteArray lastRange() const {
        // Held in a local so that both iterators walk the same list. It is searched from the
        // newest entry back.
        const auto log = m_server->requests();
        for (auto it = log.crbegin(); it != log.crend(); ++it)
            if (it->path.startsWith("/media/"))
                return it->header("Range");
        // A value no real header has, so a test expecting "no Range" cannot pass merely because no
        // request reached the server.
        return "none";
    }

    // Keeps m_body and the file on disk in step, as options() and the content checks rely on it. A
    // failing QVERIFY here leaves only this helper; the test is marked as failed but its body goes
    // on.
    void serve(const QByteArray& body) {
        m_body = body;
        QVERIFY(writeFile(m_data.filePath("files/media/file.bin"), body));
    }

private slots:
    // The folder must exist before init() writes into it, since QFile does not create folders.
    // Port 0 lets the system choose a free port, so parallel runs do not collide.
    void initTestCase() {
        QVERIFY(QDir().mkpath(m_data.filePath("files/media")));
        m_server = std::make_unique<DevServer>(m_data.path());
        QVERIFY(m_server->listen(0));
    }
    // Qt Test calls this before each test function and again for each data row, so faults, log
    // entries and the shared rate set by one row do not reach the next. A rate of 0 means
    // unlimited.
    void init() {
        QByteArray body(kSize, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(body.data()), body.size() / 4);
        serve(body);
        m_server->clearFaults();
        m_server->clearLog();
        BandwidthLimiter::shared()->setBytesPerSecond(0);
    }

    void freshDownload() {
        const QString target = freshTarget();
        qint64 lastProgress = 0;
        // The callback keeps only the latest count, so the check below proves that the last report
        // covers the whole body.
        const Result r =
            attempt(target, options(), [&](ResumableDownload*, qint64 got) { lastProgress = got; });
        QCOMPARE(r.outcome, Outcome::Done);
        QCOMPARE(r.status, 200);
        QCOMPARE(r.wireBytes, kSize);
        QCOMPARE(r.size, kSize);
        // With a status of 200 and wireBytes equal to size, this pins down a download that took
        // nothing from disk.
        QVERIFY(!r.resumed);
        QCOMPARE(lastProgress, kSize);
        QCOMPARE(readAll(target), m_body);
        QVERIFY(!QFile::exists(ResumableDownload::partPath(target)));
        QVERIFY(!QFile::exists(ResumableDownload::validatorPath(target)));
        QCOMPARE(lastRange(), QByteArray());
    }

    // The first attempt ends early in different ways; the second asks for the rest only.
    void resumesAfterAnEarlyEnd_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("firstOutcome");
        QTest::newRow("connection dropped") << "drop" << int(Outcome::NetworkError);
        QTest::newRow("paused") << "pause" << int(Outcome::Paused);
        // The one row that leaves nothing to resume from; the expectations below switch on kept >
        // 0 to cover it.
        QTest::newRow("stalled before any byte") << "stall" << int(Outcome::TimedOut);
    }
    void resumesAfterAnEarlyEnd() {
        QFETCH(QString, how);
        QFETCH(int, firstOutcome);
        const QString target = freshTarget();
        // 1048583 bytes, an odd offset so that the cut does not fall on a round block boundary.
        const qint64 cut = 1024 * 1024 + 7;
        ResumableDownload::Options o = options();
        std::function<void(ResumableDownload*, qint64)> during;
        if (how == "drop") {
            m_server->setDropAfter("/media/file.bin", cut, 1);
        } else if (how == "pause") {
            during = [&](ResumableDownload* dl, qint64 got) {
                // Reports follow network reads, so the count can jump past the cut without ever
                // equalling it. The part may therefore be larger than cut.
                if (got >= cut)
                    dl->pause();
            };
        } else {
            o.stallTimeoutMs = 600;
            m_server->setDelay("/media/file.bin", 5000); // nothing arrives in time
        }
        const Result first = attempt(target, o, during);
        QCOMPARE(int(first.outcome), firstOutcome);
        QVERIFY(!QFile::exists(target));
        const QString part = ResumableDownload::partPath(target);
        // Measured on disk instead of assumed from cut. QFileInfo gives 0 for a missing file, so
        // the stalled row works whether or not an empty part was left.
        const qint64 kept = QFileInfo(part).size();
        QCOMPARE(first.size, kept);
        // If the whole body had arrived before the early end, the second attempt would have
        // nothing left to fetch and the test would prove nothing about resuming.
        QVERIFY2(first.size < kSize, qPrintable(QString::number(first.size)));
        if (how != "stall") {
            QVERIFY(kept >= cut);
            // The part must be an exact prefix of the body, or appending the rest would give a
            // damaged file.
            QCOMPARE(readAll(part), m_body.left(kept));
            QVERIFY(QFile::exists(ResumableDownload::validatorPath(target)));
        }
        // The delay or drop must be gone before the second attempt, which has to run undisturbed.
        m_server->clearFaults();
        const Result second = attempt(target, options());
        QCOMPARE(second.outcome, Outcome::Done);
        QCOMPARE(second.resumed, kept > 0);
        QCOMPARE(second.status, kept > 0 ? 206 : 200);
        // If 1100000 bytes were kept, for example, the second attempt must transfer 3145851 -
        // 1100000 = 2045851 bytes and ask for "bytes=1100000-". With nothing kept it transfers all
        // 3145851 and sends no Range.
        QCOMPARE(second.wireBytes, kSize - kept); // the rest only
        QCOMPARE(readAll(target), m_body);
        QCOMPARE(lastRange(), kept > 0 ? "bytes=" + QByteArray::number(kept) + "-" : QByteArray());
        QVERIFY(!QFile::exists(part));
        QVERIFY(!QFile::exists(ResumableDownload::validatorPath(target)));
    }

    // The file on the server changed between attempts: If-Range does not match, 200 starts again.
    void changedOnTheServerStartsAgain() {
        const QString target = freshTarget();
        const Result first = attempt(target, options(), [](ResumableDownload* dl, qint64 got) {
            if (got >= 500000)
                dl->pause();
        });
        QCOMPARE(first.outcome, Outcome::Paused);
        QByteArray changed = m_body;
        // Byte 10 lies in the part already kept and the last byte in the rest. Joining the old
        // start to the new end would give a file of the right length with wrong content, so the
        // size alone could not reveal the mix.
        changed[10] = char(~changed[10]);
        changed[kSize - 1] = char(~changed[kSize - 1]);
        QTest::qWait(20); // another modification time, so another tag
        serve(changed);
        // options() is evaluated again here and so carries the MD5 of the changed body.
        const Result second = attempt(target, options());
        QCOMPARE(second.outcome, Outcome::Done);
        QCOMPARE(second.status, 200);
        QVERIFY(!second.resumed);
        QCOMPARE(second.wireBytes, kSize);
        QCOMPARE(readAll(target), changed);
        // Shows that the client did ask to resume, and that the full answer came from the server's
        // decision.
        QVERIFY(lastRange().startsWith("bytes="));
    }

    // The whole file already in the part: the server answers 416, what is there is checked.
    void rangeNotSatisfiableVerifies_data() {
        QTest::addColumn<bool>("good");
        QTest::newRow("part is the whole file") << true;
        QTest::newRow("part is the whole length, damaged") << false;
    }
    void rangeNotSatisfiableVerifies() {
        QFETCH(bool, good);
        const QString target = freshTarget();
        // This attempt is needed for its validator file. Without a matching one the second attempt
        // would start from zero and never reach the 416 case.
        const Result first = attempt(target, options(), [](ResumableDownload* dl, qint64 got) {
            if (got >= 100000)
                dl->pause();
        });
        QCOMPARE(first.outcome, Outcome::Paused);
        QByteArray whole = m_body;
        if (!good)
            whole[5] = char(~whole[5]);
        QVERIFY(writeFile(ResumableDownload::partPath(target), whole)); // as if the rest had arrived
        const Result second = attempt(target, options());
        // The part holds 3145851 bytes, so the requested range starts just past the last byte,
        // which has offset 3145850. No body bytes are fetched and the outcome rests on what is on
        // disk.
        QCOMPARE(second.status, 416);
        QCOMPARE(second.wireBytes, 0);
        QCOMPARE(second.outcome, good ? Outcome::Done : Outcome::Corrupt);
        QCOMPARE(QFile::exists(target), good);
        // Gone in both rows: a good part has become the final file, and a damaged one must not be
        // offered for resuming again.
        QVERIFY(!QFile::exists(ResumableDownload::partPath(target)));
        if (good)
            QCOMPARE(readAll(target), m_body);
    }

    // A damaged body: Corrupt, no final file and no part; an earlier good file stays.
    void corruptBodyIsRefused_data() {
        QTest::addColumn<bool>("withMd5");
        QTest::addColumn<int>("outcome");
        QTest::newRow("checked by MD5") << true << int(Outcome::Corrupt);
        // Records the limit of the size check: without an MD5, a damaged body of the right length
        // ends as Done.
        QTest::newRow("size only cannot tell") << false << int(Outcome::Done);
    }
    void corruptBodyIsRefused() {
        QFETCH(bool, withMd5);
        QFETCH(int, outcome);
        const QString target = freshTarget();
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        // Stands in for a good file from an earlier run, which a refused download must leave
        // untouched.
        QVERIFY(writeFile(target, "earlier"));
        m_server->setCorruptBody("/media/file.bin");
        const Result r = attempt(target, options(withMd5));
        QCOMPARE(int(r.outcome), outcome);
        QVERIFY(!QFile::exists(ResumableDownload::partPath(target)));
        QVERIFY(!QFile::exists(ResumableDownload::validatorPath(target)));
        // Without the MD5 the download succeeds and replaces the earlier file, so its old text is
        // expected only in the checked row.
        if (withMd5)
            QCOMPARE(readAll(target), QByteArray("earlier"));
    }

    void sizeMismatch_data() {
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<int>("outcome");
        QTest::newRow("catalogue says more") << kSize + 1 << qint64(64 << 20) << int(Outcome::Corrupt);
        QTest::newRow("catalogue says less") << kSize - 1 << qint64(64 << 20) << int(Outcome::Corrupt);
        // The expected size is -1, meaning unknown, so the cap alone decides. It is 3145850, one
        // byte less than the body.
        QTest::newRow("over the cap") << qint64(-1) << kSize - 1 << int(Outcome::OverCap);
        QTest::newRow("unknown size") << qint64(-1) << qint64(64 << 20) << int(Outcome::Done);
    }
    void sizeMismatch() {
        QFETCH(qint64, expected);
        QFETCH(qint64, cap);
        QFETCH(int, outcome);
        const QString target = freshTarget();
        // No MD5, so the result can come only from the size and the cap.
        ResumableDownload::Options o = options(false);
        o.expectedSize = expected;
        o.maxBytes = cap;
        const Result r = attempt(target, o);
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(QFile::exists(target), outcome == int(Outcome::Done));
        QVERIFY(!QFile::exists(ResumableDownload::partPath(target)));
    }

    // Where pause() keeps the part and its validator for the next attempt, cancel() must leave
    // neither, nor a final file.
    void cancelDeletesThePart() {
        const QString target = freshTarget();
        const Result r = attempt(target, options(), [](ResumableDownload* dl, qint64 got) {
            if (got >= 500000)
                dl->cancel();
        });
        QCOMPARE(r.outcome, Outcome::Cancelled);
        QVERIFY(!QFile::exists(target));
        QVERIFY(!QFile::exists(ResumableDownload::partPath(target)));
        QVERIFY(!QFile::exists(ResumableDownload::validatorPath(target)));
    }

    void httpErrorKeepsAnEarlierPart() {
        const QString target = freshTarget();
        QCOMPARE(attempt(target, options(),
                         [](ResumableDownload* dl, qint64 got) {
                             if (got >= 200000)
                                 dl->pause();
                         })
                     .outcome,
                 Outcome::Paused);
        // Taken before the failing request, to compare with the size after it.
        const qint64 kept = QFileInfo(ResumableDownload::partPath(target)).size();
        m_server->setStatus("/media/file.bin", 503);
        const Result r = attempt(target, options());
        QCOMPARE(r.outcome, Outcome::HttpError);
        QCOMPARE(r.status, 503);
        // An unchanged size shows that the error answer was neither appended to the part nor
        // written over it.
        QCOMPARE(QFileInfo(ResumableDownload::partPath(target)).size(), kept);
        m_server->clearFaults();
        // The kept bytes are still usable: the attempt after the error fetches only the rest.
        QCOMPARE(attempt(target, options()).wireBytes, kSize - kept);
        QCOMPARE(readAll(target), m_body);
    }

    // What stands beside the part file is read as hostile: anything odd starts from zero, safely.
    void hostileValidatorStartsFromZero_data() {
        QTest::addColumn<QByteArray>("validator");
        // A mebibyte of leading spaces is legal JSON whitespace, so this row differs from the next
        // one, which cannot be parsed.
        QTest::newRow("huge") << QByteArray(1 << 20, ' ') + "{}";
        QTest::newRow("not JSON") << QByteArray("{\"url\": ");
        QTest::newRow("a list") << QByteArray("[1, 2]");
        // A well-formed entry with a strong tag, but for another URL; its tag says nothing about
        // the file being fetched.
        QTest::newRow("another address")
            << QByteArray("{\"url\":\"http://127.0.0.1:1/other\",\"etag\":\"\\\"x\\\"\"}");
        QTest::newRow("no validator") << QByteArray("{\"url\":\"URL\"}");
        // The JSON escapes decode to a real carriage return and line feed, which would begin a new
        // header line if the tag were copied into the request.
        QTest::newRow("control characters")
            << QByteArray("{\"url\":\"URL\",\"etag\":\"\\\"a\\r\\nX-Evil: 1\\\"\"}");
        // HTTP requires a strong validator in If-Range, so a weak tag cannot vouch for the bytes
        // already kept.
        QTest::newRow("weak tag only") << QByteArray("{\"url\":\"URL\",\"etag\":\"W/\\\"a\\\"\"}");
        // Address and tag are the genuine ones, leaving the recorded size as the only fault: 10
        // bytes against a part of at least 200000.
        QTest::newRow("size below the part") << QByteArray("{\"url\":\"URL\",\"etag\":\"ETAG\",\"size\":10}");
    }
    void hostileValidatorStartsFromZero() {
        QFETCH(QByteArray, validator);
        const QString target = freshTarget();
        QCOMPARE(attempt(target, options(),
                         [](ResumableDownload* dl, qint64 got) {
                             if (got >= 200000)
                                 dl->pause();
                         })
                     .outcome,
                 Outcome::Paused);
        // A real validator is read first, because the last row needs the server's actual tag.
        const QByteArray stored = readAll(ResumableDownload::validatorPath(target));
        const QByteArray etag = QJsonDocument::fromJson(stored).object().value("etag").toString().toLatin1();
        QVERIFY(!etag.isEmpty());
        // The placeholders URL and ETAG become real values, so each row fails for its own reason.
        // The tag contains quotes, which must be escaped inside a JSON string; replace() changes
        // its object in place, hence the copy of etag. Matching is case-sensitive, so the
        // lower-case keys stay as they are.
        validator.replace("URL", url().toLatin1()).replace("ETAG", QByteArray(etag).replace("\"", "\\\""));
        QVERIFY(writeFile(ResumableDownload::validatorPath(target), validator));
        m_server->clearLog();
        const Result r = attempt(target, options());
        QCOMPARE(r.outcome, Outcome::Done);
        QVERIFY(!r.resumed);
        QCOMPARE(r.wireBytes, kSize);
        // Stricter than getting a full answer: the client must not even ask for a range on the
        // strength of such a validator.
        QCOMPARE(lastRange(), QByteArray());
        QCOMPARE(readAll(target), m_body);
    }

    // The stored validator as written is what makes the resume happen (the fixture above is fair).
    void storedValidatorResumes() {
        const QString target = freshTarget();
        QCOMPARE(attempt(target, options(),
                         [](ResumableDownload* dl, qint64 got) {
                             if (got >= 200000)
                                 dl->pause();
                         })
                     .outcome,
                 Outcome::Paused);
        const QJsonObject v =
            QJsonDocument::fromJson(readAll(ResumableDownload::validatorPath(target))).object();
        QCOMPARE(v.value("url").toString(), url());
        // JSON numbers are read as doubles, which hold whole numbers of this size exactly.
        QCOMPARE(qint64(v.value("size").toDouble()), kSize);
        QVERIFY(v.value("lastModified").toString().endsWith("GMT"));
        QVERIFY(attempt(target, options()).resumed);
    }

    // A link at the part name (or the final name) is replaced, never written through.
    void linksAreNotFollowed_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("part") << "part";
        QTest::newRow("validator") << "validator";
        QTest::newRow("final") << "final";
    }
    void linksAreNotFollowed() {
        QFETCH(QString, where);
        const QString target = freshTarget();
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        // freshTarget() has just raised m_serial, so each row gets its own victim file.
        const QString victim = m_out.filePath(QStringLiteral("victim%1").arg(m_serial));
        QVERIFY(writeFile(victim, "keep me"));
        const QString at = where == "part"        ? ResumableDownload::partPath(target)
                           : where == "validator" ? ResumableDownload::validatorPath(target)
                                                  : target;
        // The link exists before the download starts, so the download meets it when it first uses
        // that name.
        QVERIFY(QFile::link(victim, at));
        const Result r = attempt(target, options());
        QCOMPARE(r.outcome, Outcome::Done);
        // Writing through the link would have overwritten this text with downloaded bytes or
        // validator JSON.
        QCOMPARE(readAll(victim), QByteArray("keep me"));
        QVERIFY(!QFileInfo(target).isSymLink());
        QCOMPARE(readAll(target), m_body);
    }

    void stallTimesOut() {
        const QString target = freshTarget();
        m_server->setDelay("/media/file.bin", 3000);
        ResumableDownload::Options o = options();
        o.stallTimeoutMs = 300;
        QElapsedTimer clock;
        clock.start();
        const Result r = attempt(target, o);
        QCOMPARE(r.outcome, Outcome::TimedOut);
        // The bound lies between the 300 ms timeout and the server's 3000 ms delay, so passing
        // shows that the timeout ended the attempt and not a late answer.
        QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!QFile::exists(target));
    }

    void networkErrorBeforeAnyAnswer() {
        const QString target = freshTarget();
        // Nothing is expected to listen on port 1, so the connection is refused. A status of 0
        // then means that no HTTP answer was received.
        const Result r = attempt(target, options(), {}, QStringLiteral("http://127.0.0.1:1/media/file.bin"));
        QCOMPARE(r.outcome, Outcome::NetworkError);
        QCOMPARE(r.status, 0);
        QVERIFY(!r.error.isEmpty());
    }

    void secondAttemptAtOneNameAtOnceFails() {
        const QString target = freshTarget();
        ResumableDownload a(HttpClient::request(QUrl(url())), target, options());
        ResumableDownload b(HttpClient::request(QUrl(url())), target, options());
        // QCoro tasks start running when called, so the first download has reached its first
        // suspension point before the second one begins.
        auto first = a.run();
        const Result second = QCoro::waitFor(b.run());
        QCOMPARE(second.outcome, Outcome::NetworkError);
        // The refusal shares its outcome with real network failures, so the error text is what
        // tells them apart.
        QVERIFY(second.error.contains("already"));
        // The refused attempt must not disturb the files of the running one, which still has to
        // finish with the right content.
        QCOMPARE(QCoro::waitFor(std::move(first)).outcome, Outcome::Done);
        QCOMPARE(readAll(target), m_body);
    }

    // The limiter holds a download near its rate (coarse bound here; bench/offline measures it).
    void limiterHoldsTheRate() {
        const QString target = freshTarget();
        const qint64 rate = 4 * 1024 * 1024;
        // A local limiter, so the shared one keeps its rate. It must outlive the attempt, which
        // holds only a pointer to it.
        BandwidthLimiter limiter;
        limiter.setBytesPerSecond(rate);
        QCOMPARE(limiter.bytesPerSecond(), rate);
        ResumableDownload::Options o = options();
        o.limiter = &limiter;
        QElapsedTimer clock;
        clock.start();
        const Result r = attempt(target, o);
        const double seconds = clock.elapsed() / 1000.0;
        QCOMPARE(r.outcome, Outcome::Done);
        // At 4194304 bytes per second the body should take about 0.75 s. The bounds accept roughly
        // 0.6 s (1.25 times the rate) to 1.5 s (half the rate), leaving room for a busy machine.
        const double measured = double(kSize) / seconds;
        // Unlimited, loopback takes a few milliseconds; limited, it must take about 0.75 s.
        QVERIFY2(measured < rate * 1.25 && measured > rate * 0.5, qPrintable(QString::number(measured)));
        limiter.setBytesPerSecond(0);
        // With the rate back at 0, a request is granted in full.
        QCOMPARE(limiter.take(12345), 12345);
    }
};

// Supplies an event loop without needing a display.
QTEST_GUILESS_MAIN(TestResumableDownload)
#include "tst_resumabledownload.moc"
