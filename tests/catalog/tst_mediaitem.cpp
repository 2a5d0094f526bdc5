// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/Artwork.h"
#include "catalog/MediaItem.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
// Stops the whole run through qFatal when a fixture does not parse or is no object. Without that,
// a typing slip would give an empty object, and an item made from it could look like a real
// result.
QJsonObject object(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad fixture: %s", json.constData());
    return doc.object();
}

// Turns an object into one line of text, so that two objects are compared byte by byte.
// QJsonObject keeps its keys sorted, so the order in which a fixture writes its members makes no
// difference.
QByteArray compact(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// The number 3 among the languages is deliberate: it is no text, so the expected list is E, S, F.
// The only picture sits under "sqr" and "md", and the duration has a fraction.
const QByteArray kAudio =
    R"({"guid":"g-1","naturalKey":"pub-x_1_AUDIO","type":"audio",)"
    R"( "primaryCategory":"AudioOriginalSongs","title":"Jardín mañana","description":"Una grabación",)"
    R"( "duration":95.5,"images":{"sqr":{"md":"https://img.example/a.jpg"}},)"
    R"( "availableLanguages":["E","S",3,"F"],)"
    R"( "files":[{"progressiveDownloadURL":"https://media.example/a.mp3","filesize":24521,)"
    R"(  "mimetype":"audio/mpeg","label":"48kbps","subtitled":false}]})";

// Mixes the forms a member can take. The duration and one filesize are numbers written as text,
// and subtitles come both as an object with a url and as a plain address. The first two files
// share one subtitle address, the second has a file: address, and one entry of the list is no
// object at all.
const QByteArray kVideo =
    R"({"guid":"g-2","type":"video","primaryCategory":"VODStudio",)"
    R"( "title":"Vídeo","duration":"3725","durationFormatted":"1:02:05",)"
    R"( "images":{"lss":{"lg":"https://img.example/v.jpg"}},)"
    R"( "files":[{"progressiveDownloadURL":"https://media.example/v360.mp4","filesize":1000,)"
    R"(   "mimetype":"video/mp4","label":"360p","frameHeight":360,)"
    R"(   "subtitles":{"url":"https://media.example/v.vtt"}},)"
    R"(  {"progressiveDownloadURL":"file:///etc/passwd","filesize":"2000","label":"720p",)"
    R"(   "frameHeight":720,"subtitled":true,"subtitles":"https://media.example/v.vtt"},)"
    R"(  "not a file",)"
    R"(  {"progressiveDownloadURL":"https://media.example/v240.mp4","label":"240p",)"
    R"(   "subtitles":{"url":"https://media.example/v240.vtt"}}]})";
} // namespace

// Checks MediaItem as a thin reader over a JSON object. The fixtures go through fromJson(), the
// getters are compared with tables of expected values, and toJson() has to give the source object
// back with its unknown members. The same item is then sent through the other forms it can take:
// the meta-object's properties, a QVariantMap, several kinds of QVariant, and whole lists through
// MediaItemConvert. Input of the wrong shape is expected to end in defaults, dropped entries or an
// empty item.
class TestMediaItem : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the variable is set before a test asks for
    // Artwork::defaultArtwork().
    void initTestCase() { qputenv("BRELTA_ARTWORK_ORIGIN", "https://art.example"); }

    // The values of a row must follow the order of the columns, and their types must match. Qt
    // Test stores a plain literal as a QString, which is why the JSON is wrapped in QByteArray.
    void readsProperties_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("durationText");
        QTest::addColumn<QString>("artwork"); // empty: the default picture
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("fileLabels");
        QTest::addColumn<QStringList>("subtitles");
        QTest::addColumn<QStringList>("languages");

        // 95.5 seconds are one minute and 35.5 seconds; the text drops the fraction and reads
        // 1:35.
        QTest::newRow("audio") << kAudio << "g-1"
                               << "Jardín mañana"
                               << "Una grabación" << 95.5 << "1:35"
                               << "https://img.example/a.jpg"
                               << "audio"
                               << "AudioOriginalSongs" << QStringList{"48kbps"} << QStringList{}
                               << QStringList{"E", "S", "F"};
        // The text "3725" is read as the number 3725. One hour, two minutes and five seconds add
        // up to the same number, so durationFormatted and duration agree here. The subtitle
        // address shared by two files is expected once.
        QTest::newRow("video") << kVideo << "g-2"
                               << "Vídeo"
                               << "" << 3725.0 << "1:02:05"
                               << "https://img.example/v.jpg"
                               << "video"
                               << "VODStudio" << QStringList{"360p", "720p", "240p"}
                               << QStringList{"https://media.example/v.vtt", "https://media.example/v240.vtt"}
                               << QStringList{};
        // With nothing to go by, the kind is video and the picture is the default one. A missing
        // duration gives an empty text, not "0:00".
        QTest::newRow("empty object") << QByteArray("{}") << ""
                                      << ""
                                      << "" << 0.0 << ""
                                      << ""
                                      << "video"
                                      << "" << QStringList{} << QStringList{} << QStringList{};
        // 59.99 seconds must read 0:59. Rounding up would show 1:00.
        QTest::newRow("title is the id without a guid")
            << QByteArray(R"({"title":"Solo título","duration":59.99})") << "Solo título"
            << "Solo título"
            << "" << 59.99 << "0:59"
            << ""
            << "video"
            << "" << QStringList{} << QStringList{} << QStringList{};
        // A numeric guid becomes the text "7". From 3600 seconds on, the text has an hours part,
        // with the minutes padded to two digits.
        QTest::newRow("no type, an MP3 file: audio")
            << QByteArray(R"({"guid":7,"files":[{"format":"mp3","label":"a"}],"duration":3600})") << "7"
            << ""
            << "" << 3600.0 << "1:00:00"
            << ""
            << "audio"
            << "" << QStringList{"a"} << QStringList{} << QStringList{};
        // A null guid counts as missing, so the id falls back to the title, whose number 12
        // becomes text. A list as description is given as its JSON text, and true as "true". An
        // object as duration counts as 0, and files or languages that are no list give empty
        // lists.
        QTest::newRow("wrong types")
            << QByteArray(R"({"guid":null,"title":12,"description":["x"],"duration":{"s":1},)"
                          R"("type":5,"primaryCategory":true,"images":"x","files":{"label":"a"},)"
                          R"("availableLanguages":"E"})")
            << "12"
            << "12"
            << R"(["x"])" << 0.0 << ""
            << ""
            << "video"
            << "true" << QStringList{} << QStringList{} << QStringList{};
        // A duration of -4 becomes 0 with no text. Of the three file entries only the object is
        // kept; its null label reads as an empty text, so one empty label is expected, not an
        // empty list.
        QTest::newRow("negative and text durations")
            << QByteArray(R"({"guid":"n","duration":-4,"files":[1,null,{"filesize":-9,"label":null}]})")
            << "n"
            << ""
            << "" << 0.0 << ""
            << ""
            << "video"
            << "" << QStringList{""} << QStringList{} << QStringList{};
        // durationFormatted is taken as it stands: 95 gives "95", not 1:35, even though it is a
        // number. The duration "x" is no number and counts as 0.
        QTest::newRow("number durationFormatted")
            << QByteArray(R"({"guid":"f","durationFormatted":95,"duration":"x"})") << "f"
            << ""
            << "" << 0.0 << "95"
            << ""
            << "video"
            << "" << QStringList{} << QStringList{} << QStringList{};
        // duration() keeps 1e300, but the text is built from a limited value: 2500000000000 hours
        // times 3600 are 9e15 seconds. This keeps the conversion to whole seconds within the range
        // of a 64-bit integer.
        QTest::newRow("huge duration") << QByteArray(R"({"guid":"h","duration":1e300})") << "h"
                                       << ""
                                       << "" << 1e300 << "2500000000000:00:00"
                                       << ""
                                       << "video"
                                       << "" << QStringList{} << QStringList{} << QStringList{};
        // 1 << 20 is 1048576 letters. The id and the title must both come through at full length.
        const QByteArray huge(1 << 20, 'x');
        QTest::newRow("huge strings")
            << QByteArray("{\"guid\":\"" + huge + "\",\"title\":\"" + huge + "\"}")
            << QString::fromLatin1(huge) << QString::fromLatin1(huge) << "" << 0.0 << ""
            << ""
            << "video"
            << "" << QStringList{} << QStringList{} << QStringList{};
    }
    // QTEST compares a value with the column of the given name. Only the columns that need more
    // than one plain comparison are fetched into variables.
    void readsProperties() {
        QFETCH(QByteArray, json);
        QFETCH(QString, artwork);
        QFETCH(QString, kind);
        QFETCH(QStringList, fileLabels);
        const MediaItem item = MediaItem::fromJson(object(json));
        QTEST(item.id(), "id");
        QTEST(item.title(), "title");
        QTEST(item.description(), "description");
        QTEST(item.duration(), "duration");
        QTEST(item.durationText(), "durationText");
        // An empty artwork column stands for the default picture, whose address is asked for here
        // and not written into the table.
        QCOMPARE(item.artwork(), artwork.isEmpty() ? Artwork::defaultArtwork() : artwork);
        QCOMPARE(item.kind(), kind);
        QCOMPARE(item.isVideo(), kind == QLatin1String("video"));
        QTEST(item.category(), "category");
        QStringList labels;
        // The labels are gathered in list order, so a file that is missing, added or moved makes
        // the comparison fail.
        for (const MediaFile& f : item.files())
            labels << f.label;
        QCOMPARE(labels, fileLabels);
        // filesList() is the form for QML and must hold as many entries as files().
        QCOMPARE(item.filesList().size(), fileLabels.size());
        QTEST(item.subtitles(), "subtitles");
        QTEST(item.availableLanguages(), "languages");
    }

    // The properties QML reads by name are the ones C++ reads.
    void propertiesThroughTheMetaObject() {
        const MediaItem item = MediaItem::fromJson(object(kVideo));
        const QMetaObject& meta = MediaItem::staticMetaObject;
        // indexOfProperty() gives -1 for an unknown name, which is answered with an invalid
        // QVariant before property() is asked. readOnGadget() reads from a plain value, as
        // MediaItem is no QObject.
        const auto read = [&](const char* name) {
            const int i = meta.indexOfProperty(name);
            return i < 0 ? QVariant() : meta.property(i).readOnGadget(&item);
        };
        QCOMPARE(read("id").toString(), QString("g-2"));
        QCOMPARE(read("isVideo").toBool(), true);
        QCOMPARE(read("durationText").toString(), QString("1:02:05"));
        QCOMPARE(read("availableLanguages").toStringList(), QStringList());
        QCOMPARE(read("json").toJsonObject(), object(kVideo));
        const QVariantList files = read("files").toList();
        // The fixture's list has four entries. The one that is a text is left out, so index 1 is
        // still the 720p file.
        QCOMPARE(files.size(), 3);
        const QVariantMap first = files.at(0).toMap();
        QCOMPARE(first.value("url").toString(), QString("https://media.example/v360.mp4"));
        QCOMPARE(first.value("size").toLongLong(), 1000);
        QCOMPARE(first.value("frameHeight").toInt(), 360);
        // In the fixture this is an object with a url; the property gives the address itself.
        QCOMPARE(first.value("subtitles").toString(), QString("https://media.example/v.vtt"));
        // Only web addresses come through; a file's number written as text still counts.
        const QVariantMap second = files.at(1).toMap();
        // The refused address leaves the url empty, but the file keeps its place and its other
        // members.
        QCOMPARE(second.value("url").toString(), QString());
        QCOMPARE(second.value("size").toLongLong(), 2000);
        QCOMPARE(second.value("subtitled").toBool(), true);
    }

    void roundTripKeepsEveryMember_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("audio") << kAudio;
        QTest::newRow("video") << kVideo;
        // 9007199254740993 is 2^53 + 1, which a double cannot hold; a detour through one would
        // give ...992. The zero characters in a key and a value would cut short any text handled
        // as a C string, and the escaped pair is a single character outside the 16-bit range.
        QTest::newRow("unknown members and odd values") << QByteArray(
            R"({"guid":"u","zz":{"nested":[1,2.5,"3",null,true,{"a":"\u00e9\ud83d\ude00"}]},)"
            R"("big":9007199254740993,"neg":-0.0,"exp":1e-7,"empty":{},"list":[],"\u0000k":"\u0000"})");
        QTest::newRow("empty") << QByteArray("{}");
    }
    void roundTripKeepsEveryMember() {
        QFETCH(QByteArray, json);
        const QJsonObject original = object(json);
        const MediaItem item = MediaItem::fromJson(original);
        // Compared as text, so a changed number or a lost member shows up in the failure message.
        QCOMPARE(compact(item.toJson()), compact(original));
        // What QML gets is the map it has always got, and what it hands back is the same item.
        QCOMPARE(item.toVariantMap(), original.toVariantMap());
        QCOMPARE(compact(MediaItem::fromVariant(item.toVariantMap()).toJson()), compact(original));
        // fromVariant() has to recognise an object in several wrappings: a map, a QJsonObject, a
        // MediaItem and a QJsonValue holding an object.
        QCOMPARE(MediaItem::fromVariant(QVariant(original)), item);
        QCOMPARE(MediaItem::fromVariant(QVariant::fromValue(item)), item);
        QCOMPARE(MediaItem::fromVariant(QVariant(QJsonValue(original))), item);
    }

    void changedMembersOnlyChange() {
        MediaItem item = MediaItem::fromJson(object(kAudio));
        item.setField("localImage", QStringLiteral("/tmp/x.jpg"));
        // Setting a member to Undefined removes it, as QJsonObject does on insert. A null would
        // stay in the object as a member.
        item.setField("naturalKey", QJsonValue(QJsonValue::Undefined));
        QJsonObject expected = object(kAudio);
        expected.insert("localImage", "/tmp/x.jpg");
        expected.remove("naturalKey");
        QCOMPARE(compact(item.toJson()), compact(expected));
    }

    void fromVariantRefusesWhatIsNoObject_data() {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("invalid") << QVariant();
        // A text that happens to hold JSON is not parsed.
        QTest::newRow("text") << QVariant(QStringLiteral("{\"guid\":\"x\"}"));
        QTest::newRow("number") << QVariant(12);
        // A list is not unwrapped, even when its single entry would make a valid item.
        QTest::newRow("list") << QVariant(QVariantList{QVariantMap{{"guid", "x"}}});
        QTest::newRow("json list") << QVariant(QJsonValue(QJsonArray{QJsonObject{{"guid", "x"}}}));
    }
    void fromVariantRefusesWhatIsNoObject() {
        QFETCH(QVariant, value);
        // Refusal shows as an empty item, so a caller tells it by isEmpty().
        QVERIFY(MediaItem::fromVariant(value).isEmpty());
    }

    void listsConvertBothWays() {
        // The number and the null are skipped and the order is kept, so the video moves from index
        // 2 to index 1.
        const QJsonArray array{object(kAudio), 5, object(kVideo), QJsonValue::Null};
        const MediaItems items = MediaItemConvert::fromJsonArray(array);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(1).id(), QString("g-2"));
        // The extra parentheses keep the preprocessor from splitting the braced list at its comma.
        QCOMPARE(MediaItemConvert::toJsonArray(items), (QJsonArray{object(kAudio), object(kVideo)}));
        const QVariantList list = MediaItemConvert::toVariantList(items);
        QCOMPARE(list.at(0).toMap(), object(kAudio).toVariantMap());
        // The appended number is dropped, so the result equals the list without it.
        QCOMPARE(MediaItemConvert::fromVariantList(list + QVariantList{QVariant(3)}), items);
    }
};

// These tests need no window system, so a QCoreApplication is enough. The moc output is included
// below because the Q_OBJECT class is defined in this source file and must be known first.
QTEST_GUILESS_MAIN(TestMediaItem)
#include "tst_mediaitem.moc"
