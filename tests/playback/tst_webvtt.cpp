// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading WebVTT subtitles into cues, and picking the text on screen at a given time.
#include "playback/WebVttReader.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using Cues = QList<SubtitleCue>;

// Lets QCOMPARE print the cues that differ.
char* toString(const SubtitleCue& cue) {
    // The interval is printed half-open because a cue is no longer on screen at its end time. Text
    // and markup go in through one arg() call, which fills %3 and %4 in a single pass: with
    // chained calls, a "%4" inside the cue's text would be replaced by the markup.
    return QTest::toString(QStringLiteral("[%1, %2) \"%3\" markup \"%4\"")
                               .arg(cue.startMs)
                               .arg(cue.endMs)
                               .arg(cue.text, cue.markup));
}

namespace {
// 10 MiB, the approximate size of each input in the hostile table.
constexpr qsizetype kHuge = 10 * 1024 * 1024;

QByteArray randomBytes(qsizetype size, quint32 seed) {
    // The buffer may start uninitialised because the loop below writes each byte of it.
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed seed gives the same bytes on each run, so a failing input can be produced again.
    QRandomGenerator random(seed);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// Text that fills kHuge bytes by repeating piece after a header.
QByteArray headerThenRepeat(const QByteArray& piece) {
    // The division rounds down, so the body ends less than one piece short of kHuge: a 26-byte
    // piece is repeated 403298 times, which makes 10485748 bytes. The piece must not be empty, or
    // this divides by zero.
    return "WEBVTT\n\n" + piece.repeated(kHuge / piece.size());
}

// The cues' times and plain text; their markup has a table of its own.
Cues withoutMarkup(Cues cues) {
    // The list is a copy, so the caller's cues keep their markup. Clearing it here matches
    // expected cues written with three fields, whose markup is left empty.
    for (SubtitleCue& cue : cues)
        cue.markup.clear();
    return cues;
}

// Whether markup holds no tag but <b>, <i>, <u> (each closed, innermost first) and <br>: every other
// '<' or '>' of the cue arrived escaped.
bool onlyOwnTags(const QString& markup) {
    // The name may hold no bracket, so in "<<b>" the match starts at the second '<' and the first
    // one is left over as plain text, which fails the check below. Being static, the pattern is
    // built once, although the hostile inputs call this for each cue.
    static const QRegularExpression tag(QStringLiteral("<(/?)([^<>]*)>"));
    QStringList open;
    // End of the last tag seen. The text from here to the next tag must hold no bracket.
    qsizetype plainFrom = 0;
    for (auto it = tag.globalMatch(markup); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QStringView between = QStringView(markup).sliced(plainFrom, m.capturedStart() - plainFrom);
        if (between.contains(u'<') || between.contains(u'>'))
            return false;
        plainFrom = m.capturedEnd();
        // The whole inside of the tag, without a leading slash. A tag with attributes gives a name
        // such as "b class=x", which equals none of the allowed ones.
        const QString name = m.captured(2);
        // A <br> has no partner and is not put on the stack. "</br>" does not pass here and is
        // refused by the name check that follows.
        if (name == QLatin1String("br") && m.captured(1).isEmpty())
            continue;
        if (name != QLatin1String("b") && name != QLatin1String("i") && name != QLatin1String("u"))
            return false;
        // The list works as a stack. In "<b><i>x</b>" the end tag takes "i" off the top, which is
        // not "b", so the markup is refused. The empty test must come first, since takeLast()
        // needs an element.
        if (m.captured(1).isEmpty())
            open.append(name);
        else if (open.isEmpty() || open.takeLast() != name)
            return false;
    }
    // Covers the text after the last tag, or all of it when there is no tag. A name still on the
    // stack is a tag that was never closed.
    const QStringView rest = QStringView(markup).sliced(plainFrom);
    return open.isEmpty() && !rest.contains(u'<') && !rest.contains(u'>');
}
} // namespace

// Runs the subtitle reader and the lookups by time on inputs held in memory. Qt Test pairs a slot
// with the one of the same name ending in _data and calls it once per row of that table; markupAt
// has no table and runs once.
class TestWebVtt : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void malformedTimingSkipsOnlyThatCue_data();
    void malformedTimingSkipsOnlyThatCue();
    void markup_data();
    void markup();
    void hostileInput_data();
    void hostileInput();
    void textAt_data();
    void textAt();
    void markupAt();
};

void TestWebVtt::read_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Cues>("expected");

    // The input stops right after the text, without a line end, and the cue still counts.
    QTest::newRow("minimal") << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.500\nHello")
                             << Cues{{1000, 2500, "Hello"}};
    // 1 h, 2 min, 3 s and 4 ms give 3600000 + 120000 + 3000 + 4 = 3723004 ms.
    QTest::newRow("with hours") << QByteArray("WEBVTT\n\n01:02:03.004 --> 01:02:05.000\nHi\n")
                                << Cues{{3723004, 3725000, "Hi"}};
    QTest::newRow("hours over two digits") << QByteArray("WEBVTT\n\n100:00:00.000 --> 100:00:01.000\nLate\n")
                                           << Cues{{360000000, 360001000, "Late"}};
    // The first line may go on after a space or tab, and the lines up to the blank one belong to
    // the header, so "Kind: captions" yields no cue.
    QTest::newRow("header text and metadata")
        << QByteArray("WEBVTT - Talk\tsubtitles\nKind: captions\n\n00:01.000 --> 00:02.000\nA\n")
        << Cues{{1000, 2000, "A"}};
    QTest::newRow("multi-line cue") << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\nLine one\nLine two\n\n")
                                    << Cues{{1000, 2000, "Line one\nLine two"}};
    // The line just above a timing line is a name for the cue and does not show up in its text.
    QTest::newRow("identifier line") << QByteArray("WEBVTT\n\nintro-1\n00:01.000 --> 00:02.000\nA\n\n"
                                                   "2\n00:03.000 --> 00:04.000\nB\n")
                                     << Cues{{1000, 2000, "A"}, {3000, 4000, "B"}};
    QTest::newRow("cue settings ignored")
        << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000 align:start position:10% line:0\nA\n")
        << Cues{{1000, 2000, "A"}};
    // Tags vanish without leaving a space, while the text inside them stays: the ruby part reads
    // "Rurt" and the time tag joins "one" and "two".
    QTest::newRow("tags stripped")
        << QByteArray(
               "WEBVTT\n\n00:01.000 --> 00:02.000\n<v Roger Bingham><b>Bold</b> <i>it</i> <u>un</u> "
               "<c.yellow.bg>cl</c>\n<lang en>la</lang> <ruby>Ru<rt>rt</rt></ruby> one<00:01.500>two\n")
        << Cues{{1000, 2000, "Bold it un cl\nla Rurt onetwo"}};
    // The named references for ampersand, angle brackets, no-break space and the two direction
    // marks are decoded. &copy; stays as typed, as do the lone '&' and '<'.
    QTest::newRow("entities decoded")
        << QByteArray(
               "WEBVTT\n\n00:01.000 --> 00:02.000\nQ&amp;A &lt;b&gt; a&nbsp;b &lrm;x&rlm; &copy; & 1 < 2\n")
        << Cues{{1000, 2000, QString::fromUtf16(u"Q&A <b> a\u00A0b \u200Ex\u200F &copy; & 1 < 2")}};
    QTest::newRow("UTF-8 text") << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\nCaf\xC3\xA9\n")
                                << Cues{{1000, 2000, QString::fromUtf16(u"Caf\u00E9")}};
    // Two kinds of empty cue, one with nothing but tags and one with no text line at all. Both are
    // dropped and the cue after them is still read.
    QTest::newRow("cue empty after tags dropped")
        << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\n<i></i>\n\n00:03.000 --> 00:04.000\n\n"
                      "00:05.000 --> 00:06.000\nC\n")
        << Cues{{5000, 6000, "C"}};
    // Each block hides a timing line: skipped whole, it must not surface as a cue.
    QTest::newRow("NOTE block skipped")
        << QByteArray("WEBVTT\n\nNOTE\n00:05.000 --> 00:06.000\nhidden\n\n00:01.000 --> 00:02.000\nA\n")
        << Cues{{1000, 2000, "A"}};
    QTest::newRow("NOTE with text skipped")
        << QByteArray(
               "WEBVTT\n\n00:01.000 --> 00:02.000\nA\n\nNOTE\tsaid once\n00:05.000 --> 00:06.000\nhidden\n")
        << Cues{{1000, 2000, "A"}};
    QTest::newRow("STYLE block skipped")
        << QByteArray("WEBVTT\n\nSTYLE\n::cue { color: yellow }\n00:05.000 --> 00:06.000\nhidden\n\n"
                      "00:01.000 --> 00:02.000\nA\n")
        << Cues{{1000, 2000, "A"}};
    QTest::newRow("REGION block skipped")
        << QByteArray("WEBVTT\n\nREGION\nid:left width:40%\n00:05.000 --> 00:06.000\nhidden\n\n"
                      "00:01.000 --> 00:02.000\nA\n")
        << Cues{{1000, 2000, "A"}};
    // The line does not open a comment block here, so it is read as the identifier of the cue
    // below it.
    QTest::newRow("NOTE only as a whole word")
        << QByteArray("WEBVTT\n\nNOTEworthy\n00:01.000 --> 00:02.000\nA\n") << Cues{{1000, 2000, "A"}};
    // The byte order mark before the signature is skipped. CRLF has to count as one line end:
    // taken as two, it would put a blank line between A and B and cut the cue short.
    QTest::newRow("CRLF and BOM") << QByteArray(
                                         "\xEF\xBB\xBFWEBVTT\r\n\r\n00:01.000 --> 00:02.000\r\nA\r\nB\r\n\r\n"
                                         "00:03.000 --> 00:04.000\r\nC\r\n")
                                  << Cues{{1000, 2000, "A\nB"}, {3000, 4000, "C"}};
    QTest::newRow("CR only") << QByteArray(
                                    "WEBVTT\r\r00:01.000 --> 00:02.000\rA\rB\r\r00:03.000 --> 00:04.000\rC")
                             << Cues{{1000, 2000, "A\nB"}, {3000, 4000, "C"}};
    // A line of only spaces or tabs separates blocks just as an empty one does.
    QTest::newRow("spaces on the separating line")
        << QByteArray("WEBVTT\n \n00:01.000 --> 00:02.000\nA\n\t \n00:03.000 --> 00:04.000\nB\n")
        << Cues{{1000, 2000, "A"}, {3000, 4000, "B"}};
    // No blank line stands between the cues, yet the second timing line starts a new cue and does
    // not become text of the first.
    QTest::newRow("timing line ends cue text") << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\nA\n"
                                                             "00:03.000 --> 00:04.000\nB\n")
                                               << Cues{{1000, 2000, "A"}, {3000, 4000, "B"}};
    QTest::newRow("timing line in header block")
        << QByteArray("WEBVTT\n00:01.000 --> 00:02.000\nA\n") << Cues{{1000, 2000, "A"}};
    QTest::newRow("end before start skipped")
        << QByteArray("WEBVTT\n\n00:05.000 --> 00:04.000\nBack\n\n00:06.000 --> 00:07.000\nOn\n")
        << Cues{{6000, 7000, "On"}};
    // Cues come back ordered by start time. A and A2 both start at 1000 and keep their order from
    // the input, which is also the order of their end times.
    QTest::newRow("out of order sorted")
        << QByteArray("WEBVTT\n\n00:05.000 --> 00:06.000\nC\n\n00:01.000 --> 00:02.000\nA\n\n"
                      "00:03.000 --> 00:04.000\nB\n\n00:01.000 --> 00:09.000\nA2\n")
        << Cues{{1000, 2000, "A"}, {1000, 9000, "A2"}, {3000, 4000, "B"}, {5000, 6000, "C"}};
    // From here on the signature is wrong, misplaced or has nothing after it. Without "WEBVTT" as
    // a whole word, in capitals and on the first line, the good cue below it is not read either.
    QTest::newRow("header glued to a word")
        << QByteArray("WEBVTTX\n\n00:01.000 --> 00:02.000\nA\n") << Cues{};
    QTest::newRow("lower-case header") << QByteArray("webvtt\n\n00:01.000 --> 00:02.000\nA\n") << Cues{};
    QTest::newRow("missing header") << QByteArray("00:01.000 --> 00:02.000\nA\n") << Cues{};
    QTest::newRow("header on second line")
        << QByteArray("\nWEBVTT\n\n00:01.000 --> 00:02.000\nA\n") << Cues{};
    QTest::newRow("header only") << QByteArray("WEBVTT") << Cues{};
    QTest::newRow("empty input") << QByteArray() << Cues{};
}

void TestWebVtt::read() {
    QFETCH(QByteArray, input);
    QFETCH(Cues, expected);
    QCOMPARE(withoutMarkup(readWebVtt(input)), expected);
}

void TestWebVtt::malformedTimingSkipsOnlyThatCue_data() {
    QTest::addColumn<QByteArray>("timing");

    QTest::newRow("seconds over 59") << QByteArray("00:60.000 --> 00:61.000");
    QTest::newRow("minutes over 59") << QByteArray("00:60:00.000 --> 01:00:00.000");
    // With two fields the first one is minutes, so 60 is out of range and is not carried over into
    // an hour.
    QTest::newRow("minutes over 59 without hours") << QByteArray("60:00.000 --> 61:00.000");
    QTest::newRow("three-digit minutes without hours") << QByteArray("100:00.000 --> 100:01.000");
    QTest::newRow("one-digit seconds") << QByteArray("00:1.000 --> 00:02.000");
    QTest::newRow("two-digit milliseconds") << QByteArray("00:01.00 --> 00:02.000");
    QTest::newRow("four-digit milliseconds") << QByteArray("00:01.000 --> 00:02.0000");
    QTest::newRow("comma before milliseconds") << QByteArray("00:01,000 --> 00:02,000");
    QTest::newRow("no end") << QByteArray("00:01.000 -->");
    QTest::newRow("no start") << QByteArray("--> 00:02.000");
    QTest::newRow("letters") << QByteArray("aa:bb.ccc --> 00:02.000");
    // The hours exceed the largest 64-bit integer, about 9.2e18, so the number must be refused and
    // not wrap round to some valid time.
    QTest::newRow("hours too large") << QByteArray("99999999999999999999:00:00.000 --> 00:02.000");
}

// The bad cue sits between two good ones and carries two text lines: neither good cue may be lost,
// nor may the bad cue's text end up anywhere.
void TestWebVtt::malformedTimingSkipsOnlyThatCue() {
    QFETCH(QByteArray, timing);
    const QByteArray input = "WEBVTT\n\n00:01.000 --> 00:02.000\nBefore\n\n" + timing +
                             "\nBad\nStill bad\n\n00:05.000 --> 00:06.000\nAfter\n";
    // The parentheses around the expected list are needed: the preprocessor would otherwise split
    // the macro's arguments at the commas inside the braces.
    QCOMPARE(withoutMarkup(readWebVtt(input)), (Cues{{1000, 2000, "Before"}, {5000, 6000, "After"}}));
}

// One cue's text as plain text and as StyledText: the styling the player draws (<b>, <i>, <u>)
// comes only from the cue's own tags; every other character, decoded references included, shows
// as written.
void TestWebVtt::markup_data() {
    QTest::addColumn<QByteArray>("cue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("markup");

    QTest::newRow("plain") << QByteArray("Hello") << "Hello"
                           << "Hello";
    QTest::newRow("bold, italic, underline") << QByteArray("<b>Bold</b> <i>it</i> <u>un</u>") << "Bold it un"
                                             << "<b>Bold</b> <i>it</i> <u>un</u>";
    // The reference is decoded for the plain text, but in the markup the bracket has to be escaped
    // again. Otherwise text that only looks like a tag would become an image in StyledText.
    QTest::newRow("escaped image stays text")
        << QByteArray("&lt;img src=\"http://127.0.0.1:9/beacon\"&gt; seen")
        << "<img src=\"http://127.0.0.1:9/beacon\"> seen"
        << "&lt;img src=\"http://127.0.0.1:9/beacon\"&gt; seen";
    QTest::newRow("escaped link stays text")
        << QByteArray("&lt;a href=\"file:///etc/hostname\"&gt;x&lt;/a&gt;")
        << "<a href=\"file:///etc/hostname\">x</a>"
        << "&lt;a href=\"file:///etc/hostname\"&gt;x&lt;/a&gt;";
    QTest::newRow("other tags dropped")
        << QByteArray("a<img src=x>b<font color=red>c</font><a href=y>d</a>") << "abcd"
        << "abcd";
    QTest::newRow("cue tags dropped, text kept")
        << QByteArray(
               "<c.yellow>c</c> <v Roger>v</v> <lang en>l</lang> <ruby>r<rt>t</rt></ruby> one<00:01.500>two")
        << "c v l rt onetwo"
        << "c v l rt onetwo";
    // The class after the dot is left out, so the tag arrives as a bare <b>.
    QTest::newRow("style tag with classes") << QByteArray("<b.loud>class</b>") << "class"
                                            << "<b>class</b>";
    QTest::newRow("upper-case names are not ours") << QByteArray("<B>up</B>") << "up"
                                                   << "up";
    // Tags still open when the cue ends are closed there, innermost first.
    QTest::newRow("unclosed closed at the end") << QByteArray("<b><i>open") << "open"
                                                << "<b><i>open</i></b>";
    QTest::newRow("stray end tag dropped") << QByteArray("</b>stray</i>") << "stray"
                                           << "stray";
    // At </b> the innermost open tag is <i>, so that end tag is ignored. </i> then closes the
    // italics after "xy", and the bold stays open until the end of the cue, which puts z in bold
    // as well.
    QTest::newRow("crossed end tags") << QByteArray("<b><i>x</b>y</i>z") << "xyz"
                                      << "<b><i>xy</i>z</b>";
    // References are decoded once only: "&amp;lt;" becomes the text "&lt;", not '<', and the
    // markup escapes its ampersand again.
    QTest::newRow("escaped ampersand") << QByteArray("Q&amp;A &amp;lt;b&amp;gt;") << "Q&A &lt;b&gt;"
                                       << "Q&amp;A &amp;lt;b&amp;gt;";
    QTest::newRow("bare characters") << QByteArray("1 < 2 & 3") << "1 < 2 & 3"
                                     << "1 &lt; 2 &amp; 3";
    QTest::newRow("lines") << QByteArray("<i>one</i>\ntwo") << "one\ntwo"
                           << "<i>one</i><br>two";
    // StyledText would collapse these spaces. The leading one and the second of the pair become
    // &nbsp;, while the first of the pair stays an ordinary space.
    QTest::newRow("spaces kept") << QByteArray(" a  b") << " a  b"
                                 << "&nbsp;a &nbsp;b";
}

void TestWebVtt::markup() {
    QFETCH(QByteArray, cue);
    QFETCH(QString, text);
    QFETCH(QString, markup);
    const Cues cues = readWebVtt("WEBVTT\n\n00:01.000 --> 00:02.000\n" + cue + "\n");
    QCOMPARE(cues, (Cues{{1000, 2000, text, markup}}));
    // first() has an element here, because a failed QCOMPARE above would already have left the
    // function.
    QVERIFY(onlyOwnTags(cues.first().markup));
}

void TestWebVtt::hostileInput_data() {
    QTest::addColumn<QByteArray>("input");

    QTest::newRow("random bytes") << randomBytes(kHuge, 1);
    // The valid header takes the random bytes past the signature check, into the reading of cues.
    QTest::newRow("random bytes after header") << "WEBVTT\n\n" + randomBytes(kHuge, 2);
    QTest::newRow("unclosed tags") << headerThenRepeat("00:01.000 --> 00:02.000\n<<<<b\n");
    // One cue of some ten million '<' and no '>'. Searching the rest of the text again from each
    // of them would take quadratic time.
    QTest::newRow("one endless cue") << "WEBVTT\n\n00:01.000 --> 00:02.000\n" + QByteArray(kHuge, '<');
    QTest::newRow("timing lines only") << headerThenRepeat("00:01.000 --> 00:02.000 --> -->\n");
    QTest::newRow("endless hours") << "WEBVTT\n\n" + QByteArray(kHuge, '9') + ":00:00.000 --> 00:01.000\nA\n";
    QTest::newRow("line ends only") << headerThenRepeat("\r\n\r\r\n");
    // The length is given because the literal holds a NUL, at which the constructor would
    // otherwise stop: 24 bytes of timing line with its line end, the NUL, and one more line end.
    QTest::newRow("NUL bytes") << headerThenRepeat(QByteArray("00:01.000 --> 00:02.000\n\0\n", 26));
    // Each repeated piece is 9 bytes long and opens three tags, so about 3.5 million are open when
    // the cue ends, and the markup has to close them all.
    QTest::newRow("nested style tags")
        << "WEBVTT\n\n00:01.000 --> 00:02.000\n" + QByteArray("<b><i><u>").repeated(kHuge / 9) + "x\n";
    QTest::newRow("escaped tags") << headerThenRepeat(
        "00:01.000 --> 00:02.000\n&lt;img src=x&gt;<b>&amp;</i>\n\n");
}

// Whatever comes in, the reader returns and what it returns keeps its promises (how fast it reads
// these is bench/webvtt's figure).
void TestWebVtt::hostileInput() {
    QFETCH(QByteArray, input);
    const Cues cues = readWebVtt(input);
    // No number of cues is expected, so an empty result passes. Whatever is returned must be
    // ordered by start, must not end before it starts, and must have some text.
    for (qsizetype i = 0; i < cues.size(); ++i) {
        QVERIFY(cues[i].startMs <= cues[i].endMs);
        QVERIFY(!cues[i].text.isEmpty());
        QVERIFY(onlyOwnTags(cues[i].markup));
        if (i > 0)
            QVERIFY(cues[i - 1].startMs <= cues[i].startMs);
    }
}

void TestWebVtt::textAt_data() {
    QTest::addColumn<Cues>("cues");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("expected");

    // B and C overlap; L outlasts E and F, which start after it.
    const Cues cues{{1000, 2000, "A"},   {3000, 6000, "B"},   {4000, 5000, "C"},
                    {10000, 20000, "L"}, {11000, 12000, "E"}, {13000, 14000, "F"}};
    QTest::newRow("no cues") << Cues{} << qint64(1000) << QString();
    QTest::newRow("before the first") << cues << qint64(999) << QString();
    // A cue is on screen from its start time up to, but not including, its end time, as this row
    // and the next two show.
    QTest::newRow("at start") << cues << qint64(1000) << QStringLiteral("A");
    QTest::newRow("just before end") << cues << qint64(1999) << QStringLiteral("A");
    QTest::newRow("at end") << cues << qint64(2000) << QString();
    QTest::newRow("between cues") << cues << qint64(2500) << QString();
    // B runs from 3000 to 6000 and C from 4000 to 5000, so both are showing at 4500. Their texts
    // are joined by a line break in the order of the list.
    QTest::newRow("overlapping") << cues << qint64(4500) << QStringLiteral("B\nC");
    QTest::newRow("after the overlap") << cues << qint64(5000) << QStringLiteral("B");
    // F is the latest cue to have started, but L began before it and runs until 20000. A lookup
    // must therefore not stop at the latest start.
    QTest::newRow("long cue past a shorter one") << cues << qint64(13500) << QStringLiteral("L\nF");
    // E, the latest to have started, is over by now and F has yet to begin, while L is still
    // showing.
    QTest::newRow("long cue alone") << cues << qint64(12500) << QStringLiteral("L");
    QTest::newRow("after the last") << cues << qint64(20000) << QString();
}

void TestWebVtt::textAt() {
    QFETCH(Cues, cues);
    QFETCH(qint64, position);
    QFETCH(QString, expected);
    QCOMPARE(subtitleTextAt(cues, position), expected);
}

// The markup of the cues on screen, overlapping ones joined by a line break.
void TestWebVtt::markupAt() {
    const Cues cues = readWebVtt("WEBVTT\n\n00:01.000 --> 00:04.000\n<b>A</b> &lt;\n\n"
                                 "00:02.000 --> 00:03.000\nB &amp; C\n");
    QCOMPARE(subtitleMarkupAt(cues, 1500), QStringLiteral("<b>A</b> &lt;"));
    // The markup joins overlapping cues with <br>, where the plain text of the same moment has a
    // newline.
    QCOMPARE(subtitleMarkupAt(cues, 2500), QStringLiteral("<b>A</b> &lt;<br>B &amp; C"));
    QCOMPARE(subtitleTextAt(cues, 2500), QStringLiteral("A <\nB & C"));
    QCOMPARE(subtitleMarkupAt(cues, 4000), QString());
}

// The reader needs no window system, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestWebVtt)
#include "tst_webvtt.moc"
