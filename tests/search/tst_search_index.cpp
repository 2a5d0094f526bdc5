// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchIndex.h"
#include "search/SearchText.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// JSON written with single quotes, to keep the fixtures readable.
QByteArray json(const char* text) {
    return QByteArray(text).replace('\'', '"');
}

// Two small categories: one of music, one of videos that holds a song of the first again.
const char* const kSongs = R"({'category': {'key': 'Hymns', 'name': 'Melodías de esperanza', 'media': [
    {'guid': 'a1', 'title': 'Canción del alba', 'type': 'audio', 'description': 'Una pieza suave'},
    {'guid': 'a2', 'title': 'Song of dawn', 'type': 'audio', 'description': 'Morning piece'},
    {'guid': 'a3', 'title': 'Dawn song', 'type': 'audio'},
    {'guid': 'a4', 'title': 'Quiet hands', 'type': 'audio', 'description': 'A canción for the dawn'},
    {'title': 42, 'files': [{'format': 'mp3'}]},
    {'guid': 'a6', 'title': 'ÉLAN Vital!', 'type': 'audio', 'description': 'rock\u0027n\u0027roll—live'}
]}, 'language': {'languageCode': 'S'}})";
// "a1" comes again with type video, to show which copy is kept. "v3" has no type and only its
// file's mimetype to go by.
const char* const kTalks = R"({'category': {'key': 'Talks', 'name': 'Studio Talks', 'media': [
    {'guid': 'v1', 'title': 'Dawn patrol', 'type': 'video'},
    {'guid': 'a1', 'title': 'Canción del alba', 'type': 'video'},
    {'guid': 'v2', 'title': 'Harbour lights', 'type': 'video', 'description': 'Recorded at dawn'},
    {'guid': 'v3', 'title': 'Gentle rain', 'files': [{'mimetype': 'video/mp4'}]}
]}})";

// The order of the two calls matters: "a1" is in both categories and the index keeps the copy it
// was given first.
SearchIndex sample() {
    SearchIndex::Builder b;
    b.addCategoryText(json(kSongs));
    b.addCategoryText(json(kTalks));
    return b.build();
}

// Puts hits into one line that compares easily, in the order the search gave them.
QString ids(const SearchIndex& index, const QList<qsizetype>& entries) {
    QStringList out;
    for (const qsizetype e : entries) {
        const QJsonObject item = index.item(e).toJson();
        // An item without a guid is shown by its title. QJsonDocument holds an array or an object
        // but no bare value, hence the array around it: the title 42 prints as "[42]".
        out << (item.contains("guid")
                    ? item.value("guid").toString()
                    : QJsonDocument(QJsonArray{item.value("title")}).toJson(QJsonDocument::Compact));
    }
    return out.join(',');
}

} // namespace

// Checks the index through its builder and its search, on fixtures held in memory. A slot with a
// _data partner runs once per row of that table.
class TestSearchIndex : public QObject {
    Q_OBJECT
private slots:
    void normalises_data();
    void normalises();
    void matchesAndRanks_data();
    void matchesAndRanks();
    void duplicateKeepsFirstCategory();
    void toldAudioFromVideo_data();
    void toldAudioFromVideo();
    void oddShapesGiveNeutralResults_data();
    void oddShapesGiveNeutralResults();
    void itemComesBackWhole();
    void itemsAddedFromObjects();
    void limitKeepsBestRanksAndCountsAll();
};

// The second column is the form in which text is compared: lower case, no accents, and one space
// between words.
void TestSearchIndex::normalises_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    QTest::newRow("accent") << u"Canción"_qs << "cancion";
    QTest::newRow("case and accents") << u"MELODÍAS de Esperanza"_qs << "melodias de esperanza";
    QTest::newRow("tilde") << u"Niño ñandú"_qs << "nino nandu";
    // Here the accents are separate characters after their letters, and they disappear without
    // splitting the word.
    QTest::newRow("combining marks") << u"e\u0301le\u0300ve"_qs << "eleve";
    QTest::newRow("punctuation separates") << u"rock'n'roll—live!"_qs << "rock n roll live";
    // The underscore separates words, although many definitions of a word character include it.
    QTest::newRow("underscore and dash") << u"Track_07-B"_qs << "track 07 b";
    // One character becomes two letters, so a title with the ligature is found by typing "fin".
    QTest::newRow("ligature") << u"\uFB01n"_qs << "fin";
    QTest::newRow("full width") << u"Ｆｕｌｌ ｗｉｄｔｈ"_qs << "full width";
    // The fraction decomposes into 1, a fraction slash and 2. The slash separates, which leaves
    // two words.
    QTest::newRow("fraction") << u"½"_qs << "1 2";
    QTest::newRow("greek") << u"Ωμέγα"_qs << u"ωμεγα"_qs;
    // The note takes two UTF-16 units. Together with the space before it, it still makes only one
    // separator.
    QTest::newRow("symbol outside the BMP") << u"Song 🎵two"_qs << "song two";
    // A lone surrogate is no valid character. It separates the words like punctuation and does not
    // appear in the result.
    QTest::newRow("half a surrogate pair") << QString(u"a"_qs + QChar(0xD800) + u"b"_qs) << "a b";
    QTest::newRow("blank") << u"  ..  "_qs << "";
    QTest::newRow("empty") << QString() << "";
}

void TestSearchIndex::normalises() {
    QFETCH(QString, text);
    QFETCH(QString, words);
    QCOMPARE(SearchText::normalized(text), words);
    // Splitting into words and normalising have to agree, so the words joined by single spaces
    // must give the same string. For blank text that means an empty list.
    QCOMPARE(SearchText::words(text).join(' '), words);
}

// The expected ids are those of the sample index, with audio and video listed apart. An accent or
// a capital in the query makes no difference to the result.
void TestSearchIndex::matchesAndRanks_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QString>("video");
    // Ids best first; the number title's item is "[42]".
    QTest::newRow("prefix of a category name, accents") << "melo"
                                                        << "a1,a2,a3,a4,[42],a6"
                                                        << "";
    // a1 has the word in its title, a4 only in its description. The video copy of a1 is not in the
    // index, so the video list stays empty.
    QTest::newRow("title before description") << "cancion"
                                              << "a1,a4"
                                              << "";
    QTest::newRow("query with accent and case") << u"CANCIÓN"_qs << "a1,a4"
                                                << "";
    // Each word of the query must be found, in whatever order. a4 has "canción" but no "alba", so
    // it drops out.
    QTest::newRow("words in any order") << "alba cancion"
                                        << "a1"
                                        << "";
    QTest::newRow("punctuation in the query") << "cancion, alba!"
                                              << "a1"
                                              << "";
    // Three ranks show here: a3 has a title that begins with the query, a2 has the word later in
    // its title, and a4 has it in the description. a3 comes before a2 although it was added after
    // it.
    QTest::newRow("title beginning with the query first") << "dawn"
                                                          << "a3,a2,a4"
                                                          << "v1,v2";
    // "Dawn song" begins with the whole query. "Song of dawn" still matches, as "so" is the
    // beginning of "song", but it ranks lower.
    QTest::newRow("whole query as title prefix") << "dawn so"
                                                 << "a3,a2"
                                                 << "";
    QTest::newRow("description only") << "pieza"
                                      << "a1"
                                      << "";
    // A number as title is searched by its digits, while the item itself keeps it as a number.
    QTest::newRow("number title") << "42"
                                  << "[42]"
                                  << "";
    QTest::newRow("punctuated title") << "vital elan"
                                      << "a6"
                                      << "";
    QTest::newRow("punctuated description") << "roll"
                                            << "a6"
                                            << "";
    // The category's name counts for each of its items, so all three that were kept from this
    // category match, in the order they were added.
    QTest::newRow("category name") << "studio talks"
                                   << ""
                                   << "v1,v2,v3";
    // These letters are inside "melodias". Only the beginning of a word matches, so nothing is
    // found.
    QTest::newRow("middle of a word") << "lodias"
                                      << ""
                                      << "";
    QTest::newRow("one word missing") << "cancion zzz"
                                      << ""
                                      << "";
    // A query without any words, here and in the next two rows, finds nothing; it does not match
    // everything.
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("blank") << "   "
                           << ""
                           << "";
    QTest::newRow("punctuation only") << "!?"
                                      << ""
                                      << "";
}

void TestSearchIndex::matchesAndRanks() {
    QFETCH(QString, query);
    QFETCH(QString, audio);
    QFETCH(QString, video);
    const SearchIndex index = sample();
    const SearchIndex::Hits hits = index.search(query, 100);
    QCOMPARE(ids(index, hits.audio), audio);
    QCOMPARE(ids(index, hits.video), video);
    // The limit of 100 is far above the size of the sample, so nothing is cut off and the total
    // must equal the two lists together.
    QCOMPARE(hits.total, hits.audio.size() + hits.video.size());
}

void TestSearchIndex::duplicateKeepsFirstCategory() {
    const SearchIndex index = sample();
    // Six songs and four talks make ten items, less the second "a1".
    QCOMPARE(index.size(), 9); // "a1" once
    const SearchIndex::Hits hits = index.search(u"canción del alba", 100);
    QCOMPARE(hits.total, 1);
    QCOMPARE(index.categoryName(hits.audio.value(0)), u"Melodías de esperanza"_qs);
    // The second copy says it is a video. Neither its type nor its category replaces what the
    // first one gave.
    QCOMPARE(index.kind(hits.audio.value(0)), SearchIndex::Kind::Audio);
}

// A type of audio or video is given in the first two rows. In the others the files have to tell,
// and without a usable hint the item counts as video.
void TestSearchIndex::toldAudioFromVideo_data() {
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<bool>("audio");
    QTest::newRow("type audio") << json("{'title': 'x', 'type': 'audio'}") << true;
    QTest::newRow("type video") << json("{'title': 'x', 'type': 'video'}") << false;
    // The type "media" says neither audio nor video, so the format of the file settles it.
    QTest::newRow("mp3 file") << json("{'title': 'x', 'type': 'media', 'files': [{'format': 'mp3'}]}")
                              << true;
    // The first file has only a label, which tells nothing. The mimetype of the second one still
    // has to be looked at.
    QTest::newRow("audio/mpeg file")
        << json("{'title': 'x', 'files': [{'label': '720p'}, {'mimetype': 'audio/mpeg'}]}") << true;
    QTest::newRow("video file") << json("{'title': 'x', 'files': [{'mimetype': 'video/mp4'}]}") << false;
    QTest::newRow("no type, no files") << json("{'title': 'x'}") << false;
    QTest::newRow("files not a list") << json("{'title': 'x', 'files': {'format': 'mp3'}}") << false;
}

void TestSearchIndex::toldAudioFromVideo() {
    QFETCH(QByteArray, item);
    QFETCH(bool, audio);
    SearchIndex::Builder b;
    b.addCategoryText("{\"media\": [" + item + "]}");
    const SearchIndex index = b.build();
    QCOMPARE(index.size(), 1);
    QCOMPARE(index.kind(0), audio ? SearchIndex::Kind::Audio : SearchIndex::Kind::Video);
    const SearchIndex::Hits hits = index.search(u"x", 10);
    QCOMPARE((audio ? hits.audio : hits.video).size(), 1);
}

// For each text the table holds how many items enter the index, then a query and how many hits it
// gets. Text that is not valid JSON yields no items at all, while odd values inside valid JSON
// only lose their own part.
void TestSearchIndex::oddShapesGiveNeutralResults_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("found");
    // 100000 arrays inside one another. A reader that calls itself for each level would need that
    // many stack frames.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    QTest::newRow("empty text") << QByteArray() << 0 << "a" << 0;
    QTest::newRow("not an object") << json("[1, 2, 3]") << 0 << "a" << 0;
    QTest::newRow("a string") << json("'media'") << 0 << "media" << 0;
    QTest::newRow("media not a list")
        << json("{'category': {'name': 'X', 'media': {'title': 'a'}}}") << 0 << "x" << 0;
    QTest::newRow("items not objects")
        << json("{'category': {'media': [1, 'two', null, [], true]}}") << 0 << "two" << 0;
    // "category" is no object here, so the outer object itself serves as the category and its name
    // "Top" can be searched.
    QTest::newRow("category not an object")
        << json("{'category': 'Gone', 'name': 'Top', 'media': [{'guid': 'g', 'title': 'Kept'}]}") << 1
        << "kept top" << 1;
    QTest::newRow("bare category") << json("{'name': 'Bare', 'media': [{'guid': 'g', 'title': 'Lonely'}]}")
                                   << 1 << "bare lonely" << 1;
    // The item is kept, but its title has no words: null must not turn into the text "null". The
    // two rows that follow expect the same of an object and a bool.
    QTest::newRow("title null") << json("{'media': [{'guid': 7, 'title': null}]}") << 1 << "null" << 0;
    QTest::newRow("title an object") << json("{'media': [{'guid': 'g', 'title': {'a': 'inner'}}]}") << 1
                                     << "inner" << 0;
    QTest::newRow("title a bool") << json("{'media': [{'guid': 'g', 'title': true}]}") << 1 << "true" << 0;
    QTest::newRow("name a number") << json("{'name': 2024, 'media': [{'guid': 'g', 'title': 'Year'}]}") << 1
                                   << "2024 year" << 1;
    // Items without a guid are not taken for duplicates of each other, so both are kept.
    QTest::newRow("no id at all") << json("{'media': [{'description': 'first'}, {'description': 'second'}]}")
                                  << 2 << "second" << 1;
    QTest::newRow("escapes")
        << json(R"({'name': 'Caf\u00e9', 'media': [{'guid': 'g', 'title': 'Le \'noir\''}]})") << 1
        << "cafe noir" << 1;
    QTest::newRow("member name with escapes")
        << json(R"({'media': [{'guid': 'g', '\u0074itle': 'Hidden'}]})") << 1 << "hidden" << 1;
    QTest::newRow("bad UTF-8") << QByteArray("{\"media\": [{\"guid\": \"g\", \"title\": \"\xff\xfe abc\"}]}")
                               << 0 << "abc" << 0;
    // C0 AF spells a slash in two bytes where UTF-8 allows only one. The whole text is refused,
    // even though "abc" follows intact.
    QTest::newRow("overlong UTF-8") << QByteArray(
                                           "{\"media\": [{\"guid\": \"g\", \"title\": \"\xc0\xaf abc\"}]}")
                                    << 0 << "abc" << 0;
    QTest::newRow("UTF-8 beyond ASCII")
        << json("{'media': [{'guid': 'g', 'title': 'Año 𝄞 ünd'}]}") << 1 << "ano und" << 1;
    // The text ends inside a title. The item begun there is not kept, not even with the part that
    // was read.
    QTest::newRow("cut short") << json("{'category': {'name': 'X', 'media': [{'guid': 'g', 'title': 'Cut")
                               << 0 << "cut" << 0;
    QTest::newRow("brackets that do not pair")
        << json("{'category': {'media': [{'guid': 'g'], 'title': 'y'}}}") << 0 << "y" << 0;
    // The nested arrays give no words, yet the item still counts. The query is its guid, which is
    // not searched, hence no hit.
    QTest::newRow("deeply nested title")
        << "{\"media\": [{\"guid\": \"g\", \"title\": " + deep + "}]}" << 1 << "g" << 0;
    QTest::newRow("deep nesting that never closes")
        << "{\"media\": [{\"title\": " + QByteArray(100000, '[') << 0 << "a" << 0;
    // A million bytes with the same word 200000 times: the item still counts as one hit.
    QTest::newRow("huge title") << "{\"media\": [{\"guid\": \"g\", \"title\": \"" +
                                       QByteArray("word ").repeated(200000) + "\"}]}"
                                << 1 << "word" << 1;
    QTest::newRow("huge word") << "{\"media\": [{\"guid\": \"g\", \"title\": \"" + QByteArray(1 << 20, 'z') +
                                      "\"}]}"
                               << 1 << "zzz" << 1;
    // The nested item is found under its subcategory's name "Sub". The 5 in the list of
    // subcategories is passed over.
    QTest::newRow("media in a subcategory") << json("{'category': {'name': 'Top', 'subcategories': [{'name': "
                                                    "'Sub', 'media': [{'guid': 's', 'title': "
                                                    "'Nested'}]}, 5]}}")
                                            << 1 << "nested sub" << 1;
}

void TestSearchIndex::oddShapesGiveNeutralResults() {
    QFETCH(QByteArray, text);
    QFETCH(int, items);
    QFETCH(QString, query);
    QFETCH(int, found);
    SearchIndex::Builder b;
    b.addCategoryText(text);
    const SearchIndex index = b.build();
    QCOMPARE(index.size(), items);
    const SearchIndex::Hits hits = index.search(query, 10);
    QCOMPARE(hits.total, found);
    // Each hit must lead back to a readable item, even after a malformed or very large text.
    for (const qsizetype e : hits.audio + hits.video)
        QVERIFY(!index.item(e).isEmpty());
}

void TestSearchIndex::itemComesBackWhole() {
    // Holds nested objects, a fraction, a bool and an empty array, so a value that was lost or
    // changed in type on the way would show in the comparison below.
    const QJsonObject song = QJsonDocument::fromJson(json(R"({'guid': 'g', 'title': 'Canción \'viva\'',
        'files': [{'progressiveDownloadURL': 'http://x/a.mp3', 'filesize': 18408, 'subtitled': false}],
        'images': {'sqr': {'md': 'http://x/a.jpg'}}, 'duration': 284.065, 'tags': []})"))
                                 .object();
    // fromJson() gives an empty object when the fixture does not parse, and the test would then
    // have no song to look for.
    QVERIFY(!song.isEmpty());
    // Another item stands before the song, so the right one has to be found at a position other
    // than the first.
    const QJsonObject category{{"name", "Mix"}, {"media", QJsonArray{QJsonObject{{"guid", "before"}}, song}}};
    SearchIndex::Builder b;
    b.addCategoryText(QJsonDocument(QJsonObject{{"category", category}}).toJson(QJsonDocument::Indented));
    const SearchIndex index = b.build();
    const SearchIndex::Hits hits = index.search(u"viva", 10);
    // The song has no type, and its file has neither format nor mimetype. The .mp3 ending of the
    // address does not count, so it is listed as video.
    QCOMPARE(hits.video.size(), 1);
    QCOMPARE(index.item(hits.video.first()).toJson(), song);
    QCOMPARE(index.itemMap(hits.video.first()), song.toVariantMap());
    QCOMPARE(index.categoryName(hits.video.first()), "Mix");
    // A position before the first or after the last entry gives an empty item; size() itself is
    // already one too far.
    QCOMPARE(index.item(-1).toJson(), QJsonObject());
    QCOMPARE(index.item(index.size()).toJson(), QJsonObject());
    QCOMPARE(index.itemMap(-1), QVariantMap());
}

void TestSearchIndex::itemsAddedFromObjects() {
    SearchIndex::Builder b;
    b.addCategory(QJsonObject{{"name", "Seen"},
                              {"media", QJsonArray{QJsonObject{{"guid", "s1"}, {"title", "Ferry"}}}}});
    // "s1" is already known from addCategory(), so it is skipped here and keeps its first title
    // and category. The 5 is no object and is skipped too, which leaves "d1" as the only new
    // entry.
    b.addItems(QJsonArray{QJsonObject{{"guid", "s1"}, {"title", "Ferry again"}},
                          QJsonObject{{"guid", "d1"}, {"title", "Ferry lights"}, {"type", "audio"}}, 5},
               "Road trip");
    b.addItems(QJsonArray{}, "Empty");
    const SearchIndex index = b.build();
    QCOMPARE(index.size(), 2);
    const SearchIndex::Hits hits = index.search(u"ferry", 10);
    QCOMPARE(ids(index, hits.audio), "d1");
    QCOMPARE(ids(index, hits.video), "s1");
    QCOMPARE(index.categoryName(hits.audio.first()), "Road trip");
    QCOMPARE(index.categoryName(hits.video.first()), "Seen");
}

void TestSearchIndex::limitKeepsBestRanksAndCountsAll() {
    QJsonArray media;
    for (int i = 0; i < 250; ++i)
        media.append(QJsonObject{{"guid", QString("d%1").arg(i)},
                                 {"title", "Track"},
                                 {"description", "by the river"},
                                 {"type", "audio"}});
    // Added after the 250 description matches, so it can come first only by its rank. Cutting the
    // list at the limit before ranking would lose it.
    media.append(QJsonObject{{"guid", "t"}, {"title", "River song"}, {"type", "audio"}});
    media.append(QJsonObject{{"guid", "v"}, {"title", "Up the river"}, {"type", "video"}});
    SearchIndex::Builder b;
    b.addCategory(QJsonObject{{"name", "Long"}, {"media", media}});
    const SearchIndex index = b.build();

    const SearchIndex::Hits hits = index.search(u"river", 100);
    // The total counts all matches, 250 + 1 + 1, whatever the limit.
    QCOMPARE(hits.total, 252);
    // The limit holds for each list separately: 100 of the 251 audio matches are returned, and the
    // one video is still there.
    QCOMPARE(hits.audio.size(), 100);
    QCOMPARE(ids(index, hits.audio.mid(0, 2)), "t,d0"); // the title match although it came last
    QCOMPARE(ids(index, hits.video), "v");
    // A limit of zero or less returns no entries, but the matches are still counted.
    for (const qsizetype limit : {0, -5}) {
        const SearchIndex::Hits none = index.search(u"river", limit);
        QVERIFY(none.audio.isEmpty() && none.video.isEmpty());
        QCOMPARE(none.total, 252);
    }
}

// Nothing is drawn here, so the test runs on a core application without a display.
QTEST_GUILESS_MAIN(TestSearchIndex)
#include "tst_search_index.moc"
