// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/JsonScan.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Types and values alike, all the way down (QVariant's == would take 1 and 1.0 as equal).
bool same(const QVariant& a, const QVariant& b) {
    if (a.typeId() != b.typeId())
        return false;
    if (a.typeId() == QMetaType::QVariantMap) {
        const QVariantMap ma = a.toMap(), mb = b.toMap();
        // A QVariantMap keeps its keys sorted, so the order of members in the text plays no part.
        // Equal keys also mean that the lookups below find a real value, not the default of an
        // absent one.
        if (ma.keys() != mb.keys())
            return false;
        for (auto it = ma.cbegin(); it != ma.cend(); ++it)
            if (!same(*it, mb.value(it.key())))
                return false;
        return true;
    }
    if (a.typeId() == QMetaType::QVariantList) {
        const QVariantList la = a.toList(), lb = b.toList();
        // Must come before the loop, which indexes both lists by the length of the first.
        if (la.size() != lb.size())
            return false;
        for (qsizetype i = 0; i < la.size(); ++i)
            if (!same(la.at(i), lb.at(i)))
                return false;
        return true;
    }
    return a == b;
}
} // namespace

// Qt's own JSON reader is the yardstick for toVariantMap and objectMembers: both have to accept,
// refuse and read what it does. valueEnd and ContainerReader are held against offsets and names
// worked out by hand.
class TestJsonScan : public QObject {
    Q_OBJECT
private slots:
    void readsItemsAsTheJsonReaderDoes_data();
    void readsItemsAsTheJsonReaderDoes();
    void findsValueEnds_data();
    void findsValueEnds();
    void readsMembersOneByOne();
    void splitsWholeTextsAsQtReadsThem_data();
    void splitsWholeTextsAsQtReadsThem();
    void tellsEscapedNames();
};

// The rows carry no verdict; the test asks Qt for it at run time, so a new row needs only its
// text.
void TestJsonScan::readsItemsAsTheJsonReaderDoes_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray("{}");
    QTest::newRow("catalogue item") << QByteArray(
        R"({"guid":"g","title":"Canción","duration":284.065,"filesize":18408,"tags":[],)"
        R"("files":[{"label":"720p","subtitled":false,"bitRate":48.0}],"images":{"sqr":{"md":"u"}}})");
    QTest::newRow("blanks everywhere") << QByteArray(" {\n \"a\" : [ 1 , 2 ] ,\t\"b\" : { } } ");
    // Types count here as well as values. 9007199254740993 is 2^53 + 1, which a double cannot
    // hold, and 12345678901234567890 is beyond a signed 64-bit integer. For odd forms such as 1.
    // and .5 the reader need only agree with Qt.
    QTest::newRow("numbers") << QByteArray(
        R"({"i":-12,"z":0,"f":-0.5,"e":1e3,"E":2.5E-2,"whole":48.0,"nz":-0.0,)"
        R"("dot":1.,"lead":.5,"exact":9007199254740993,"big":12345678901234567890})");
    QTest::newRow("literals") << QByteArray(R"({"t":true,"f":false,"n":null,"l":[null,true]})");
    QTest::newRow("escapes") << QByteArray(R"({"q":"say \"hi\"","u":"\u00e9\ud834\udd1e","s":"a\\b\/c\n"})");
    QTest::newRow("escaped member name") << QByteArray(R"({"\u0074itle":"x"})");
    QTest::newRow("deep") << "{\"d\":" + QByteArray(200, '[') + QByteArray(200, ']') + "}";
    // Refused by both.
    QTest::newRow("trailing comma") << QByteArray(R"({"a":1,})");
    QTest::newRow("leading zero") << QByteArray(R"({"a":01})");
    QTest::newRow("exponent without digits") << QByteArray(R"({"a":1e})");
    QTest::newRow("minus alone") << QByteArray(R"({"a":-})");
    QTest::newRow("bad word") << QByteArray(R"({"a":nul})");
    QTest::newRow("cut short") << QByteArray(R"({"a":"b)");
    QTest::newRow("control byte in a string") << QByteArray("{\"a\":\"x\ty\"}");
    QTest::newRow("bad escape") << QByteArray(R"({"a":"\x"})");
    QTest::newRow("not an object") << QByteArray("[1]");
    QTest::newRow("two values") << QByteArray("{} {}");
    // The brackets pair correctly; it is the depth that is refused, as Qt's reader stops at 1024
    // levels. The 200 levels of "deep" stay below that.
    QTest::newRow("too deep") << "{\"d\":" + QByteArray(5000, '[') + QByteArray(5000, ']') + "}";
}

void TestJsonScan::readsItemsAsTheJsonReaderDoes() {
    QFETCH(QByteArray, text);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // Qt also parses a list at the top, but a map can only come from an object, so "[1]" counts as
    // refused.
    const bool valid = error.error == QJsonParseError::NoError && doc.isObject();
    const std::optional<QVariantMap> read = JsonScan::toVariantMap(text, 0, text.size());
    QCOMPARE(read.has_value(), valid);
    // The comparison above has returned if the two verdicts differ, so read holds a map whenever
    // valid is true.
    if (valid)
        QVERIFY2(same(*read, doc.object().toVariantMap()),
                 QJsonDocument::fromVariant(*read).toJson().constData());
}

// The end is the offset just past the value that starts at 0, or -1 when no complete value is
// there.
void TestJsonScan::findsValueEnds_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("end");
    QTest::newRow("string") << QByteArray(R"("abc" tail)") << 5;
    // The quote at 3 is escaped. The one at 7 follows a backslash that is itself escaped, so it
    // closes the string and the end is 8.
    QTest::newRow("escaped quotes") << QByteArray(R"("a\"b\\" x)") << 8;
    // One opening quote, 100 letters and two backslashes put the closing quote at 103.
    QTest::newRow("long string") << "\"" + QByteArray(100, 'x') + "\\\\\"," << 104;
    // The bracket inside the string "]" must not close the list. The outer brace closes at 18.
    QTest::newRow("nested") << QByteArray(R"({"a":[1,{"b":"]"}]},)") << 19;
    QTest::newRow("number") << QByteArray("-1.5e3,") << 6;
    QTest::newRow("brackets that do not pair") << QByteArray("[1}") << -1;
    // The last quote is escaped, so the string is still open when the text ends.
    QTest::newRow("string without end") << QByteArray(R"("abc\")") << -1;
    // A scanner that called itself for each level would need 100000 nested calls here.
    QTest::newRow("never closed") << QByteArray(100000, '[') << -1;
    QTest::newRow("nothing") << QByteArray(",") << -1;
}

void TestJsonScan::findsValueEnds() {
    QFETCH(QByteArray, text);
    QFETCH(int, end);
    QCOMPARE(JsonScan::valueEnd(text, 0), qsizetype(end));
}

void TestJsonScan::readsMembersOneByOne() {
    // The inner "x" must not turn up among the keys: next() steps over a whole value even when the
    // caller never reads it. The escaped name must come back decoded, as "name".
    const QByteArray text = R"({"skip": {"x": [1, 2]}, "na\u006de": "v", "list": [1, "two", {}]})";
    JsonScan::ContainerReader object(text, 0);
    QVERIFY(object.isObject());
    QStringList keys;
    while (object.next())
        keys << QString::fromUtf8(object.key());
    QVERIFY(!object.damaged());
    // After the last member, end() is the offset past the closing brace, here the end of the text.
    QCOMPARE(object.end(), text.size());
    QCOMPARE(keys, (QStringList{"skip", "name", "list"}));

    const QByteArray missingComma = R"({"a": 1 "b": 2})";
    JsonScan::ContainerReader damaged(missingComma, 0);
    QVERIFY(damaged.next());
    // The first member is handed out before the fault is reached. next() returns false for a fault
    // as well as for a normal end, so a caller has to ask damaged() to tell them apart.
    QVERIFY(!damaged.next());
    QVERIFY(damaged.damaged());
    QCOMPARE(damaged.end(), -1);
}

void TestJsonScan::splitsWholeTextsAsQtReadsThem_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("names"); // in the text's order; ignored when refused
    QTest::addColumn<bool>("accepted");
    const QByteArray bom("\xEF\xBB\xBF");
    QTest::newRow("object") << QByteArray(R"({"a":1,"b":[2]})") << QStringList{"a", "b"} << true;
    QTest::newRow("blanks around") << QByteArray(" \n{ \"a\" : {} }\t") << QStringList{"a"} << true;
    // The scanner lists both members, while Qt's object keeps a single "a".
    QTest::newRow("name given twice") << QByteArray(R"({"a":1,"a":2})") << QStringList{"a", "a"} << true;
    // A byte order mark is skipped where Qt's reader skips it: once, before anything else.
    QTest::newRow("byte order mark") << bom + R"({"a":1})" << QStringList{"a"} << true;
    QTest::newRow("byte order mark, then blanks") << bom + " \r\n{}" << QStringList{} << true;
    QTest::newRow("blank, then byte order mark") << " " + bom + "{}" << QStringList{} << false;
    QTest::newRow("two byte order marks") << bom + bom + "{}" << QStringList{} << false;
    QTest::newRow("byte order mark alone") << bom << QStringList{} << false;
    QTest::newRow("byte order mark in a value") << "{\"a\":\"" + bom + "x\"}" << QStringList{"a"} << true;
    // A mark written escaped at the start of a name stays part of the name.
    QTest::newRow("escaped mark opening a name")
        << QByteArray(R"({"\ufeffk":1})") << QStringList{QString(QChar(0xFEFF)) + "k"} << true;
    // Brackets must pair, as Qt's reader demands; inside strings they are text.
    QTest::newRow("brackets in strings")
        << QByteArray(R"({"a":"}]","b":{"c":"[{"}})") << QStringList{"a", "b"} << true;
    // Two openers and two closers: counting depth alone would accept this, so the kind of each
    // bracket has to be remembered.
    QTest::newRow("object closed as a list") << QByteArray(R"({"a":{]})") << QStringList{} << false;
    QTest::newRow("list closed as an object") << QByteArray(R"({"a":[}]})") << QStringList{} << false;
    // Again as many closers as openers, four each, with the wrong pair two levels down.
    QTest::newRow("crossed deep inside") << QByteArray(R"({"a":[{"b":[1}]]})") << QStringList{} << false;
    QTest::newRow("never closed") << QByteArray(R"({"a":[1})") << QStringList{} << false;
    QTest::newRow("one closer too many") << QByteArray(R"({"a":1}})") << QStringList{} << false;
    QTest::newRow("a list") << QByteArray("[1]") << QStringList{} << false;
    QTest::newRow("empty") << QByteArray() << QStringList{} << false;
}

// What the stored catalogue's splitter (and the category cut) follow is the object Qt's reader
// reads: the same members in the same places, and a text it refuses is refused.
void TestJsonScan::splitsWholeTextsAsQtReadsThem() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, names);
    QFETCH(bool, accepted);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // Checks the row itself against Qt first, so a wrong expectation in the table is not blamed on
    // JsonScan.
    QCOMPARE(error.error == QJsonParseError::NoError && doc.isObject(), accepted);

    const std::optional<QList<JsonScan::Member>> members = JsonScan::objectMembers(text);
    QCOMPARE(members.has_value(), accepted);
    if (!accepted)
        return;
    QStringList found;
    QHash<QString, QJsonValue> last; // the value Qt keeps for a name given twice
    for (const JsonScan::Member& m : *members) {
        found << m.name;
        // A later insert replaces the earlier one: {"a":1,"a":2} leaves 2, the value in Qt's
        // object. Decoding from begin to end also proves that the offsets enclose exactly the
        // value.
        last.insert(m.name, JsonScan::decode(text, m.begin, m.end));
    }
    QCOMPARE(found, names);
    // Compared with last, not found: a repeated name appears twice in found but once in the
    // object.
    QCOMPARE(last.size(), doc.object().size());
    for (auto it = last.cbegin(); it != last.cend(); ++it)
        QCOMPARE(it.value(), doc.object().value(it.key()));
}

void TestJsonScan::tellsEscapedNames() {
    const QByteArray text = R"({"plain": 1, "na\u006de": 2, "x\\": 3})";
    JsonScan::ContainerReader object(text, 0);
    QList<std::pair<QString, bool>> names;
    while (object.next())
        names.append({QString::fromUtf8(object.key()), object.keyEscaped()});
    QVERIFY(!object.damaged());
    QCOMPARE(names, (QList<std::pair<QString, bool>>{{"plain", false}, {"name", true}, {"x\\", true}}));
    QVERIFY(!object.keyEscaped()); // past the end: no name
}

QTEST_GUILESS_MAIN(TestJsonScan)
#include "tst_jsonscan.moc"
