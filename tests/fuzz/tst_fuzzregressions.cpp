// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every seed and every input that once made a fuzz target fail, through the same entry functions
// as the fuzz programs, so they stay checked in the normal build.
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestFuzzRegressions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_previous = fuzz::quietMessages(); }
    void cleanupTestCase() { qInstallMessageHandler(m_previous); }

    void input_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("path");
        int seeds = 0;
        for (int t = 0; t < int(std::size(fuzz::kTargets)); ++t) {
            const QString name = QLatin1String(fuzz::kTargets[t].name);
            int ofTarget = 0;
            for (const char* kind : {"seeds", "regressions"}) {
                const QDir dir(QStringLiteral(FUZZ_DIR "/%1/%2").arg(QLatin1String(kind), name));
                for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
                    QTest::addRow("%s/%s/%s", kind, qPrintable(name), qPrintable(file))
                        << t << dir.filePath(file);
                    ++ofTarget;
                }
            }
            // Every target keeps seeds; a folder renamed by mistake must not pass silently.
            QVERIFY2(ofTarget > 0, qPrintable(name));
            seeds += ofTarget;
        }
        QVERIFY(seeds > 0);
    }
    void input() {
        QFETCH(int, target);
        QFETCH(QString, path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        // A broken promise aborts the program, which fails the test with the row named above.
        QCOMPARE(fuzz::kTargets[target].fuzzOne(reinterpret_cast<const uint8_t*>(data.constData()),
                                                size_t(data.size())),
                 0);
    }

private:
    QtMessageHandler m_previous = nullptr;
};

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
