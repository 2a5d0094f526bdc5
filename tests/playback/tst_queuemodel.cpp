// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The play queue as its views see it: edits keep the current item and the shuffle history on the
// items they named, and every change is announced as the model tester expects.
#include "catalog/ItemRoles.h"
#include "playback/QueueModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {
// The edit tests tell items apart by guid alone; the title and duration only fill out the map.
QVariantMap entry(const QString& guid) {
    return QVariantMap{{"guid", guid}, {"title", "T" + guid}, {"duration", 61}};
}

// Makes one item per character, so "abcd" gives guids a, b, c and d at rows 0 to 3 and an expected
// order can be written as a plain string. The parent owns the queue: the tests pass a local
// QObject, which deletes it when the test function returns, also after a failed comparison.
QueueModel* queueOf(const QString& guids, int current, QObject* parent) {
    auto* q = new QueueModel(false, parent);
    QVariantList items;
    for (QChar c : guids)
        items.append(entry(QString(c)));
    q->setItems(items, current);
    return q;
}

// Reads the guids through data() and the ItemId role, as a view would, while historyOf() goes
// through at().
QString guidsOf(const QueueModel& q) {
    QString out;
    for (int i = 0; i < q.count(); ++i)
        out += q.data(q.index(i), ItemRoles::ItemId).toString();
    return out;
}

// The guids the history names, oldest first.
QString historyOf(const QueueModel& q) {
    QString out;
    // The history holds rows, not guids, so after an edit the same letters come out only if the
    // stored rows were renumbered along with the items.
    for (int row : q.history())
        out += q.at(row).value("guid").toString();
    return out;
}
} // namespace

class TestQueueModel : public QObject {
    Q_OBJECT

private slots:
    // An edit, then the queue, the current item and the history by guid.
    void edits_data() {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("history");
        QTest::addColumn<QString>("edit"); // "insert R G", "move F T", "remove R"
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("currentAfter");
        QTest::addColumn<QString>("historyAfter");
        // On "abcd" these rows name a, d and c. They are out of row order on purpose of the check:
        // a history that got sorted while being renumbered would read "acd" instead of "adc".
        const QList<int> hist{0, 3, 2};
        // The new item takes row 1 and pushes c from row 2 to 3, so the current index must become
        // 3 and the history rows 0, 3, 2 must become 0, 4, 3.
        QTest::newRow("insert before the current") << "abcd" << 2 << hist << "insert 1 x" << true << "axbcd"
                                                   << "c"
                                                   << "adc";
        QTest::newRow("insert after the current") << "abcd" << 1 << hist << "insert 3 x" << true << "abcxd"
                                                  << "b"
                                                  << "adc";
        QTest::newRow("insert past the end goes last")
            << "ab" << 0 << QList<int>{1} << "insert 9 x" << true << "abx"
            << "a"
            << "b";
        // Inserting does not choose a current item: with -1 before the edit, the current guid
        // stays empty although row 0 now exists.
        QTest::newRow("insert into an empty queue") << "" << -1 << QList<int>{} << "insert 0 x" << true << "x"
                                                    << ""
                                                    << "";
        // The second number is the row the item ends up on, not a gap counted before the move: a
        // goes from row 0 to row 2, which gives "bcad". The history rows 0, 3, 2 become 2, 3, 1.
        QTest::newRow("move the current down") << "abcd" << 0 << hist << "move 0 2" << true << "bcad"
                                               << "a"
                                               << "adc";
        QTest::newRow("move an item over the current") << "abcd" << 2 << hist << "move 3 0" << true << "dabc"
                                                       << "c"
                                                       << "adc";
        QTest::newRow("move onto itself") << "abc" << 1 << QList<int>{} << "move 1 1" << true << "abc"
                                          << "b"
                                          << "";
        QTest::newRow("move outside") << "abc" << 1 << QList<int>{} << "move 0 3" << false << "abc"
                                      << "b"
                                      << "";
        // The current index stays 1, where c has moved up to fill the gap. The history rows 0, 3,
        // 2 become 0, 2, 1, still a, d and c.
        QTest::newRow("remove the current: the next plays")
            << "abcd" << 1 << hist << "remove 1" << true << "acd"
            << "c"
            << "adc";
        // No item follows d, so the current index falls back from 3 to 2. The removed item also
        // leaves the history, so rows 0, 3, 2 shrink to 0, 2.
        QTest::newRow("remove the current last: the new last plays")
            << "abcd" << 3 << hist << "remove 3" << true << "abc"
            << "c"
            << "ac";
        // Both the current row and the history rows above the removed one drop by one: c goes from
        // 2 to 1, and of 0, 3, 2 the entry for a disappears and the rest become 2, 1.
        QTest::newRow("remove before the current") << "abcd" << 2 << hist << "remove 0" << true << "bcd"
                                                   << "c"
                                                   << "dc";
        QTest::newRow("remove the only item") << "a" << 0 << QList<int>{0} << "remove 0" << true << ""
                                              << ""
                                              << "";
        QTest::newRow("remove outside") << "ab" << 0 << QList<int>{} << "remove -1" << false << "ab"
                                        << "a"
                                        << "";
    }
    void edits() {
        QFETCH(QString, queue);
        QFETCH(int, current);
        QFETCH(QList<int>, history);
        QFETCH(QString, edit);
        QFETCH(bool, done);
        QFETCH(QString, after);
        QFETCH(QString, currentAfter);
        QFETCH(QString, historyAfter);
        QObject owner;
        QueueModel* q = queueOf(queue, current, &owner);
        // Attached before the edit, so the tester sees the row signals that insert, move and
        // remove send and fails the test if they do not match the model's contents.
        QAbstractItemModelTester tester(q, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int row : history)
            q->addToHistory(row, 5);
        // Created after queueOf() has filled the queue, so only signals from the edit itself are
        // counted.
        QSignalSpy counts(q, &QueueModel::countChanged);
        const QStringList words = edit.split(' ');
        // The comma expression below makes an insert count as done whatever insert() gives back,
        // so the comparison with the expected value tests only move() and remove(), which return
        // false for rows outside the queue.
        bool result = false;
        if (words[0] == "insert")
            result = (q->insert(words[1].toInt(), entry(words[2])), true);
        else if (words[0] == "move")
            result = q->move(words[1].toInt(), words[2].toInt());
        else
            result = q->remove(words[1].toInt());
        QCOMPARE(result, done);
        QCOMPARE(guidsOf(*q), after);
        // With no current item the index is -1, and at() must then give a map without a guid for
        // the empty expectation to hold.
        QCOMPARE(q->at(q->currentIndex()).value("guid").toString(), currentAfter);
        QCOMPARE(historyOf(*q), historyAfter);
        // A move or a refused edit leaves the length alone and must stay silent; an insert or a
        // removal announces the count once.
        QCOMPARE(counts.size(), after.size() == queue.size() ? 0 : 1);
        // Exactly one row is the current one, and it is the current index.
        for (int i = 0; i < q->count(); ++i)
            QCOMPARE(q->data(q->index(i), ItemRoles::Current).toBool(), i == q->currentIndex());
    }

    void currentMovesAndIsAnnounced() {
        QObject owner;
        QueueModel* q = queueOf("abc", 0, &owner);
        QAbstractItemModelTester tester(q, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(q, &QAbstractItemModel::dataChanged);
        QSignalSpy current(q, &QueueModel::currentIndexChanged);
        q->setCurrentIndex(2);
        QCOMPARE(q->currentIndex(), 2);
        QCOMPARE(current.size(), 1);
        // Only the top row of each signal is collected, so the old and the new current row must be
        // announced separately, in that order. One signal spanning rows 0 to 2 would give just 0.
        QList<int> rows;
        for (const QList<QVariant>& args : changed)
            rows << args.at(0).value<QModelIndex>().row();
        QCOMPARE(rows, (QList<int>{0, 2}));
        // Clamped to the queue; the same row again says nothing.
        q->setCurrentIndex(7);
        QCOMPARE(q->currentIndex(), 2);
        QCOMPARE(current.size(), 1);
        q->setCurrentIndex(-4);
        QCOMPARE(q->currentIndex(), 0);
    }

    // The second argument of addToHistory() is the number of rows to keep: adding six rows with a
    // limit of 5 drops the oldest, row 1.
    void historyKeepsItsLastRows() {
        QObject owner;
        QueueModel* q = queueOf("abcdefg", 0, &owner);
        for (int row : {1, 2, 3, 4, 5, 6})
            q->addToHistory(row, 5);
        QCOMPARE(q->history(), (QList<int>{2, 3, 4, 5, 6}));
        // A new queue keeps it (shuffle goes on avoiding those rows) until it is cleared.
        q->setItems({entry("z")}, 3);
        QCOMPARE(q->history(), (QList<int>{2, 3, 4, 5, 6}));
        QCOMPARE(q->currentIndex(), 0);
        q->clearHistory();
        QVERIFY(q->history().isEmpty());
        q->clear();
        // An empty queue has -1 as its current index, while a negative request on a filled queue
        // is clamped to 0.
        QCOMPARE(q->currentIndex(), -1);
        QCOMPARE(q->count(), 0);
    }

    void rowsShowTheirItem() {
        QObject owner;
        auto* videos = new QueueModel(true, &owner);
        QAbstractItemModelTester tester(videos, QAbstractItemModelTester::FailureReportingMode::QtTest);
        videos->setItems({QVariantMap{{"guid", "v1"}, {"title", "Film"}, {"duration", 3725}}}, 0);
        const QModelIndex row = videos->index(0);
        QCOMPARE(videos->data(row, ItemRoles::Title).toString(), QString("Film"));
        // The duration is in seconds: 3725 is 1 hour (3600), 2 minutes (120) and 5 seconds, with
        // minutes and seconds padded to two digits.
        QCOMPARE(videos->data(row, ItemRoles::DetailText).toString(), QString("1:02:05"));
        QCOMPARE(videos->data(row, ItemRoles::IsVideo).toBool(), true);
        QCOMPARE(videos->data(row, ItemRoles::ItemId).toString(), QString("v1"));
        QCOMPARE(videos->get(0).toMap().value("guid").toString(), QString("v1"));
        // Asking for a row past the end gives an invalid QVariant, not an empty map.
        QVERIFY(!videos->get(1).isValid());
        QCOMPARE(videos->roleNames().value(ItemRoles::Current), QByteArray("current"));
        QueueModel audio(false);
        // The item carries no type, so IsVideo can only come from the flag given to the
        // constructor.
        audio.setItems({QVariantMap{{"guid", "s"}}}, 0);
        QCOMPARE(audio.data(audio.index(0), ItemRoles::IsVideo).toBool(), false);
    }
};

QTEST_GUILESS_MAIN(TestQueueModel)
#include "tst_queuemodel.moc"
