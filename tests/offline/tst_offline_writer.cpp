// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "offline/CoalescingFileWriter.h"
#include "offline/OfflineFiles.h"

#include <QCoroTask>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <vector>

// Exercises CoalescingFileWriter on real files in temporary folders, then the file name and time
// stamp helpers of OfflineFiles. The writer gets a callback that returns a Job, a path plus a
// function that produces the bytes. The tests change the state behind that callback around save,
// request, hold, release, flush and destruction, then compare the file and often the number of
// writes.
class TestOfflineWriter : public QObject {
    Q_OBJECT
private slots:
    void coalescesSavesDuringAWrite();
    void heldWriterWritesNothingUntilReleased();
    void failedWriteKeepsOldFileAndReportsFalse();
    void writesPendingStateWhenDestroyed();
    void burstsAndTeardownsStaySafe();
    void safeFileNames_data();
    void safeFileNames();
    void timeStamps_data();
    void timeStamps();
};

namespace {
// The marker tells a missing file from an empty one.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

void TestOfflineWriter::coalescesSavesDuringAWrite() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/state.txt";
    int state = 0;
    std::atomic<int> encodes{0};
    CoalescingFileWriter writer([&] {
        CoalescingFileWriter::Job job;
        job.path = path;
        // The state is copied here, and encode uses only the copy, because the test goes on
        // changing state while a slow encode runs. The counter is atomic for the same reason.
        const int snapshot = state;
        job.encode = [snapshot, &encodes] {
            ++encodes;
            QThread::msleep(100); // a slow encode: later saves arrive meanwhile
            return QByteArray::number(snapshot);
        };
        return job;
    });
    std::vector<QCoro::Task<bool>> waits;
    // Nothing in this loop returns to the event loop, so all twenty saves are asked for before the
    // test can see any write finish.
    for (int i = 1; i <= 20; ++i) {
        state = i;
        waits.push_back(writer.save());
    }
    // Every save must report true, including those whose own value was never written because a
    // later one replaced it.
    for (auto& w : waits)
        QVERIFY(QCoro::waitFor(w));
    QCOMPARE(readAll(path), QByteArray("20"));
    // The first write carries state 1, all later saves share one write of the latest state.
    QCOMPARE(writer.writeCount(), 2);
    QCOMPARE(encodes.load(), 2);
}

void TestOfflineWriter::heldWriterWritesNothingUntilReleased() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/held.txt";
    QByteArray state = "a";
    CoalescingFileWriter writer([&] {
        const QByteArray s = state;
        return CoalescingFileWriter::Job{path, [s] { return s; }, {}};
    });
    writer.hold();
    auto pending = writer.save();
    // Changed after save() but before release(): the callback must be asked only when the write
    // starts, so the file ends up with "b" and one write serves both the save and the request.
    state = "b";
    writer.request();
    // Gives a writer that ignores the hold enough time to be caught.
    QTest::qWait(100);
    QVERIFY(!QFile::exists(path));
    writer.release();
    QVERIFY(QCoro::waitFor(pending));
    // Makes sure nothing is still queued, so that the count below is final.
    QVERIFY(QCoro::waitFor(writer.flush()));
    QCOMPARE(readAll(path), QByteArray("b"));
    QCOMPARE(writer.writeCount(), 1);
}

void TestOfflineWriter::failedWriteKeepsOldFileAndReportsFalse() {
    // The final name is taken by a folder: the rename at the end fails for every user, root too.
    QTemporaryDir dir;
    const QString path = dir.path() + "/state.json";
    QVERIFY(QDir().mkpath(path));
    QFile inside(path + "/kept.txt");
    QVERIFY(inside.open(QIODevice::WriteOnly));
    // The file in the folder gives the test old contents to find unharmed after the failure.
    inside.write("old");
    inside.close();
    QString reported;
    CoalescingFileWriter writer([&] {
        return CoalescingFileWriter::Job{path, [] { return QByteArray("new"); }, {}};
    });
    writer.setErrorHandler([&](const QString& e) { reported = e; });
    QVERIFY(!QCoro::waitFor(writer.save()));
    QVERIFY(!reported.isEmpty());
    QCOMPARE(readAll(path + "/kept.txt"), QByteArray("old"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestOfflineWriter::burstsAndTeardownsStaySafe() {
    // Writes that end back to back while several coroutines wait on them, and writers destroyed
    // with writes in flight and waiters pending: nothing may touch freed memory (run under ASan).
    QTemporaryDir dir;
    int written = 0;
    // The round number mixes the cases: it picks one of five reused files, a burst of 2 to 7 saves
    // and one of three ways to end the writer. Round 7 uses burst-2.txt, makes 3 saves and deletes
    // the writer with a request in flight.
    for (int round = 0; round < 150; ++round) {
        const QString path = dir.path() + QStringLiteral("/burst-%1.txt").arg(round % 5);
        int state = 0;
        auto* writer = new CoalescingFileWriter([&state, path] {
            const int snapshot = state;
            return CoalescingFileWriter::Job{path, [snapshot] { return QByteArray::number(snapshot); }, {}};
        });
        std::vector<QCoro::Task<bool>> waits;
        const int burst = 2 + round % 6;
        for (int i = 0; i < burst; ++i) {
            ++state;
            waits.push_back(writer->save());
            // Events run after every other save only, so some writes finish between saves while
            // other saves pile up behind a running one.
            if (i % 2 == 0)
                QCoreApplication::processEvents();
        }
        if (round % 3 == 0) {
            // Destroyed at once, writes in flight and coroutines still waiting.
            delete writer;
            // Read directly after the delete, so the destructor itself must have put the latest
            // state on disk; in round 0 that is "2".
            QCOMPARE(readAll(path), QByteArray::number(state));
            // Every waiter is let go, none hangs.
            for (auto& w : waits)
                QCoro::waitFor(std::move(w));
            continue;
        }
        bool last = false;
        for (auto& w : waits)
            last = QCoro::waitFor(std::move(w));
        // The last save carries the final state, so its result is the one that counts here.
        QVERIFY(last);
        QCOMPARE(readAll(path), QByteArray::number(state));
        ++written;
        if (round % 3 == 1) {
            writer->request(); // one more in flight at deletion
            delete writer;
        } else {
            writer->deleteLater();
        }
        QCoreApplication::processEvents();
    }
    // Let every queued resumption run.
    QTest::qWait(50);
    // Guards against a loop that only takes the early exit; 100 of the 150 rounds should get this
    // far.
    QVERIFY(written > 0);
}

void TestOfflineWriter::writesPendingStateWhenDestroyed() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/last.txt";
    {
        CoalescingFileWriter writer([&] {
            return CoalescingFileWriter::Job{path, [] { return QByteArray("x"); }, {}};
        });
        // No event loop runs between this request and the end of the block, so the write is left
        // to the destructor.
        writer.request();
    }
    QCOMPARE(readAll(path), QByteArray("x"));
}

void TestOfflineWriter::safeFileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "pub-nwt_1_AUDIO" << true;
    QTest::newRow("spaces and accents") << "Canción 12" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dotdot") << ".." << false;
    QTest::newRow("slash") << "../../etc/x" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("newline") << "a\nb" << false;
    // Built from a QChar, since a plain literal would end at the NUL and repeat the empty row.
    QTest::newRow("nul") << QString(QChar(0)) << false;
    QTest::newRow("200 bytes") << QString(200, u'a') << true;
    QTest::newRow("201 bytes") << QString(201, u'a') << false;
    // The limit counts UTF-8 bytes, not characters: 101 characters of two bytes each make 202,
    // above the 200 allowed.
    QTest::newRow("101 two-byte chars") << QString(101, QChar(0xE9)) << false;
}

void TestOfflineWriter::safeFileNames() {
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(OfflineFiles::isSafeFileName(name), safe);
}

void TestOfflineWriter::timeStamps_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime t(QDate(2024, 3, 5), QTime(7, 8, 9, 123));
    QTest::newRow("own format") << "2024-03-05T07:08:09.123" << t;
    // Digits past the milliseconds are cut off, so .123456 reads as .123.
    QTest::newRow("microseconds") << "2024-03-05T07:08:09.123456" << t;
    QTest::newRow("space separator") << "2024-03-05 07:08:09.123" << t;
    QTest::newRow("no fraction") << "2024-03-05T07:08:09" << QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9));
    // An invalid QDateTime in this column means that parsing must return no value.
    QTest::newRow("garbage") << "yesterday" << QDateTime();
    QTest::newRow("empty") << "" << QDateTime();
}

void TestOfflineWriter::timeStamps() {
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const auto parsed = OfflineFiles::parseTimeStamp(text);
    QCOMPARE(parsed.has_value(), expected.isValid());
    if (parsed)
        QCOMPARE(*parsed, expected);
    const QDateTime t(QDate(2024, 3, 5), QTime(7, 8, 9, 5));
    // The fraction is padded to three digits: 5 ms becomes .005, which read as .5 would be half a
    // second.
    QCOMPARE(OfflineFiles::formatTimeStamp(t), QStringLiteral("2024-03-05T07:08:09.005"));
}

QTEST_GUILESS_MAIN(TestOfflineWriter)
#include "tst_offline_writer.moc"
