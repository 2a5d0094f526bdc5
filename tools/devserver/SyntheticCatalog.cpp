// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "devserver/SyntheticCatalog.h"

#include "catalog/CatalogKeys.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {
// The prefetch's main keys come first so a full catalogue update finds every one of them.
const QStringList kMainKeys = CatalogKeys::mainKeys();
// Named so that both iterators on the next line come from the same list. Objects at this scope are
// initialised in order, so the list has to stay above the set built from it.
const QStringList kAudioKeyList = CatalogKeys::audioMainKeys();
const QSet<QString> kAudioKeys(kAudioKeyList.cbegin(), kAudioKeyList.cend());
const QString kFeatured = CatalogKeys::featured();
const QString kLatest = CatalogKeys::latest();
// The count of eight is repeated as a literal in images() and in categoryObject(), so a change in
// the number of themes has to be made there too.
const char* const kThemes[] = {"teal", "violet", "amber", "crimson", "ocean", "forest", "slate", "sunset"};

QJsonObject sizes(const QString& url) {
    return QJsonObject{{"xs", url}, {"sm", url}, {"md", url}, {"lg", url}, {"xl", url}};
}

// The remainder picks the theme, so 10 gives index 2, "amber". The theme must not be negative,
// since the remainder would be negative too and index before the array. Only two picture files
// stand behind each theme: "sqs" reuses the square one and "wss" the wide one.
QJsonObject images(const QString& origin, int theme, bool square) {
    const QString base = origin + QStringLiteral("/img/") + QLatin1String(kThemes[theme % 8]);
    const QString sqr = base + QStringLiteral("-sqr.jpg");
    const QString lss = base + QStringLiteral("-lss.jpg");
    if (square)
        return QJsonObject{{"sqr", sizes(sqr)}, {"sqs", sizes(sqr)}};
    return QJsonObject{{"lss", sizes(lss)}, {"sqr", sizes(sqr)}, {"wss", sizes(lss)}};
}

// Only "S" and "E" are mapped to a locale. Other codes are just lowercased, so "KO" becomes "ko".
QJsonObject language(const QString& lang) {
    const bool es = lang == QLatin1String("S");
    return QJsonObject{{"languageCode", lang},
                       {"locale", es ? "es" : (lang == QLatin1String("E") ? "en" : lang.toLower())},
                       {"script", "ROMAN"},
                       {"direction", "ltr"},
                       {"isSignLanguage", false}};
}

// Cuts the first 32 of SHA-1's 40 hex digits into groups of 8-4-4-4-12. The same seed gives the
// same text, so an item keeps its guid between requests without anything being stored.
QString guidFor(const QString& seed) {
    const QByteArray h = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QString::fromLatin1(h.left(8) + '-' + h.mid(8, 4) + '-' + h.mid(12, 4) + '-' + h.mid(16, 4) + '-' +
                               h.mid(20, 12));
}

// JSON text of a plain string value. Keys and names here are generated, but stay safe anyway.
QByteArray quoted(const QString& text) {
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        // Only the backslash is added here; the character itself follows through the else branch
        // below.
        if (c == '"' || c == '\\')
            out += '\\';
        if (uchar(c) < 0x20)
            out += "\\u00" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
        else
            out += c;
    }
    return out + '"';
}

// One media item, written straight as text: a benchmark catalogue holds tens of thousands.
QByteArray mediaItem(const QString& lang, const QString& key, int index, bool audio, const QString& origin,
                     const QByteArray& imagesJson, const QHash<QString, qint64>& sizes,
                     const QHash<QString, QByteArray>& checksums) {
    // Subtracts whole multiples of 600 to keep the length between 95.5 and just under 695.5
    // seconds. Index 16 gives 603.408, less 600 is 3.408, so the duration is 98.908.
    const double duration = 95.5 + (index * 37.713 - int(index * 37.713 / 600) * 600);
    const int secs = int(duration);
    const QByteArray o = origin.toUtf8();
    const QByteArray kind = audio ? "audio" : "video";
    const QByteArray nk = "pub-" + key.toLower().toUtf8() + '_' + QByteArray::number(index + 1);
    const QByteArray upper = audio ? "_AUDIO" : "_VIDEO";
    // The seed holds the key and the zero-based index but not the language, so an item has the
    // same guid in all languages.
    const QByteArray guid = guidFor(key + QLatin1Char('/') + QString::number(index)).toLatin1();
    const QByteArray two = [](int v) { return QByteArray::number(v).rightJustified(2, '0'); }(secs % 60);
    QByteArray b;
    b.reserve(1500);
    // The month wraps at 12 and the day at 27, so each date exists even in February: index 26
    // gives 2024-03-27. Formatted times use the truncated seconds, so 98.908 reads "1m 38s" and
    // "0:01".
    b += "{\"guid\":\"" + guid + "\",\"languageAgnosticNaturalKey\":\"" + nk + upper +
         "\",\"naturalKey\":\"" + nk + '_' + lang.toUtf8() + upper + "\",\"type\":\"" + kind +
         "\",\"primaryCategory\":" + quoted(key) + ",\"title\":" +
         quoted(QStringLiteral("%1 %2 %3")
                    .arg(lang == QLatin1String("S") ? "Pista" : "Track", key)
                    .arg(index + 1)) +
         ",\"description\":" +
         quoted(QStringLiteral("Generated item %1 of %2 for measuring a large catalogue.")
                    .arg(index + 1)
                    .arg(key)) +
         ",\"firstPublished\":\"2024-" + QByteArray::number(1 + index % 12).rightJustified(2, '0') + '-' +
         QByteArray::number(1 + index % 27).rightJustified(2, '0') +
         "T09:00:00.000Z\",\"duration\":" + QByteArray::number(duration, 'f', 3) +
         ",\"durationFormattedHHMM\":\"0:" + QByteArray::number(secs / 60).rightJustified(2, '0') +
         "\",\"durationFormattedMinSec\":\"" + QByteArray::number(secs / 60) + "m " +
         QByteArray::number(secs % 60) + "s\",";
    // Only odd indexes carry this field, so the catalogue holds items with and without it. Index 1
    // lasts 133.213 seconds and reads "2:13".
    if (index % 2)
        b += "\"durationFormatted\":\"" + QByteArray::number(secs / 60) + ':' + two + "\",";
    // The artwork goes in unescaped, so imagesJson must already be a complete JSON value.
    b += "\"tags\":[],\"images\":" + imagesJson +
         ",\"availableLanguages\":[\"E\",\"S\",\"F\",\"T\",\"X\",\"I\",\"J\",\"KO\"],\"files\":[";
    // The file name is the lookup key for both size and checksum; a name not in the tables gives
    // filesize 0 and an empty checksum. The text in extra is pasted in raw, so it must be empty or
    // begin with a comma.
    auto file = [&](const char* name, const char* label, int w, int h, const char* mime, const char* extra) {
        return "{\"progressiveDownloadURL\":\"" + o + "/media/" + name + "\",\"checksum\":\"" +
               checksums.value(QLatin1String(name)) +
               "\",\"filesize\":" + QByteArray::number(sizes.value(QLatin1String(name), 0)) +
               ",\"modifiedDatetime\":\"2024-05-02T08:15:31.000Z\",\"bitRate\":" + (audio ? "48" : "320") +
               ",\"duration\":4,\"mimetype\":\"" + mime + "\",\"frameWidth\":" + QByteArray::number(w) +
               ",\"frameHeight\":" + QByteArray::number(h) + ",\"label\":\"" + label +
               "\",\"subtitled\":false" + extra + '}';
    };
    if (audio)
        b += file("tone-a.mp3", "48kbps", 0, 0, "audio/mpeg", ",\"format\":\"mp3\"");
    else
        b += file("sample-360p.mp4", "360p", 256, 144, "video/mp4", "") + ',' +
             file("sample-720p.mp4", "720p", 320, 180, "video/mp4", "");
    b += "]}";
    return b;
}
} // namespace

// Negative counts end up as zero. Main keys past the end of the known list get made-up names from
// their one-based position, so index 30 would become "SyntheticMain31".
SyntheticCatalog::SyntheticCatalog(int mainKeys, int subcategories, int items)
    : m_subs(qMax(0, subcategories)), m_items(qMax(0, items)) {
    for (int i = 0; i < mainKeys; ++i)
        m_mains.append(i < kMainKeys.size() ? kMainKeys.at(i) : QStringLiteral("SyntheticMain%1").arg(i + 1));
}

// The number is one-based and padded to at least two digits: sub 0 ends in "Sub01", sub 99 in
// "Sub100". locate() relies on this exact form.
QString SyntheticCatalog::subKey(int main, int sub) const {
    return m_mains.at(main) + QStringLiteral("Sub%1").arg(sub + 1, 2, 10, QLatin1Char('0'));
}

// Subcategories take their kind from the main key. The index must be valid, so callers rule out
// the special keys first, whose main stays -1.
bool SyntheticCatalog::isAudio(int main) const {
    return kAudioKeys.contains(m_mains.at(main));
}

QStringList SyntheticCatalog::keys() const {
    QStringList out = m_mains;
    for (int m = 0; m < m_mains.size(); ++m)
        for (int s = 0; s < m_subs; ++s)
            out.append(subKey(m, s));
    out << kFeatured << kLatest;
    return out;
}

// Turns a key back into indexes, the reverse of subKey(). An unknown key returns the default
// Where, with main at -1 and special false, which is what callers test for.
SyntheticCatalog::Where SyntheticCatalog::locate(const QString& key) const {
    Where w;
    if (key == kFeatured || key == kLatest) {
        w.special = true;
        return w;
    }
    for (int m = 0; m < m_mains.size(); ++m) {
        const QString& main = m_mains.at(m);
        if (key == main) {
            w.main = m;
            return w;
        }
        // Requiring "Sub" right after the main key keeps a main key that is merely a prefix of
        // another from matching. A failed match goes on to the next main key.
        if (key.startsWith(main) && key.mid(main.size()).startsWith(QLatin1String("Sub"))) {
            bool ok = false;
            const int n = key.mid(main.size() + 3).toInt(&ok);
            // Rebuilding the key rejects other spellings of the same number: "Sub5" parses as 5,
            // but subKey() yields "Sub05", so it stays unknown.
            if (ok && n >= 1 && n <= m_subs && key == subKey(m, n - 1)) {
                w.main = m;
                w.sub = n - 1;
                return w;
            }
        }
    }
    return w;
}

bool SyntheticCatalog::has(const QString& key) const {
    const Where w = locate(key);
    return w.special || w.main >= 0;
}

QByteArray SyntheticCatalog::categoryObject(const QString& lang, const QString& key,
                                            const QString& origin) const {
    const Where w = locate(key);
    if (!w.special && w.main < 0)
        return {};
    // The special test must come first, because isAudio() would otherwise be called with index -1.
    const bool audio = !w.special && isAudio(w.main);
    QJsonObject cat{{"key", key},
                    {"name", w.special ? key
                                       : QStringLiteral("%1 %2").arg(
                                             lang == QLatin1String("S") ? "Categoría" : "Category", key)},
                    {"description", QStringLiteral("Generated category %1.").arg(key)},
                    {"tags", QJsonArray{}},
                    {"images", images(origin, key.size(), audio)}};
    // A main key lists its subcategories and carries no media. Subcategories and the special keys
    // take the other branch and carry the items.
    if (!w.special && w.sub < 0) {
        cat.insert("type", "container");
        QJsonArray subs;
        for (int s = 0; s < m_subs; ++s) {
            const QString k = subKey(w.main, s);
            subs.append(QJsonObject{{"key", k},
                                    {"type", "ondemand"},
                                    {"name", QStringLiteral("%1 %2").arg(
                                                 lang == QLatin1String("S") ? "Categoría" : "Category", k)},
                                    {"description", ""},
                                    {"tags", QJsonArray{}},
                                    {"images", images(origin, s, audio)}});
        }
        cat.insert("subcategories", subs);
    } else {
        cat.insert("type", "ondemand");
        if (!w.special)
            cat.insert("parentCategory", QJsonObject{{"key", m_mains.at(w.main)},
                                                     {"name", m_mains.at(w.main)},
                                                     {"type", "container"}});
        cat.insert("pagination", QJsonObject{{"limit", m_items}, {"offset", 0}, {"totalCount", m_items}});
        QByteArray out = QJsonDocument(cat).toJson(QJsonDocument::Compact);
        // Reopens the finished object so the items can be appended as text, without building a
        // JSON tree for them. The matching brace is put back after the loop.
        out.chop(1); // the closing brace: the media follow
        out.reserve(out.size() + m_items * 1500);
        out += ",\"media\":[";
        // Artwork depends only on the theme, so it is serialised eight times per answer instead of
        // once per item.
        QByteArray artwork[8];
        for (int t = 0; t < 8; ++t)
            artwork[t] = QJsonDocument(images(origin, t, audio)).toJson(QJsonDocument::Compact);
        for (int i = 0; i < m_items; ++i) {
            if (i)
                out += ',';
            out += mediaItem(lang, key, i, audio, origin, artwork[i % 8], m_fileSizes, m_fileChecksums);
        }
        out += "]}";
        return out;
    }
    return QJsonDocument(cat).toJson(QJsonDocument::Compact);
}

QByteArray SyntheticCatalog::answer(const QString& lang, const QString& key, const QString& origin) const {
    const QByteArray cat = categoryObject(lang, key, origin);
    if (cat.isEmpty())
        return {};
    // Special keys have sub at -1, so they need their own test. A main key counts no items and
    // reports totalCount 0 with limit 1, as the limit is never below 1.
    const int total = locate(key).sub >= 0 || locate(key).special ? m_items : 0;
    // The arg() calls apply only to the last literal, so a percent sign inside the category text
    // is not touched.
    return QByteArrayLiteral("{\"category\":") + cat + QByteArrayLiteral(",\"language\":") +
           QJsonDocument(language(lang)).toJson(QJsonDocument::Compact) +
           QStringLiteral(",\"pagination\":{\"limit\":%1,\"offset\":0,\"totalCount\":%2}}")
               .arg(qMax(total, 1))
               .arg(total)
               .toUtf8();
}
