#include "offline/CoalescingFileWriter.h"
#include "offline/OfflineFiles.h"

#include <QCoroTask>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>

class TestOfflineWriter : public QObject {
    Q_OBJECT
private slots:
    void coalescesSavesDuringAWrite();
    void heldWriterWritesNothingUntilReleased();
    void failedWriteKeepsOldFileAndReportsFalse();
    void writesPendingStateWhenDestroyed();
    void safeFileNames_data();
    void safeFileNames();
    void timeStamps_data();
    void timeStamps();
};

namespace {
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
        const int snapshot = state;
        job.encode = [snapshot, &encodes] {
            ++encodes;
            QThread::msleep(100); // a slow encode: later saves arrive meanwhile
            return QByteArray::number(snapshot);
        };
        return job;
    });
    std::vector<QCoro::Task<bool>> waits;
    for (int i = 1; i <= 20; ++i) {
        state = i;
        waits.push_back(writer.save());
    }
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
    state = "b";
    writer.request();
    QTest::qWait(100);
    QVERIFY(!QFile::exists(path));
    writer.release();
    QVERIFY(QCoro::waitFor(pending));
    QVERIFY(QCoro::waitFor(writer.flush()));
    QCOMPARE(readAll(path), QByteArray("b"));
    QCOMPARE(writer.writeCount(), 1);
}

void TestOfflineWriter::failedWriteKeepsOldFileAndReportsFalse() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/locked/file.txt";
    QDir().mkpath(dir.path() + "/locked");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QFile::setPermissions(dir.path() + "/locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString reported;
    CoalescingFileWriter writer([&] {
        return CoalescingFileWriter::Job{path, [] { return QByteArray("new"); }, {}};
    });
    writer.setErrorHandler([&](const QString& e) { reported = e; });
    const bool ok = QCoro::waitFor(writer.save());
    QFile::setPermissions(dir.path() + "/locked",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (ok)
        QSKIP("the folder stays writable (running as root)");
    QVERIFY(!reported.isEmpty());
    QCOMPARE(readAll(path), QByteArray("old"));
}

void TestOfflineWriter::writesPendingStateWhenDestroyed() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/last.txt";
    {
        CoalescingFileWriter writer([&] {
            return CoalescingFileWriter::Job{path, [] { return QByteArray("x"); }, {}};
        });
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
    QTest::newRow("nul") << QString(QChar(0)) << false;
    QTest::newRow("200 bytes") << QString(200, u'a') << true;
    QTest::newRow("201 bytes") << QString(201, u'a') << false;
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
    QTest::newRow("microseconds") << "2024-03-05T07:08:09.123456" << t;
    QTest::newRow("space separator") << "2024-03-05 07:08:09.123" << t;
    QTest::newRow("no fraction") << "2024-03-05T07:08:09" << QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9));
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
    QCOMPARE(OfflineFiles::formatTimeStamp(t), QStringLiteral("2024-03-05T07:08:09.005"));
}

QTEST_GUILESS_MAIN(TestOfflineWriter)
#include "tst_offline_writer.moc"
