/*
 * Holds the JSON scanner to QJsonDocument's behaviour: both get the same text and must agree on
 * whether it is an acceptable object and, if so, on values and types throughout. Two further tests
 * pin down where a value ends and how a container is walked member by member. The table-driven
 * tests take their rows from the _data function of the same name. Positions are byte offsets, an
 * end lies one past the value, and -1 means that no end was found.
 */
#include "search/JsonScan.h"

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
        // QVariantMap returns its keys sorted, so the order of members in the text plays no part,
        // and the lookup in mb below finds each key.
        if (ma.keys() != mb.keys())
            return false;
        for (auto it = ma.cbegin(); it != ma.cend(); ++it)
            if (!same(*it, mb.value(it.key())))
                return false;
        return true;
    }
    if (a.typeId() == QMetaType::QVariantList) {
        const QVariantList la = a.toList(), lb = b.toList();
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

class TestSearchJson : public QObject {
    Q_OBJECT
private slots:
    void readsItemsAsTheJsonReaderDoes_data();
    void readsItemsAsTheJsonReaderDoes();
    void findsValueEnds_data();
    void findsValueEnds();
    void readsMembersOneByOne();
};

void TestSearchJson::readsItemsAsTheJsonReaderDoes_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray("{}");
    QTest::newRow("catalogue item") << QByteArray(
        R"({"guid":"g","title":"Canción","duration":284.065,"filesize":18408,"tags":[],)"
        R"("files":[{"label":"720p","subtitled":false,"bitRate":48.0}],"images":{"sqr":{"md":"u"}}})");
    QTest::newRow("blanks everywhere") << QByteArray(" {\n \"a\" : [ 1 , 2 ] ,\t\"b\" : { } } ");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it must come out as an integer.
    // 12345678901234567890 is beyond the largest qint64 and cannot.
    QTest::newRow("numbers") << QByteArray(
        R"({"i":-12,"z":0,"f":-0.5,"e":1e3,"E":2.5E-2,"whole":48.0,"nz":-0.0,)"
        R"("dot":1.,"lead":.5,"exact":9007199254740993,"big":12345678901234567890})");
    QTest::newRow("literals") << QByteArray(R"({"t":true,"f":false,"n":null,"l":[null,true]})");
    QTest::newRow("escapes") << QByteArray(R"({"q":"say \"hi\"","u":"\u00e9\ud834\udd1e","s":"a\\b\/c\n"})");
    QTest::newRow("escaped member name") << QByteArray(R"({"\u0074itle":"x"})");
    // 200 levels stay within QJsonDocument's nesting limit of 1024; the 5000 levels of the last
    // row exceed it.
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
    QTest::newRow("too deep") << "{\"d\":" + QByteArray(5000, '[') + QByteArray(5000, ']') + "}";
}

void TestSearchJson::readsItemsAsTheJsonReaderDoes() {
    QFETCH(QByteArray, text);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // fromJson() also accepts an array at the top, so "[1]" parses without error and only
    // isObject() makes it a refusal.
    const bool valid = error.error == QJsonParseError::NoError && doc.isObject();
    const std::optional<QVariantMap> read = JsonScan::toVariantMap(text, 0, text.size());
    QCOMPARE(read.has_value(), valid);
    if (valid)
        QVERIFY2(same(*read, doc.object().toVariantMap()),
                 QJsonDocument::fromVariant(*read).toJson().constData());
}

void TestSearchJson::findsValueEnds_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("end");
    QTest::newRow("string") << QByteArray(R"("abc" tail)") << 5;
    QTest::newRow("escaped quotes") << QByteArray(R"("a\"b\\" x)") << 8;
    // One quote, 100 letters, two backslashes and the closing quote make 104. The backslashes
    // escape each other, so the quote after them does end the string.
    QTest::newRow("long string") << "\"" + QByteArray(100, 'x') + "\\\\\"," << 104;
    QTest::newRow("nested") << QByteArray(R"({"a":[1,{"b":"]"}]},)") << 19;
    QTest::newRow("number") << QByteArray("-1.5e3,") << 6;
    QTest::newRow("brackets that do not pair") << QByteArray("[1}") << -1;
    // Here the last quote is escaped, so it belongs to the string and nothing closes it.
    QTest::newRow("string without end") << QByteArray(R"("abc\")") << -1;
    QTest::newRow("never closed") << QByteArray(100000, '[') << -1;
    QTest::newRow("nothing") << QByteArray(",") << -1;
}

void TestSearchJson::findsValueEnds() {
    QFETCH(QByteArray, text);
    QFETCH(int, end);
    QCOMPARE(JsonScan::valueEnd(text, 0), qsizetype(end));
}

void TestSearchJson::readsMembersOneByOne() {
    const QByteArray text = R"({"skip": {"x": [1, 2]}, "na\u006de": "v", "list": [1, "two", {}]})";
    JsonScan::ContainerReader object(text, 0);
    QVERIFY(object.isObject());
    QStringList keys;
    // next() steps over the nested object whole, so "x" never shows up as a key, and key() returns
    // the name with its escapes resolved.
    while (object.next())
        keys << QString::fromUtf8(object.key());
    QVERIFY(!object.damaged());
    QCOMPARE(object.end(), text.size());
    QCOMPARE(keys, (QStringList{"skip", "name", "list"}));

    const QByteArray missingComma = R"({"a": 1 "b": 2})";
    JsonScan::ContainerReader damaged(missingComma, 0);
    QVERIFY(damaged.next());
    // next() returns false at damage just as it does at the end, so a caller has to ask damaged()
    // after the loop to tell them apart.
    QVERIFY(!damaged.next());
    QVERIFY(damaged.damaged());
    QCOMPARE(damaged.end(), -1);
}

QTEST_GUILESS_MAIN(TestSearchJson)
#include "tst_search_json.moc"
