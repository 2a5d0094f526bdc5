// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/CatalogJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {
// The value of member "v" of a JSON text, so that each case reads as the service would send it.
QJsonValue member(const char* json) {
    // Text that does not parse gives an empty object here, so value("v") comes back undefined. The
    // "absent" rows get that same undefined value from "{}", which means a typing error in a row's
    // JSON would quietly turn it into an "absent" case.
    return QJsonDocument::fromJson(json).object().value("v");
}
} // namespace

// Table-driven checks of the free functions that read catalogue JSON. Where a function takes both
// the QJson and the QVariant shape of a value, the same row is run through both overloads, so the
// two cannot drift apart.
class TestCatalogJson : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the _data function first, then runs the function of the same name once per
    // row. Column names and types must match the QFETCH lines there.
    void safeStringReadsAnyValue_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("expected");
        // A null QString and an empty one compare equal, so this row does not tell which of the
        // two comes back.
        QTest::newRow("null, no fallback") << member(R"({"v":null})") << QString() << QString("");
        QTest::newRow("absent, fallback") << member("{}") << QString("N/A") << QString("N/A");
        QTest::newRow("null, fallback") << member(R"({"v":null})") << QString("x") << QString("x");
        QTest::newRow("text") << member(R"({"v":"abc"})") << QString("x") << QString("abc");
        // The fallback stands in for null and absent values, not for an empty text: "" wins over
        // "x" because the member was really sent.
        QTest::newRow("empty text is not absent") << member(R"({"v":""})") << QString("x") << QString("");
        QTest::newRow("integer 12") << member(R"({"v":12})") << QString() << QString("12");
        QTest::newRow("negative integer") << member(R"({"v":-7})") << QString() << QString("-7");
        // 5020165010 is above the 32-bit limit of 4294967295, so the conversion needs 64 bits. It
        // must also come out digit by digit, not in exponent form such as 5.02e+09.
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
        // toVariant() turns JSON null into a variant holding a null pointer and an undefined value
        // into an invalid variant, so the variant overload has to treat both as missing.
        QCOMPARE(safeString(value.toVariant(), fallback), expected);
    }

    void safeIntReadsAnyValue_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("null") << member(R"({"v":null})") << qint64(0);
        QTest::newRow("absent") << member("{}") << qint64(0);
        QTest::newRow("integer") << member(R"({"v":1800})") << qint64(1800);
        // The fraction is dropped, not rounded: 95.9 gives 95, where rounding would give 96.
        QTest::newRow("95.9 cut") << member(R"({"v":95.9})") << qint64(95);
        // Truncation goes toward zero, so -3.7 gives -3; rounding down would give -4.
        QTest::newRow("-3.7 toward zero") << member(R"({"v":-3.7})") << qint64(-3);
        QTest::newRow("text 42") << member(R"({"v":"42"})") << qint64(42);
        QTest::newRow("text -5") << member(R"({"v":"-5"})") << qint64(-5);
        // A text must be a whole decimal integer as it stands. "4.2" gives 0, not 4, although the
        // real number 95.9 above is cut to 95.
        QTest::newRow("text 4.2") << member(R"({"v":"4.2"})") << qint64(0);
        QTest::newRow("text abc") << member(R"({"v":"abc"})") << qint64(0);
        QTest::newRow("empty text") << member(R"({"v":""})") << qint64(0);
        // Guards the number base: with the base taken from the prefix, "0x10" would read as 16.
        QTest::newRow("hex text is not decimal") << member(R"({"v":"0x10"})") << qint64(0);
        QTest::newRow("list") << member(R"({"v":[1,2]})") << qint64(0);
        QTest::newRow("object") << member(R"({"v":{"a":1}})") << qint64(0);
        // A bool is not a number here and gives 0, while safeString turns the same value into
        // "true".
        QTest::newRow("bool") << member(R"({"v":true})") << qint64(0);
        // Converting a double outside the range of qint64 is undefined behaviour in C++, so the
        // limits have to be tested before the cast. 1e300 must end at 9223372036854775807.
        QTest::newRow("huge real clamps") << member(R"({"v":1e300})") << std::numeric_limits<qint64>::max();
        QTest::newRow("huge negative real clamps")
            << member(R"({"v":-1e300})") << std::numeric_limits<qint64>::min();
    }
    void safeIntReadsAnyValue() {
        QFETCH(QJsonValue, value);
        QFETCH(qint64, expected);
        QCOMPARE(safeInt(value), expected);
        // The variant overload cannot simply lean on QVariant::toLongLong(), which would give 1
        // for the bool row instead of 0.
        QCOMPARE(safeInt(value.toVariant()), expected);
    }

    // The id is the guid as text if there is one, else the title as text, else empty. A null guid
    // counts as missing, and a number in either place is written out, as 123 becomes "123".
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
        // The same item must get the same id from its JSON object and from its variant map, or a
        // lookup by id would miss it when the shape changes.
        QCOMPARE(itemId(o.toVariantMap()), expected);
    }

    // Files are written "label" or "label+s" (burnt-in subtitles); the answer is the index.
    void videoFileByQuality_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("expected");
        const QStringList all{"240p", "360p+s", "360p", "480p", "720p+s", "720p"};
        // Here "auto" aims at 720p. That label stands at index 4 with subtitles and at index 5
        // without, and the file without them wins although it comes later.
        QTest::newRow("auto takes 720p without subtitles") << all << "auto" << 5;
        QTest::newRow("exact label") << all << "360p" << 2;
        // The label counts before the subtitles: 480p is taken at index 0 with burnt-in subtitles
        // rather than the clean 720p at index 1.
        QTest::newRow("exact label, only subtitled") << QStringList{"480p+s", "720p"} << "480p" << 0;
        // No 480p is present. 240p and 360p lie below it, and the closer one, 360p at index 1, is
        // preferred to the higher 720p.
        QTest::newRow("nearest lower") << QStringList{"240p", "360p", "720p"} << "480p" << 1;
        // Nothing lies below 240p, so the search turns upward and takes the closest, 480p at index
        // 1, not the first in the list.
        QTest::newRow("nearest higher when none lower") << QStringList{"720p", "480p"} << "240p" << 1;
        QTest::newRow("auto falls to nearest lower") << QStringList{"1080p", "480p", "360p"} << "auto" << 1;
        // Labels without a number cannot be ranked against 360p, so the answer falls back to index
        // 0.
        QTest::newRow("unknown labels: first file") << QStringList{"hd", "sd"} << "360p" << 0;
        QTest::newRow("unknown setting reads as auto") << all << "9999x" << 5;
        QTest::newRow("single file") << QStringList{"1080p"} << "240p" << 0;
    }
    void videoFileByQuality() {
        QFETCH(QStringList, files);
        QFETCH(QString, quality);
        QFETCH(int, expected);
        QJsonArray list;
        // Splits the short notation: "360p+s" becomes label "360p" with subtitled true, and "360p"
        // the same label with subtitled false.
        for (const QString& f : files)
            list.append(QJsonObject{{"label", f.section('+', 0, 0)}, {"subtitled", f.endsWith("+s")}});
        // The setting goes through preferredVideoLabel() first, so the "auto" and "9999x" rows
        // check that mapping together with the choice of file.
        QCOMPARE(chooseFileIndex(list, true, preferredVideoLabel(quality)), expected);
    }

    // Subtitles come either as an object with a "url" or as a plain text. Both forms must pass the
    // web address rule, and whatever does not gives an empty address.
    void subtitlesAddressShapes_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("object") << QByteArray("{\"subtitles\":{\"url\":\"http://h/a.vtt\"}}")
                                << "http://h/a.vtt";
        QTest::newRow("plain text") << QByteArray("{\"subtitles\":\"http://h/b.vtt\"}") << "http://h/b.vtt";
        QTest::newRow("absent") << QByteArray(R"({})") << "";
        QTest::newRow("null url") << QByteArray(R"({"subtitles":{"url":null}})") << "";
        QTest::newRow("a number") << QByteArray(R"({"subtitles":3})") << "";
        QTest::newRow("file address")
            << QByteArray("{\"subtitles\":{\"url\":\"file:///etc/hostname\"}}") << "";
        QTest::newRow("local path") << QByteArray(R"({"subtitles":{"url":"/etc/hostname"}})") << "";
        QTest::newRow("local path as text") << QByteArray(R"({"subtitles":"/home/u/a.vtt"})") << "";
    }
    void subtitlesAddressShapes() {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        QCOMPARE(subtitlesAddress(QJsonDocument::fromJson(file).object()), expected);
    }

    // The rule for every address the catalogue gives: only http and https, with a host.
    void webAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("web");
        QTest::newRow("https") << "https://cdn.example/a.mp3" << true;
        QTest::newRow("http") << "http://127.0.0.1:8080/media/a.mp4" << true;
        // Schemes are compared without regard to case, yet the address helpers below must hand
        // back the text as it was written, capitals included.
        QTest::newRow("scheme in capitals") << "HTTPS://cdn.example/a.mp3" << true;
        QTest::newRow("with user, port, query") << "https://u@cdn.example:8443/a.mp3?x=1#t" << true;
        QTest::newRow("file address") << "file:///etc/hostname" << false;
        // Having a host is not enough: this address names one, but its scheme is neither http nor
        // https.
        QTest::newRow("file address with a host") << "file://server/share/a.mp3" << false;
        QTest::newRow("absolute path") << "/etc/hostname" << false;
        QTest::newRow("relative path") << "media/a.mp3" << false;
        QTest::newRow("home path") << "~/a.mp3" << false;
        // The opposite case: the host is there and the scheme is missing, so there is nothing to
        // tell how to reach it.
        QTest::newRow("host-relative") << "//cdn.example/a.mp3" << false;
        // Three slashes leave the host empty and make the rest a path, so the right scheme alone
        // does not pass.
        QTest::newRow("no host") << "https:///etc/hostname" << false;
        QTest::newRow("only a scheme") << "http:" << false;
        QTest::newRow("resource") << "qrc:/Brelta/a.png" << false;
        QTest::newRow("data") << "data:audio/mpeg;base64,AAAA" << false;
        QTest::newRow("other scheme") << "ftp://cdn.example/a.mp3" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        // QUrl reads the drive letter as a scheme, so a rule that merely asked for some scheme
        // would let this path through.
        QTest::newRow("Windows path") << "C:/Users/a.mp3" << false;
        QTest::newRow("empty") << "" << false;
    }
    void webAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, web);
        QCOMPARE(isWebAddress(address), web);
        QCOMPARE(isWebAddress(QUrl(address)), web);
        // The media file's address goes through the same rule, in both shapes of an item.
        const QJsonObject file{{"progressiveDownloadURL", address}};
        // An accepted address is returned unchanged and a refused one becomes empty, so callers
        // need to test just for an empty text.
        QCOMPARE(mediaFileAddress(file), web ? address : QString());
        QCOMPARE(mediaFileAddress(file.toVariantMap()), web ? address : QString());
        const QJsonObject withSubtitles{{"subtitles", QJsonObject{{"url", address}}}};
        QCOMPARE(subtitlesAddress(withSubtitles), web ? address : QString());
    }

    void mediaFileAddressShapes() {
        QCOMPARE(mediaFileAddress(QJsonObject()), QString());
        QCOMPARE(mediaFileAddress(QJsonObject{{"progressiveDownloadURL", 5}}), QString());
        QCOMPARE(mediaFileAddress(QJsonObject{{"progressiveDownloadURL", QJsonValue::Null}}), QString());
        // QVariant::toString() turns a list holding a single text into that text, so the helper
        // has to check the variant's type; a plain conversion would return the address inside the
        // list.
        QCOMPARE(
            mediaFileAddress(QVariantMap{{"progressiveDownloadURL", QStringList{"https://a.example/x"}}}),
            QString());
    }

    // Each row gives the JSON before and after, and whether anything was removed. The rows place
    // the members at the top level, inside an object and inside nested lists, because the walk
    // must reach all of these.
    void ownMembersAreStripped_data() {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<bool>("changed");
        QTest::newRow("none") << QByteArray(R"({"category":{"media":[{"guid":"a","type":"audio"}]}})")
                              << QByteArray(R"({"category":{"media":[{"guid":"a","type":"audio"}]}})")
                              << false;
        QTest::newRow("item in media")
            << QByteArray(R"({"category":{"media":[{"guid":"a","localImage":"/x/catalog.json"},)"
                          R"({"guid":"b","localSubtitles":"/x/b.vtt","downloadDate":"2001-01-01"}]}})")
            << QByteArray(R"({"category":{"media":[{"guid":"a"},{"guid":"b"}]}})") << true;
        QTest::newRow("top level and category")
            << QByteArray(R"({"localImage":"/a","category":{"key":"K","localImage":"/b"}})")
            << QByteArray(R"({"category":{"key":"K"}})") << true;
        QTest::newRow("subcategory's media, deep in lists")
            << QByteArray(R"({"c":{"subcategories":[{"media":[[{"localImage":"/a","t":1}]]}]}})")
            << QByteArray(R"({"c":{"subcategories":[{"media":[[{"t":1}]]}]}})") << true;
        QTest::newRow("escaped name") << QByteArray(R"({"media":[{"localImage":"/a","guid":"g"}]})")
                                      << QByteArray(R"({"media":[{"guid":"g"}]})") << true;
        QTest::newRow("any value kind")
            << QByteArray(R"({"localImage":{"p":"/a"},"downloadDate":[1]})") << QByteArray(R"({})") << true;
        // Names are matched exactly, case included. "localimage" and "LocalImage" stay, and the
        // function must then report that nothing changed.
        QTest::newRow("names that only look alike stay")
            << QByteArray(R"({"localimage":"/a","LocalImage":"/b","images":{"sqr":{"md":"u"}}})")
            << QByteArray(R"({"localimage":"/a","LocalImage":"/b","images":{"sqr":{"md":"u"}}})") << false;
    }
    void ownMembersAreStripped() {
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        QFETCH(bool, changed);
        QJsonObject value = QJsonDocument::fromJson(in).object();
        // stripOwnFields() edits the object in place and returns true if it removed something, so
        // the flag and the object are checked separately.
        QCOMPARE(stripOwnFields(value), changed);
        // Comparing parsed objects rather than text keeps the order of members and the spacing out
        // of the result.
        QCOMPARE(value, QJsonDocument::fromJson(out).object());
    }

    void withoutOwnFieldsKeepsTheRest() {
        const QJsonObject item{{"guid", "g"},         {"localImage", "/a"}, {"localSubtitles", "/b"},
                               {"downloadDate", "d"}, {"type", "video"},    {"images", QJsonObject{}}};
        // This one leaves its argument alone and returns a reduced copy. The extra parentheses
        // keep the commas between the braces from being read as separators of the macro's
        // arguments.
        QCOMPARE(withoutOwnFields(item),
                 (QJsonObject{{"guid", "g"}, {"type", "video"}, {"images", QJsonObject{}}}));
        // Pins both the names and their order, so a member added to the list has to be added here
        // too.
        QCOMPARE(ownItemFields(), (QStringList{"localImage", "localSubtitles", "downloadDate"}));
    }
};

QTEST_GUILESS_MAIN(TestCatalogJson)
#include "tst_catalogjson.moc"
