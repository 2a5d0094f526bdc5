// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchText.h"

#include <QHash>

namespace {
constexpr QChar kBreak = u' '; // never inside a word, so it marks a break in a folded form

// The folded form of one code point beyond ASCII: the letters and digits it stands for as compared,
// kBreak where it separates words, nothing for a combining mark.
QString foldCodePoint(char32_t c) {
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QString out;
    for (const char32_t d : decomposed.toUcs4()) {
        if (QChar::isMark(d))
            continue;
        if (QChar::isLetterOrNumber(d))
            out += QString::fromUcs4(&d, 1).toCaseFolded();
        else
            out += kBreak;
    }
    return out;
}

// Decomposing costs far more than the lookup, and a catalogue uses few distinct letters beyond
// ASCII. Builds run on worker threads, so each thread keeps its own table.
const QString& folded(char32_t c) {
    thread_local QHash<char32_t, QString> cache;
    auto it = cache.constFind(c);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() > 65536) // text made of endless distinct symbols should not grow it forever
        cache.clear();
    return *cache.insert(c, foldCodePoint(c));
}

bool isAsciiLetterOrDigit(char16_t u) {
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
}
} // namespace

namespace SearchText {

void forEachWord(QStringView text, const std::function<void(const QString&)>& word) {
    QString current;
    current.reserve(32);
    const auto flush = [&] {
        if (current.isEmpty())
            return;
        word(current);
        current.resize(0); // keeps the buffer for the next word
    };
    const QChar* p = text.data();
    const QChar* const end = p + text.size();
    while (p < end) {
        const char16_t u = p->unicode();
        if (u < 0x80) {
            if (isAsciiLetterOrDigit(u))
                current += QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
            else
                flush();
            ++p;
            continue;
        }
        char32_t c = u;
        if (QChar::isHighSurrogate(u) && p + 1 < end && QChar::isLowSurrogate(p[1].unicode())) {
            c = QChar::surrogateToUcs4(u, p[1].unicode());
            p += 2;
        } else {
            ++p;
            if (QChar::isSurrogate(u)) { // half a pair stands for nothing
                flush();
                continue;
            }
        }
        for (const QChar f : folded(c)) {
            if (f == kBreak)
                flush();
            else
                current += f;
        }
    }
    flush();
}

QStringList words(QStringView text) {
    QStringList out;
    forEachWord(text, [&](const QString& w) { out.append(w); });
    return out;
}

QString normalized(QStringView text) {
    QString out;
    forEachWord(text, [&](const QString& w) {
        if (!out.isEmpty())
            out += u' ';
        out += w;
    });
    return out;
}

} // namespace SearchText
