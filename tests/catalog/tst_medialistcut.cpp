// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cut of a category answer's media list in its text, before it is decoded.
#include "catalog/MediaListCut.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
// A text that does not parse gives an empty object here, so a test that must notice broken JSON
// has to look at the parse error itself.
QJsonObject decoded(const QByteArray& text) {
    return QJsonDocument::fromJson(text).object();
}

// The answer as the program would keep it: its category's media cut to max after decoding.
QJsonObject cutAfterDecoding(const QByteArray& text, qsizetype max) {
    QJsonObject answer = decoded(text);
    QJsonObject category = answer.value("category").toObject();
    QJsonArray media = category.value("media").toArray();
    // Takes items off the end, so the first max items stay in their order.
    while (media.size() > max)
        media.removeLast();
    // toObject() and toArray() gave copies. The shortened list has to be put back into the
    // category, and the category into the answer, or the result would be unchanged.
    category.insert("media", media);
    answer.insert("category", category);
    return answer;
}
} // namespace

// Tests cutCategoryMedia(), which shortens the list on the undecoded text, from two sides. Where
// it may cut, the result must decode to the same object as decoding first and trimming afterwards.
// Where the text is malformed, ambiguous or has no list to shorten, it must come back byte for
// byte. A long generated answer checks the cut on a large scale.
class TestMediaListCut : public QObject {
    Q_OBJECT
private slots:
    // The lists in these rows are longer than max, so a cut is due and kept equals max.
    void cutsTheCategorysList_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("kept");
        QTest::newRow("five to three")
            << QByteArray("{\"category\":{\"key\":\"k\",\"media\":[1,2,3,4,5]}}") << 3 << 3;
        // Nothing is kept, yet the brackets must remain as an empty list and the key after it must
        // survive.
        QTest::newRow("to none") << QByteArray(
                                        "{\"category\":{\"media\":[{\"a\":1},{\"b\":2}],\"key\":\"k\"}}")
                                 << 0 << 0;
        QTest::newRow("spaces and lines")
            << QByteArray(
                   "{ \"pagination\" : {\"totalCount\":9} ,\n \"category\" :\n { \"media\" : [ {\"t\":1} ,\n"
                   " {\"t\":2} , {\"t\":3} ] , \"name\":\"x\" } }\n")
            << 2 << 2;
        // Brackets and quotes inside a title are plain text and must not count towards the
        // nesting. The second title is one escaped backslash, so the quote after it does end the
        // text; taking it for an escaped quote would miss the end of the last item to keep.
        QTest::newRow("items with brackets, quotes and escapes")
            << QByteArray("{\"category\":{\"media\":[{\"title\":\"a ] b } \\\" "
                          "[\"},{\"title\":\"\\\\\"},{\"title\":\"[{\"}]}}")
            << 2 << 2;
        // The items are lists themselves, so their brackets must not be taken for the end of
        // media. The list of the same name under "language" keeps its three entries.
        QTest::newRow("other members after the category")
            << QByteArray("{\"category\":{\"media\":[[1],[2],[3]]},\"language\":{\"media\":[1,2,3]}}") << 1
            << 1;
        // The decoder skips a byte order mark that opens the text; so does the cut.
        QTest::newRow("opened by a byte order mark")
            << QByteArray("\xEF\xBB\xBF {\"category\":{\"media\":[1,2,3,4,5]}}") << 3 << 3;
    }
    void cutsTheCategorysList() {
        QFETCH(QByteArray, text);
        QFETCH(int, max);
        QFETCH(int, kept);
        const QByteArray cut = cutCategoryMedia(text, max);
        // Must be strictly shorter, so handing the text back unchanged does not pass.
        QVERIFY(cut.size() < text.size());
        QJsonParseError error{};
        QJsonDocument::fromJson(cut, &error);
        // Checked before decoded() is used, which would hide a parse error behind an empty object.
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(decoded(cut).value("category").toObject().value("media").toArray().size(), kept);
        // Compares the whole answer, so a member lost or altered outside the list is noticed too.
        QCOMPARE(decoded(cut), cutAfterDecoding(text, max));
    }

    // Apart from the row that has exactly three entries and those with too little to cut, the rows
    // hold lists of more than three. A wrong match would therefore show as a shortened text.
    void leavesOtherTextsAlone_data() {
        QTest::addColumn<QByteArray>("text");
        // The limit itself: three entries with a limit of three leave nothing to drop.
        QTest::newRow("as many as kept") << QByteArray("{\"category\":{\"media\":[1,2,3]}}");
        QTest::newRow("empty list") << QByteArray("{\"category\":{\"media\":[]}}");
        QTest::newRow("no category") << QByteArray("{\"media\":[1,2,3,4,5]}");
        QTest::newRow("category not an object") << QByteArray("{\"category\":[{\"media\":[1,2,3,4,5]}]}");
        QTest::newRow("media not a list") << QByteArray("{\"category\":{\"media\":{\"a\":[1,2,3,4,5]}}}");
        // Only the list directly inside the category counts, not one that lies deeper under the
        // same name.
        QTest::newRow("deeper lists only")
            << QByteArray("{\"category\":{\"subcategories\":[{\"media\":[1,2,3,4,5]}]}}");
        // The escape decodes to "category", but a key written this way leaves the text uncut.
        QTest::newRow("escaped key") << QByteArray("{\"c\\u0061tegory\":{\"media\":[1,2,3,4,5]}}");
        QTest::newRow("escaped key inside") << QByteArray("{\"category\":{\"medi\\u0061\":[1,2,3,4,5]}}");
        // This key decodes to "cat" and has nothing to do with the list, yet an escape in it is
        // enough to leave the text whole.
        QTest::newRow("escaped other key")
            << QByteArray("{\"c\\u0061t\":1,\"category\":{\"media\":[1,2,3,4,5]}}");
        // With a repeated key, it depends on the decoder which of the two counts, so neither is
        // cut.
        QTest::newRow("category twice")
            << QByteArray("{\"category\":{\"media\":[1,2,3,4,5]},\"category\":{\"media\":[1,2,3,4,5]}}");
        QTest::newRow("media twice") << QByteArray(
            "{\"category\":{\"media\":[1,2,3,4,5],\"media\":[1,2,3,4,5]}}");
        // Closing the list after three items would turn a broken answer into a valid one and hide
        // that its end is missing.
        QTest::newRow("cut short") << QByteArray("{\"category\":{\"media\":[1,2,3,4,5");
        QTest::newRow("cut inside a text") << QByteArray("{\"category\":{\"media\":[1,2,3,4,\"5");
        QTest::newRow("something after the object") << QByteArray("{\"category\":{\"media\":[1,2,3,4,5]}} x");
        QTest::newRow("a list, not an object") << QByteArray("[{\"category\":{\"media\":[1,2,3,4,5]}}]");
        QTest::newRow("empty") << QByteArray();
        // The fault lies between 4 and 5, in the part a cut would remove. The rest has to be
        // checked as well before anything is dropped.
        QTest::newRow("missing comma") << QByteArray("{\"category\":{\"media\":[1,2,3,4 5]}}");
        // Brackets that do not pair, even in an item the cut would drop: the decoder refuses the
        // whole text, and a cut must not turn it into one it takes.
        QTest::newRow("brackets that do not pair")
            << QByteArray("{\"category\":{\"media\":[1,2,3,{\"a\":[1}],5]}}");
        QTest::newRow("list closed as an object") << QByteArray("{\"category\":{\"media\":[1,2,3,4,5}}}");
        // The mark is skipped only as the very first bytes. After a blank it is an error to the
        // decoder, so the text stays as it is.
        QTest::newRow("blank before a byte order mark")
            << QByteArray(" \xEF\xBB\xBF{\"category\":{\"media\":[1,2,3,4,5]}}");
    }
    void leavesOtherTextsAlone() {
        QFETCH(QByteArray, text);
        // Compares the raw bytes and not the decoded objects, since several of these texts do not
        // decode.
        QCOMPARE(cutCategoryMedia(text, 3), text);
    }

    void cutsALongAnswerQuickly() {
        QByteArray text = "{\"category\":{\"key\":\"recomendados\",\"media\":[";
        // Builds 100000 items numbered from 0, with a comma before all but the first.
        for (int i = 0; i < 100000; ++i)
            text +=
                (i ? "," : "") + QByteArray("{\"guid\":\"g") + QByteArray::number(i) + "\",\"title\":\"T\"}";
        text += "]}}";
        const QByteArray cut = cutCategoryMedia(text, 20000);
        const QJsonArray media = decoded(cut).value("category").toObject().value("media").toArray();
        QCOMPARE(media.size(), 20000);
        // Numbering starts at 0, so the last of the 20000 items kept is g19999. This shows that
        // the front of the list was kept.
        QCOMPARE(media.last().toObject().value("guid").toString(), QStringLiteral("g19999"));
    }
};

QTEST_GUILESS_MAIN(TestMediaListCut)
#include "tst_medialistcut.moc"
