#include "catalog/CatalogJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {
// The value of member "v" of a JSON text, so that each case reads as the service would send it.
QJsonValue member(const char* json) {
    return QJsonDocument::fromJson(json).object().value("v");
}
} // namespace

class TestCatalogJson : public QObject {
    Q_OBJECT
private slots:
    void safeStringReadsAnyValue_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("expected");
        QTest::newRow("null, no fallback") << member(R"({"v":null})") << QString() << QString("");
        QTest::newRow("absent, fallback") << member("{}") << QString("N/A") << QString("N/A");
        QTest::newRow("null, fallback") << member(R"({"v":null})") << QString("x") << QString("x");
        QTest::newRow("text") << member(R"({"v":"abc"})") << QString("x") << QString("abc");
        QTest::newRow("empty text is not absent") << member(R"({"v":""})") << QString("x") << QString("");
        QTest::newRow("integer 12") << member(R"({"v":12})") << QString() << QString("12");
        QTest::newRow("negative integer") << member(R"({"v":-7})") << QString() << QString("-7");
        QTest::newRow("large guid number")
            << member(R"({"v":5020165010})") << QString() << QString("5020165010");
        QTest::newRow("real") << member(R"({"v":12.5})") << QString() << QString("12.5");
        QTest::newRow("bool") << member(R"({"v":true})") << QString() << QString("true");
    }
    void safeStringReadsAnyValue() {
        QFETCH(QJsonValue, value);
        QFETCH(QString, fallback);
        QFETCH(QString, expected);
        QCOMPARE(safeString(value, fallback), expected);
        QCOMPARE(safeString(value.toVariant(), fallback), expected);
    }

    void safeIntReadsAnyValue_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("null") << member(R"({"v":null})") << qint64(0);
        QTest::newRow("absent") << member("{}") << qint64(0);
        QTest::newRow("integer") << member(R"({"v":1800})") << qint64(1800);
        QTest::newRow("95.9 cut") << member(R"({"v":95.9})") << qint64(95);
        QTest::newRow("-3.7 toward zero") << member(R"({"v":-3.7})") << qint64(-3);
        QTest::newRow("text 42") << member(R"({"v":"42"})") << qint64(42);
        QTest::newRow("text -5") << member(R"({"v":"-5"})") << qint64(-5);
        QTest::newRow("text 4.2") << member(R"({"v":"4.2"})") << qint64(0);
        QTest::newRow("text abc") << member(R"({"v":"abc"})") << qint64(0);
        QTest::newRow("empty text") << member(R"({"v":""})") << qint64(0);
        QTest::newRow("hex text is not decimal") << member(R"({"v":"0x10"})") << qint64(0);
        QTest::newRow("list") << member(R"({"v":[1,2]})") << qint64(0);
        QTest::newRow("object") << member(R"({"v":{"a":1}})") << qint64(0);
        QTest::newRow("bool") << member(R"({"v":true})") << qint64(0);
        QTest::newRow("huge real clamps") << member(R"({"v":1e300})") << std::numeric_limits<qint64>::max();
        QTest::newRow("huge negative real clamps")
            << member(R"({"v":-1e300})") << std::numeric_limits<qint64>::min();
    }
    void safeIntReadsAnyValue() {
        QFETCH(QJsonValue, value);
        QFETCH(qint64, expected);
        QCOMPARE(safeInt(value), expected);
        QCOMPARE(safeInt(value.toVariant()), expected);
    }

    void itemIdRule_data() {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QString>("expected");
        QTest::newRow("guid") << QByteArray(R"({"guid":"g1","title":"T"})") << QString("g1");
        QTest::newRow("numeric guid as text") << QByteArray(R"({"guid":123,"title":"T"})") << QString("123");
        QTest::newRow("null guid, title") << QByteArray(R"({"guid":null,"title":"T"})") << QString("T");
        QTest::newRow("title only") << QByteArray(R"({"title":"T"})") << QString("T");
        QTest::newRow("numeric title") << QByteArray(R"({"title":7})") << QString("7");
        QTest::newRow("neither") << QByteArray(R"({"name":"x"})") << QString("");
    }
    void itemIdRule() {
        QFETCH(QByteArray, item);
        QFETCH(QString, expected);
        const QJsonObject o = QJsonDocument::fromJson(item).object();
        QCOMPARE(itemId(o), expected);
        QCOMPARE(itemId(o.toVariantMap()), expected);
    }
};

QTEST_GUILESS_MAIN(TestCatalogJson)
#include "tst_catalogjson.moc"
