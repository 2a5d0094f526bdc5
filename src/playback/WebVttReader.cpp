// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/WebVttReader.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace {
constexpr QStringView kArrow = u"-->";

// Larger numbers make no sense as a time and would overflow once turned into milliseconds.
constexpr qint64 kTooLarge = 1'000'000'000'000;

// How many earlier cues subtitleTextAt checks for one still showing: it keeps a lookup cheap on
// long lists, and only a cue outlasting hundreds of later ones would be missed.
constexpr int kMaxLookBack = 256;

struct Entity {
    QStringView name;
    QChar character;
};
constexpr Entity kEntities[] = {
    {u"&amp;", u'&'},           {u"&lt;", u'<'},           {u"&gt;", u'>'},
    {u"&nbsp;", QChar(0x00A0)}, {u"&lrm;", QChar(0x200E)}, {u"&rlm;", QChar(0x200F)},
};

bool isSpaceOrTab(QChar c) {
    return c == u' ' || c == u'\t';
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Files often carry stray spaces on the lines meant to separate cues.
bool isBlank(QStringView line) {
    return std::all_of(line.begin(), line.end(), isSpaceOrTab);
}

// "NOTE", "NOTE text" and "NOTE\ttext" open a comment, "NOTEworthy" does not.
bool startsWithWord(QStringView line, QStringView word) {
    return line.startsWith(word) && (line.size() == word.size() || isSpaceOrTab(line[word.size()]));
}

// Hands out the lines of a text one at a time, whatever their ends (CRLF, CR or LF), without
// building a list of them first.
class LineReader {
public:
    explicit LineReader(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }

    QStringView next() {
        const qsizetype start = m_pos;
        qsizetype end = start;
        while (end < m_text.size() && m_text[end] != u'\n' && m_text[end] != u'\r')
            ++end;
        const bool crlf = end + 1 < m_text.size() && m_text[end] == u'\r' && m_text[end + 1] == u'\n';
        m_pos = end + (crlf ? 2 : 1);
        return m_text.sliced(start, end - start);
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

struct Number {
    qint64 value = 0;
    qsizetype digits = 0;
};

Number readNumber(QStringView line, qsizetype& pos) {
    Number n;
    while (pos < line.size() && isAsciiDigit(line[pos])) {
        // Saturates rather than overflowing: the caller rejects such a value.
        n.value = std::min(n.value * 10 + (line[pos].unicode() - u'0'), kTooLarge);
        ++n.digits;
        ++pos;
    }
    return n;
}

bool skipChar(QStringView line, qsizetype& pos, QChar c) {
    if (pos >= line.size() || line[pos] != c)
        return false;
    ++pos;
    return true;
}

void skipSpaces(QStringView line, qsizetype& pos) {
    while (pos < line.size() && isSpaceOrTab(line[pos]))
        ++pos;
}

// "mm:ss.ttt" or "h:mm:ss.ttt" (any number of hour digits) at pos, in milliseconds; moves pos past it.
std::optional<qint64> readTimestamp(QStringView line, qsizetype& pos) {
    const Number first = readNumber(line, pos);
    if (first.digits == 0 || !skipChar(line, pos, u':'))
        return std::nullopt;
    const Number second = readNumber(line, pos);
    if (second.digits != 2)
        return std::nullopt;
    // A first field that cannot be minutes has to be hours, so a third field must follow.
    const bool firstIsHours = first.digits != 2 || first.value > 59;
    qint64 hours = 0;
    qint64 minutes = first.value;
    qint64 seconds = second.value;
    if (firstIsHours || (pos < line.size() && line[pos] == u':')) {
        if (!skipChar(line, pos, u':'))
            return std::nullopt;
        const Number third = readNumber(line, pos);
        if (third.digits != 2)
            return std::nullopt;
        hours = first.value;
        minutes = second.value;
        seconds = third.value;
    }
    if (!skipChar(line, pos, u'.'))
        return std::nullopt;
    const Number millis = readNumber(line, pos);
    if (millis.digits != 3 || minutes > 59 || seconds > 59 || hours >= kTooLarge)
        return std::nullopt;
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + millis.value;
}

// "start --> end" and any cue settings after it, which we do not use.
std::optional<SubtitleCue> readTiming(QStringView line) {
    qsizetype pos = 0;
    skipSpaces(line, pos);
    const std::optional<qint64> start = readTimestamp(line, pos);
    if (!start)
        return std::nullopt;
    skipSpaces(line, pos);
    if (!line.sliced(pos).startsWith(kArrow))
        return std::nullopt;
    pos += kArrow.size();
    skipSpaces(line, pos);
    const std::optional<qint64> end = readTimestamp(line, pos);
    if (!end || *end < *start || (pos < line.size() && !isSpaceOrTab(line[pos])))
        return std::nullopt;
    return SubtitleCue{*start, *end, {}};
}

// The tags the player draws itself; every other tag is dropped, its text kept.
bool isStyleTag(QStringView name) {
    return name == u"b" || name == u"i" || name == u"u";
}

// A cue's text as plain text and as StyledText side by side.
struct CueText {
    QString plain;
    QString markup;
    // StyledText collapses spaces: one after a space, or at a line's start, goes as a no-break space.
    bool atSpace = true;

    // One character of the text; in the markup the three that could start a tag or a reference are
    // escaped, and a line break is a <br>.
    void append(QChar c) {
        plain += c;
        switch (c.unicode()) {
        case u'&':
            markup += u"&amp;";
            break;
        case u'<':
            markup += u"&lt;";
            break;
        case u'>':
            markup += u"&gt;";
            break;
        case u'\n':
            markup += u"<br>";
            break;
        case u' ':
            markup += atSpace ? QStringView(u"&nbsp;") : QStringView(u" ");
            break;
        default:
            markup += c;
        }
        atSpace = c == u' ' || c == u'\n';
    }
};

// Drops tags and decodes references in one pass, so a decoded "&lt;" never turns into a tag; the
// markup keeps <b>, <i> and <u> from the cue's tags, each closed in the order opened.
CueText readCueText(QStringView raw) {
    CueText out;
    out.plain.reserve(raw.size());
    out.markup.reserve(raw.size());
    QList<QStringView> open; // style tags open in the markup, innermost last
    qsizetype i = 0;
    while (i < raw.size()) {
        const QChar c = raw[i];
        if (c == u'<') {
            const qsizetype close = raw.indexOf(u'>', i + 1);
            if (close < 0) {
                // Nothing closes it, and nothing later could either: keep the rest as written.
                for (const QChar rest : raw.sliced(i))
                    out.append(rest);
                break;
            }
            // "<b.class annotation>", "</b>": the name ends at a space, a dot or the '>'.
            QStringView tag = raw.sliced(i + 1, close - i - 1);
            const bool closing = tag.startsWith(u'/');
            if (closing)
                tag = tag.sliced(1);
            qsizetype nameEnd = 0;
            while (nameEnd < tag.size() && tag[nameEnd] != u'.' && !isSpaceOrTab(tag[nameEnd]) &&
                   tag[nameEnd] != u'\n')
                ++nameEnd;
            const QStringView name = tag.first(nameEnd);
            if (isStyleTag(name)) {
                if (!closing) {
                    open.append(name);
                    out.markup += u'<' + name.toString() + u'>';
                } else if (!open.isEmpty() && open.constLast() == name) {
                    // Only the innermost open tag closes; a stray or crossed end tag is dropped.
                    open.removeLast();
                    out.markup += QStringLiteral("</") + name.toString() + u'>';
                }
            }
            i = close + 1;
            continue;
        }
        if (c == u'&') {
            const QStringView rest = raw.sliced(i);
            const auto entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                             [rest](const Entity& e) { return rest.startsWith(e.name); });
            if (entity != std::end(kEntities)) {
                out.append(entity->character);
                i += entity->name.size();
                continue;
            }
        }
        out.append(c);
        ++i;
    }
    while (!open.isEmpty())
        out.markup += QStringLiteral("</") + open.takeLast().toString() + u'>';
    return out;
}

// The cues showing at positionMs, in start order.
QList<const SubtitleCue*> cuesAt(const QList<SubtitleCue>& cues, qint64 positionMs) {
    // Past the first cue starting after the position nothing can show; before it, any cue may
    // still be running.
    auto it = std::upper_bound(cues.cbegin(), cues.cend(), positionMs,
                               [](qint64 t, const SubtitleCue& cue) { return t < cue.startMs; });
    QList<const SubtitleCue*> showing;
    for (int looked = 0; it != cues.cbegin() && looked < kMaxLookBack; ++looked) {
        --it;
        if (positionMs < it->endMs)
            showing.append(&*it);
    }
    std::reverse(showing.begin(), showing.end());
    return showing;
}
} // namespace

QList<SubtitleCue> readWebVtt(const QByteArray& data) {
    // fromUtf8 drops a leading BOM and turns invalid bytes into U+FFFD.
    const QString text = QString::fromUtf8(data);
    LineReader lines(text);
    if (lines.atEnd() || !startsWithWord(lines.next(), u"WEBVTT"))
        return {};

    // Ignoring: the rest of the header, an identifier line or the text of an unreadable cue; a timing
    // line still starts a cue there, as players do. Comment: a NOTE, STYLE or REGION block, skipped
    // whole.
    enum class State { Between, Ignoring, Comment, Text };
    State state = State::Ignoring;
    QList<SubtitleCue> cues;
    SubtitleCue cue;
    QString raw;

    const auto beginCue = [&](QStringView timingLine) {
        if (const std::optional<SubtitleCue> timed = readTiming(timingLine)) {
            cue = *timed;
            raw.clear();
            state = State::Text;
        } else {
            state = State::Ignoring;
        }
    };
    const auto endCue = [&] {
        CueText read = readCueText(raw);
        cue.text = std::move(read.plain);
        cue.markup = std::move(read.markup);
        if (!cue.text.isEmpty())
            cues.append(cue);
    };

    while (!lines.atEnd()) {
        const QStringView line = lines.next();
        if (isBlank(line)) {
            if (state == State::Text)
                endCue();
            state = State::Between;
            continue;
        }
        const bool hasArrow = line.contains(kArrow);
        switch (state) {
        case State::Text:
            if (!hasArrow) {
                if (!raw.isEmpty())
                    raw += u'\n';
                raw += line;
                break;
            }
            // Cue text may not hold "-->": this is the next cue, its blank line forgotten.
            endCue();
            beginCue(line);
            break;
        case State::Between:
            if (hasArrow)
                beginCue(line);
            else if (startsWithWord(line, u"NOTE") || startsWithWord(line, u"STYLE") ||
                     startsWithWord(line, u"REGION"))
                state = State::Comment;
            else
                state = State::Ignoring;
            break;
        case State::Ignoring:
            if (hasArrow)
                beginCue(line);
            break;
        case State::Comment:
            break;
        }
    }
    if (state == State::Text)
        endCue();

    std::stable_sort(cues.begin(), cues.end(),
                     [](const SubtitleCue& a, const SubtitleCue& b) { return a.startMs < b.startMs; });
    return cues;
}

QString subtitleTextAt(const QList<SubtitleCue>& cues, qint64 positionMs) {
    QStringList showing;
    for (const SubtitleCue* cue : cuesAt(cues, positionMs))
        showing.append(cue->text);
    return showing.join(u'\n');
}

QString subtitleMarkupAt(const QList<SubtitleCue>& cues, qint64 positionMs) {
    QStringList showing;
    for (const SubtitleCue* cue : cuesAt(cues, positionMs))
        showing.append(cue->markup);
    return showing.join(QStringLiteral("<br>"));
}
