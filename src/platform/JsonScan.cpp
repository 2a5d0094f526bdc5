// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/JsonScan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVarLengthArray>
#include <bit>
#include <cmath>
#include <cstring>

namespace JsonScan {

namespace {
// Just the four blanks that JSON allows between tokens; isspace() would also let form feeds and
// vertical tabs through.
bool isBlank(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Wider than JSON's own grammar on purpose of finding an end: valueEnd() takes 12abc as one run,
// and decoding that range is what refuses it.
bool isScalarByte(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
           c == '+' || c == '.';
}

// pos at an opening quote: the position after the closing one, or -1 when the text ends first.
qsizetype stringEnd(QByteArrayView text, qsizetype pos) {
    constexpr quint64 kOnes = 0x0101010101010101ull;
    constexpr quint64 kHighs = 0x8080808080808080ull;
    const char* const base = text.data();
    const qsizetype size = text.size();
    qsizetype p = pos + 1;
    while (p < size) {
        // Most of a catalogue's bytes are inside strings: look at eight at a time for a quote or a
        // backslash (a byte equal to either gives a zero byte after the xor).
        if (std::endian::native == std::endian::little && size - p >= 8) {
            quint64 block;
            std::memcpy(&block, base + p, 8);
            const quint64 quote = block ^ (kOnes * '"');
            const quint64 slash = block ^ (kOnes * '\\');
            // For each byte, (v - 1) & ~v has its high bit set when v is zero. A borrow out of a
            // zero byte can also flag bytes above it, but not below, which is why only the lowest
            // flag is used and why the block must be little-endian.
            const quint64 found = (((quote - kOnes) & ~quote) | ((slash - kOnes) & ~slash)) & kHighs;
            if (!found) {
                p += 8;
                continue;
            }
            // With ab"cdefg in the block the flag is bit 23, and 23 / 8 moves p by 2, onto the
            // quote. The test below then tells a quote from a backslash.
            p += std::countr_zero(found) / 8; // the lowest flagged byte is a true match
        }
        if (base[p] == '"')
            return p + 1;
        // A backslash takes the byte after it along, so an escaped quote does not end the string.
        // If the text stops right after the backslash, p lands past size and the loop ends with
        // -1.
        p += base[p] == '\\' ? 2 : 1;
    }
    return -1;
}
} // namespace

// Needs pos >= 0. The result equals text.size() when only blanks are left, so callers compare it
// with the size before they read a byte there.
qsizetype skipSpace(QByteArrayView text, qsizetype pos) {
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    return pos;
}

qsizetype documentStart(QByteArrayView text) {
    const bool mark = text.size() >= 3 && text.first(3) == QByteArrayView("\xEF\xBB\xBF");
    return skipSpace(text, mark ? 3 : 0);
}

std::optional<QList<Member>> objectMembers(QByteArrayView text) {
    ContainerReader object(text, documentStart(text));
    if (!object.isObject())
        return std::nullopt;
    QList<Member> members;
    while (object.next()) {
        // The reader remembers this end, so the following next() continues from it without
        // scanning the value a second time.
        const qsizetype end = object.valueEnd();
        if (end < 0)
            return std::nullopt;
        members.append({object.keyText(), object.valueBegin(), end});
    }
    // The order matters: end() is -1 for a damaged object, and skipSpace() must not be given a
    // negative position.
    if (object.damaged() || skipSpace(text, object.end()) != text.size())
        return std::nullopt;
    return members;
}

qsizetype valueEnd(QByteArrayView text, qsizetype pos) {
    const qsizetype size = text.size();
    if (pos < 0 || pos >= size)
        return -1;
    const char first = text[pos];
    if (first == '"')
        return stringEnd(text, pos);
    if (first != '{' && first != '[') {
        qsizetype p = pos;
        while (p < size && isScalarByte(text[p]))
            ++p;
        // An empty run means that no value starts here, as at a comma or a closing bracket. For
        // 12, at position 0 the result is 2.
        return p > pos ? p : -1;
    }
    // Iterative, with the expected closers on a stack: deep nesting cannot exhaust the call stack.
    QVarLengthArray<char, 64> closers;
    qsizetype p = pos;
    while (p < size) {
        const char c = text[p];
        // Strings are jumped over whole, so that brackets inside them do not count as nesting.
        if (c == '"') {
            p = stringEnd(text, p);
            if (p < 0)
                return -1;
            continue;
        }
        if (c == '{' || c == '[') {
            // For [{"a":1}] the stack grows to ] and }, then each closer removes its own; the
            // stack is empty at position 8 and the result is 9. A closer that is not on top, as in
            // [}, gives -1.
            closers.append(c == '{' ? '}' : ']');
        } else if (c == '}' || c == ']') {
            if (closers.isEmpty() || closers.last() != c)
                return -1;
            closers.removeLast();
            if (closers.isEmpty())
                return p + 1;
        }
        // Commas, colons and scalars inside the container pass unchecked, so [1 2] has an end here
        // and is refused only when decoded.
        ++p;
    }
    return -1;
}

bool isValidUtf8(QByteArrayView text) {
    const auto* p = reinterpret_cast<const uchar*>(text.data());
    const uchar* const end = p + text.size();
    while (p < end) {
        // Eight ASCII bytes at a time: nearly all of a catalogue.
        if (end - p >= 8) {
            quint64 block;
            // Copied rather than read through a cast pointer, because p can stand at any
            // alignment.
            std::memcpy(&block, p, 8);
            if (!(block & 0x8080808080808080ull)) {
                p += 8;
                continue;
            }
        }
        const uchar c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        // The lead byte tells the length and the range of the second byte (no overlong forms, no
        // surrogates, nothing past U+10FFFF).
        int length;
        uchar low = 0x80, high = 0xBF;
        // C0 and C1 could only begin overlong forms and 80 to BF are continuation bytes, so as
        // lead bytes they all fall through to the refusal.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            // E0 9F BF would spell U+07FF, which fits in two bytes, so the second byte starts at
            // A0. ED A0 80 would spell the surrogate U+D800, so there it stops at 9F.
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            // F0 8F BF BF would spell U+FFFF, which fits in three bytes, and F4 90 80 80 would
            // spell U+110000, past the last code point.
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        // The remaining length is tested first, so a character cut off by the end of the text is
        // refused without reading beyond it.
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i)
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        p += length;
    }
    return true;
}

QJsonValue decode(QByteArrayView text, qsizetype begin, qsizetype end) {
    if (begin < 0 || end > text.size() || end <= begin)
        return QJsonValue(QJsonValue::Undefined);
    const QByteArrayView value = text.sliced(begin, end - begin);
    // The usual case, a string without escapes, needs no parser.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"' &&
        !std::memchr(value.data(), '\\', size_t(value.size())))
        return QString::fromUtf8(value.sliced(1, value.size() - 2));
    // QJsonDocument::fromJson() takes only an object or an array at the top, so the value is put
    // into a list of one and taken out again.
    QByteArray wrapped;
    wrapped.reserve(value.size() + 2);
    wrapped.append('[').append(value).append(']');
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(wrapped, &error);
    // The size test refuses ranges that do not hold exactly one value: blanks alone become an
    // empty list, and 1,2 becomes a list of two.
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return QJsonValue(QJsonValue::Undefined);
    return doc.array().at(0);
}

namespace {
// Reads JSON values into QVariants. Any flaw makes the whole read fail.
class VariantReader {
public:
    VariantReader(QByteArrayView text, qsizetype pos) : m_text(text), m_pos(pos) {}

    // The position must already be on the opening brace. After success pos() is just past the
    // closing one, and the caller decides what may follow.
    std::optional<QVariantMap> object() {
        QVariantMap map;
        if (!readObject(&map))
            return std::nullopt;
        return map;
    }
    qsizetype pos() const { return m_pos; }

private:
    static constexpr int kMaxDepth = 1024; // as deep as QJsonDocument goes

    bool readValue(QVariant* out) {
        m_pos = skipSpace(m_text, m_pos);
        if (m_pos >= m_text.size())
            return false;
        switch (m_text[m_pos]) {
        case '{': {
            QVariantMap map;
            if (!readObject(&map))
                return false;
            *out = std::move(map);
            return true;
        }
        case '[': {
            QVariantList list;
            if (!readArray(&list))
                return false;
            *out = std::move(list);
            return true;
        }
        case '"': {
            QString s;
            if (!readString(&s))
                return false;
            *out = std::move(s);
            return true;
        }
        case 't':
            return readWord("true", QVariant(true), out);
        case 'f':
            return readWord("false", QVariant(false), out);
        case 'n':
            // A QVariant holding a null pointer, which is not the same as an invalid, default-made
            // QVariant.
            return readWord("null", QVariant::fromValue(nullptr), out);
        default:
            // Any other byte ends here too: readNumber() consumes nothing at a stray comma or
            // bracket and so fails.
            return readNumber(out);
        }
    }

    bool readWord(const char* word, const QVariant& value, QVariant* out) {
        const auto length = qsizetype(std::strlen(word));
        // Only the word's own bytes are compared. With truex the x is left over, and the enclosing
        // object or list refuses it because it expects a comma or its closer.
        if (m_text.size() - m_pos < length || m_text.sliced(m_pos, length) != QByteArrayView(word, length))
            return false;
        m_pos += length;
        *out = value;
        return true;
    }

    // As QJsonDocument reads numbers: -?(0|[0-9]*)(.[0-9]*)?([eE][+-]?[0-9]*)?, then what
    // QByteArray::toDouble() takes; a whole number that fits becomes an integer (48.0 and 1e3 too).
    bool readNumber(QVariant* out) {
        const qsizetype start = m_pos, size = m_text.size();
        const auto digits = [&] {
            while (m_pos < size && m_text[m_pos] >= '0' && m_text[m_pos] <= '9')
                ++m_pos;
        };
        bool plainInteger = true;
        if (m_pos < size && m_text[m_pos] == '-')
            ++m_pos;
        // A leading zero stands alone: 012 is read as 0, and the caller then fails on the 1 that
        // follows.
        if (m_pos < size && m_text[m_pos] == '0')
            ++m_pos;
        else
            digits();
        if (m_pos < size && m_text[m_pos] == '.') {
            ++m_pos;
            digits();
            plainInteger = false;
        }
        if (m_pos < size && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
            ++m_pos;
            if (m_pos < size && (m_text[m_pos] == '+' || m_text[m_pos] == '-'))
                ++m_pos;
            digits();
            plainInteger = false;
        }
        if (m_pos == start)
            return false;
        const QByteArray number = m_text.sliced(start, m_pos - start).toByteArray();
        bool ok = false;
        // Whole numbers go through toLongLong() first because a double cannot hold each integer
        // beyond 2^53. One that overflows, such as 9223372036854775808, falls through and becomes
        // a double.
        if (plainInteger) {
            const qlonglong n = number.toLongLong(&ok);
            if (ok) {
                *out = n;
                return true;
            }
        }
        // 1e3 gives 1000.0 here and ends as the integer 1000, while 0.5 stays a double. The range
        // test has to come before the cast, since casting a double outside the range of qlonglong
        // is undefined.
        const double d = number.toDouble(&ok);
        if (!ok)
            return false;
        // Within the range of qint64 (2^63 itself is not) and whole: an integer.
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0 && d == std::trunc(d))
            *out = qlonglong(d);
        else
            *out = d;
        return true;
    }

    bool readString(QString* out) {
        const qsizetype end = stringEnd(m_text, m_pos);
        if (end < 0)
            return false;
        // end lies after the closing quote, so both quotes are taken off: "ab" at position 0 has
        // end 4 and leaves the 2 bytes from position 1.
        const QByteArrayView inside = m_text.sliced(m_pos + 1, end - m_pos - 2);
        bool plain = true;
        for (const char c : inside) {
            if (c == '\\' || uchar(c) < 0x20) { // escapes, and control bytes the reader refuses
                plain = false;
                break;
            }
        }
        if (plain) {
            *out = QString::fromUtf8(inside);
        } else {
            const QJsonValue decoded = decode(m_text, m_pos, end);
            if (!decoded.isString())
                return false;
            *out = decoded.toString();
        }
        m_pos = end;
        return true;
    }

    // Tests the brace itself because object() calls it directly at a position nobody has looked
    // at. The depth is lowered only on success; a failure ends the whole read, so the count no
    // longer matters then.
    bool readObject(QVariantMap* out) {
        if (m_pos >= m_text.size() || m_text[m_pos] != '{' || ++m_depth > kMaxDepth)
            return false;
        m_pos = skipSpace(m_text, m_pos + 1);
        // An empty object has to be caught before the loop, which demands a name on each round.
        // That same demand refuses a comma before the closing brace, as in {"a":1,}.
        if (m_pos < m_text.size() && m_text[m_pos] == '}') {
            ++m_pos;
            --m_depth;
            return true;
        }
        while (true) {
            m_pos = skipSpace(m_text, m_pos);
            QString key;
            if (m_pos >= m_text.size() || m_text[m_pos] != '"' || !readString(&key))
                return false;
            m_pos = skipSpace(m_text, m_pos);
            if (m_pos >= m_text.size() || m_text[m_pos] != ':')
                return false;
            ++m_pos;
            QVariant value;
            if (!readValue(&value))
                return false;
            // insert() replaces an earlier value, so of a name given twice the last one stays.
            out->insert(key, std::move(value));
            m_pos = skipSpace(m_text, m_pos);
            if (m_pos < m_text.size() && m_text[m_pos] == ',') {
                ++m_pos;
                continue;
            }
            if (m_pos < m_text.size() && m_text[m_pos] == '}') {
                ++m_pos;
                --m_depth;
                return true;
            }
            return false;
        }
    }

    // Reached from readValue() with the position on the opening bracket, so that byte is not
    // tested again. Lists and objects share one depth count.
    bool readArray(QVariantList* out) {
        if (++m_depth > kMaxDepth)
            return false;
        m_pos = skipSpace(m_text, m_pos + 1);
        if (m_pos < m_text.size() && m_text[m_pos] == ']') {
            ++m_pos;
            --m_depth;
            return true;
        }
        while (true) {
            QVariant value;
            // After a comma a value must follow: for [1,] this call meets the closing bracket and
            // fails.
            if (!readValue(&value))
                return false;
            out->append(std::move(value));
            m_pos = skipSpace(m_text, m_pos);
            if (m_pos < m_text.size() && m_text[m_pos] == ',') {
                ++m_pos;
                continue;
            }
            if (m_pos < m_text.size() && m_text[m_pos] == ']') {
                ++m_pos;
                --m_depth;
                return true;
            }
            return false;
        }
    }

    QByteArrayView m_text;
    qsizetype m_pos;
    int m_depth = 0;
};
} // namespace

std::optional<QVariantMap> toVariantMap(QByteArrayView text, qsizetype begin, qsizetype end) {
    if (begin < 0 || end > text.size() || end <= begin)
        return std::nullopt;
    // Cut at the end but not at the beginning: the reader cannot run past the range, and its
    // positions stay those of text.
    const QByteArrayView value = text.sliced(0, end);
    VariantReader reader(value, skipSpace(value, begin));
    std::optional<QVariantMap> map = reader.object();
    // After the object only blanks may fill the rest of the range, so {} followed by anything else
    // gives nullopt.
    if (!map || skipSpace(value, reader.pos()) != end)
        return std::nullopt;
    return map;
}

// The position stays on the opening bracket, which next() steps over in its first call. Any other
// start leaves m_closer at 0, so isObject() is false and next() answers false at once.
ContainerReader::ContainerReader(QByteArrayView text, qsizetype pos) : m_text(text), m_pos(pos) {
    if (pos >= 0 && pos < text.size() && (text[pos] == '{' || text[pos] == '['))
        m_closer = text[pos] == '{' ? '}' : ']';
    else
        m_state = Damaged;
}

// Drops the name as well, so that key() does not go on showing a member of a damaged container.
// The false it returns lets next() report the damage in one statement.
bool ContainerReader::fail() {
    m_state = Damaged;
    m_end = -1;
    m_key = {};
    m_keyEscaped = false;
    return false;
}

// Answers -1 before the first next() and after the last. An end already known, from an earlier
// call or from setValueEnd(), is used as it is.
qsizetype ContainerReader::valueEnd() {
    if (m_state != InValue)
        return -1;
    if (m_valueEnd < 0)
        m_valueEnd = JsonScan::valueEnd(m_text, m_valueBegin);
    return m_valueEnd;
}

// For {"a":1,"b":[2]} the first call stops with the value at 5. The second finds the end 6, passes
// the comma and stops at 11. The third finds the end 14, meets the closing brace there, sets m_end
// to 15 and answers false.
bool ContainerReader::next() {
    const qsizetype size = m_text.size();
    qsizetype p;
    if (m_state == Start) {
        p = skipSpace(m_text, m_pos + 1);
        // The closer is accepted here only straight after the opening bracket, which is the empty
        // container.
        if (p < size && m_text[p] == m_closer) {
            m_state = Done;
            m_end = p + 1;
            return false;
        }
    } else if (m_state == InValue) {
        p = valueEnd();
        if (p < 0)
            return fail();
        p = skipSpace(m_text, p);
        if (p < size && m_text[p] == m_closer) {
            m_state = Done;
            m_end = p + 1;
            m_key = {};
            m_keyEscaped = false;
            return false;
        }
        if (p >= size || m_text[p] != ',')
            return fail();
        p = skipSpace(m_text, p + 1);
    } else {
        // Done and Damaged are final: further calls change nothing, and end() keeps its answer.
        return false;
    }

    if (isObject()) {
        if (p >= size || m_text[p] != '"')
            return fail();
        const qsizetype keyEnd = stringEnd(m_text, p);
        if (keyEnd < 0)
            return fail();
        // A name without escapes is a view into the text itself, with no copy, so the text must
        // outlive the reader's use of it.
        const QByteArrayView raw = m_text.sliced(p + 1, keyEnd - p - 2);
        m_keyEscaped = std::memchr(raw.data(), '\\', size_t(raw.size())) != nullptr;
        if (m_keyEscaped) {
            const QJsonValue decoded = decode(m_text, p, keyEnd);
            if (!decoded.isString())
                return fail();
            m_keyText = decoded.toString();
            m_keyBuffer = m_keyText.toUtf8();
            // A decoded name has no bytes in the text to point at, so the view goes to the member
            // buffer, which the next escaped name overwrites.
            m_key = m_keyBuffer;
        } else {
            m_key = raw;
        }
        p = skipSpace(m_text, keyEnd);
        if (p >= size || m_text[p] != ':')
            return fail();
        p = skipSpace(m_text, p + 1);
    }
    // Only the end of the text is tested here, not what the value looks like. For [1,] the reader
    // therefore stops once more at the closing bracket, where valueEnd() gives -1 and the next
    // call fails.
    if (p >= size)
        return fail();
    m_state = InValue;
    m_valueBegin = p;
    // Forgets the previous value's end; otherwise valueEnd() would return it for this value and
    // next() would go on from the wrong place.
    m_valueEnd = -1;
    return true;
}

} // namespace JsonScan
