// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// Reads a few values out of a JSON text without decoding the rest: the stored catalogue is split
// into its categories this way, a category answer's media list is cut in its text, and the search
// index looks at five members of each media item and keeps only where the item lies in the stored
// text, which is shared with the catalogue store rather than copied.
//
// What it follows is what QJsonDocument reads: a byte order mark is skipped only where that
// reader skips one (opening the whole text), and brackets must pair.
namespace JsonScan {

// The position of the first non-blank byte at or after pos.
qsizetype skipSpace(QByteArrayView text, qsizetype pos);

// Where the value of a whole text starts: past a UTF-8 byte order mark that opens it (QJsonDocument
// skips one there, and only there: after a blank or a second mark it refuses the text) and past
// the blanks after it.
qsizetype documentStart(QByteArrayView text);

// The position just after the value that starts at pos, or -1 when no complete value starts there
// (a string without its closing quote, brackets that do not pair). Scalars are not checked: a bad
// one is found out when it is decoded.
qsizetype valueEnd(QByteArrayView text, qsizetype pos);

// Whether text is well-formed UTF-8, as the JSON reader demands of a whole text.
bool isValidUtf8(QByteArrayView text);

// The value text[begin, end) decoded; undefined when it is not valid JSON.
QJsonValue decode(QByteArrayView text, qsizetype begin, qsizetype end);

// The object at text[begin, end) as QJsonValue::toVariant() gives it (numbers written as integers
// are qlonglong, other numbers double, null a null pointer), read straight from the text: about
// twice as fast as decoding a QJsonObject and converting that. Nullopt when it is not one valid
// object (strictly: what QJsonDocument refuses, this refuses too).
std::optional<QVariantMap> toVariantMap(QByteArrayView text, qsizetype begin, qsizetype end);

// One member of an object: its name, decoded, and where its value lies in the text.
struct Member {
    QString name;
    qsizetype begin = -1;
    qsizetype end = -1;
};

// The members of a whole text holding one object, in their order (a name given twice comes
// twice; QJsonDocument keeps the last), without decoding the values. Nullopt when the text is not
// one object followed by nothing but blanks, or its brackets do not pair. Scalars are not checked.
std::optional<QList<Member>> objectMembers(QByteArrayView text);

// The members of an object, or the elements of a list, one at a time:
//   for (ContainerReader r(text, pos); r.next();) { r.key(); r.valueBegin(); ... }
// A value the caller does not read is skipped by the next call of next().
class ContainerReader {
public:
    // pos: where the object or list starts; anything else reads as damaged.
    ContainerReader(QByteArrayView text, qsizetype pos);

    bool isObject() const { return m_closer == '}'; }
    // Moves to the next member or element; false after the last one or where the text is damaged.
    bool next();
    // The member's name, decoded (empty for a list's elements). Valid until the next call of next().
    QByteArrayView key() const { return m_key; }
    // The name was written with escapes (key() gives it decoded).
    bool keyEscaped() const { return m_keyEscaped; }
    // The name as text, as QJsonDocument gives it. (Not QString::fromUtf8(key()): that would drop
    // a U+FEFF written escaped at the name's start, which fromUtf8 takes for a byte order mark.)
    QString keyText() const { return m_keyEscaped ? m_keyText : QString::fromUtf8(m_key); }
    qsizetype valueBegin() const { return m_valueBegin; }
    // The end of the current value (found once, then remembered); -1 when it is damaged.
    qsizetype valueEnd();
    // The caller read the current value itself and found its end: next() goes on from there.
    void setValueEnd(qsizetype end) { m_valueEnd = end; }
    // Once next() has answered false: the position just after the closing bracket, or -1 when damaged.
    qsizetype end() const { return m_end; }
    bool damaged() const { return m_state == Damaged; }

private:
    bool fail();

    enum State { Start, InValue, Done, Damaged };
    QByteArrayView m_text;
    qsizetype m_pos = 0;
    char m_closer = 0;
    State m_state = Start;
    qsizetype m_valueBegin = -1;
    qsizetype m_valueEnd = -1;
    qsizetype m_end = -1;
    QByteArrayView m_key;
    bool m_keyEscaped = false;
    QByteArray m_keyBuffer; // a name written with escapes, decoded
    QString m_keyText;      // the same as text
};

} // namespace JsonScan
