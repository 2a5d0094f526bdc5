#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>
#include <QVariantMap>
#include <optional>

// Reads a few values out of a JSON text without decoding the rest: the search index looks at five
// members of each media item and keeps only where the item lies in the stored text, which is
// shared with the catalogue store rather than copied.
namespace JsonScan {

// The position of the first non-blank byte at or after pos.
qsizetype skipSpace(QByteArrayView text, qsizetype pos);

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
    QByteArray m_keyBuffer; // a name written with escapes, decoded
};

} // namespace JsonScan
