// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PreferencesStore.h"

#include <QCoroTask>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

// Checks PreferencesStore against real files in temporary folders: values come back after
// reopening, wrong types read as fallbacks, damaged files are set aside, and failed writes are
// reported. Each test has its own folder and shares no state with the others. Writes go through
// both the awaited setters and setValueNow(), and results are judged by the returned flag and by
// what is on disk afterwards.
class TestPreferencesStore : public QObject {
    Q_OBJECT
private slots:
    void valuesSurviveReopening() {
        QTemporaryDir dir;
        // The nested folder does not exist yet, so the store has to create it in order to save.
        const QString path = dir.filePath("nested/preferences.json");
        {
            // The inner scope destroys this store, so the values checked below can only come from
            // the file.
            PreferencesStore prefs(path);
            QVERIFY(QCoro::waitFor(prefs.setString("app_language", "E")));
            QVERIFY(QCoro::waitFor(prefs.setBool("legal_accept_v1", true)));
            QVERIFY(QCoro::waitFor(prefs.setStringList("watched", {"a", "b"})));
            QVERIFY(QCoro::waitFor(prefs.setString("gone", "x")));
            QVERIFY(QCoro::waitFor(prefs.remove("gone")));
        }
        PreferencesStore prefs(path);
        QCOMPARE(prefs.getString("app_language"), QString("E"));
        QVERIFY(prefs.getBool("legal_accept_v1"));
        QCOMPARE(prefs.getStringList("watched"), QStringList({"a", "b"}));
        QVERIFY(!prefs.contains("gone"));
        // This getter tells a missing key from an empty list, while getStringList() returns an
        // empty list for both.
        QVERIFY(!prefs.getStringListIfPresent("absent"));
        QCOMPARE(prefs.getStringList("absent"), QStringList{});
    }

    void valuesOfAnotherKindReadAsFallbacks() {
        QTemporaryDir dir;
        PreferencesStore prefs(dir.filePath("p.json"));
        prefs.setValueNow("n", 5);
        QCOMPARE(prefs.getString("n", "fb"), QString("fb"));
        QCOMPARE(prefs.getBool("n", true), true);
        QCOMPARE(prefs.getStringList("n"), QStringList{});
        // The typed getters hide the 5 behind their fallbacks, but it is still stored and can be
        // read raw.
        QCOMPARE(prefs.value("n"), QJsonValue(5));
        QVERIFY(prefs.value("absent").isUndefined());
    }

    void unreadableFileIsKeptAsideNotOverwritten() {
        QTemporaryDir dir;
        const QString path = dir.filePath("preferences.json");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"app_language\": \"E\", trunc");
        f.close();
        // Opening a truncated file yields an empty store, and writing to it still works.
        PreferencesStore prefs(path);
        QVERIFY(!prefs.contains("app_language"));
        QVERIFY(prefs.setValueNow("app_language", "S"));
        // The suffix varies with the time, hence the pattern. Exactly one copy with the original
        // bytes must remain.
        const QStringList aside = QDir(dir.path()).entryList({"preferences.json.unreadable-*"});
        QCOMPARE(aside.size(), 1);
        QFile kept(dir.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("{\"app_language\": \"E\", trunc"));
    }

    // A second unreadable file never replaces the first one kept aside, nor is it overwritten
    // itself when the usual name is already taken.
    void secondUnreadableFileIsKeptToo() {
        QTemporaryDir dir;
        const QString path = dir.filePath("preferences.json");
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QByteArrayList contents;
        for (qint64 s = now; s < now + 5; ++s) {
            // Names the store would pick in the next seconds are taken already.
            QFile taken(path + ".unreadable-" + QString::number(s));
            QVERIFY(taken.open(QIODevice::WriteOnly));
            contents << "taken " + QByteArray::number(s);
            taken.write(contents.last());
        }
        // The first text is valid JSON but an array, not an object. The second is cut off. Both
        // must count as unreadable.
        for (const QByteArray& bad : {QByteArray("[\"first\"]"), QByteArray("{\"second\": ")}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bad);
            f.close();
            contents << bad;
            PreferencesStore prefs(path);
            QVERIFY(prefs.setValueNow("app_language", "S"));
        }
        QByteArrayList kept;
        for (const QString& name : QDir(dir.path()).entryList({"preferences.json.unreadable-*"})) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            kept << f.readAll();
        }
        // Directory order differs from creation order, so both lists are sorted. Seven contents
        // must match: five taken files and two bad ones. An overwritten or lost file would break
        // the equality.
        std::sort(kept.begin(), kept.end());
        std::sort(contents.begin(), contents.end());
        QCOMPARE(kept, contents);
        QCOMPARE(PreferencesStore(path).getString("app_language"), QString("S"));
    }

    void failedWriteReportsFalseAndChangesNothing() {
        QTemporaryDir dir;
        // A folder sits where the file should go, so the final rename cannot happen (permissions
        // would not stop a test running as root).
        const QString blocked = dir.filePath("preferences.json");
        // The inner folder keeps the blocking one from being empty, so a rename cannot replace it.
        QVERIFY(QDir().mkpath(blocked + "/inside"));
        PreferencesStore prefs(blocked);
        QVERIFY(!prefs.setValueNow("k", "v"));
        QVERIFY(!QCoro::waitFor(prefs.setString("k", "v")));
        QVERIFY(QFileInfo(blocked + "/inside").isDir());
        // Hidden files are listed too, so a leftover temporary file with a leading dot would also
        // be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{}); // no temporary left
    }
};

QTEST_GUILESS_MAIN(TestPreferencesStore)
#include "tst_preferencesstore.moc"
