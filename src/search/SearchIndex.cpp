// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchIndex.h"

#include "catalog/CatalogJson.h"
#include "platform/JsonScan.h"
#include "search/SearchText.h"

#include <QJsonDocument>
#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace {
// Builds a word index over media items in JSON texts and answers searches from it. The Builder
// walks categories and lists, notes each item's place in its text, and collects pairs of word and
// entry number. build() sorts the words and groups the pairs into postings, one run per word.
// search() turns each query word into a run of postings, intersects them as bitmaps and ranks what
// is left. The hits are entry numbers, which item(), itemMap(), categoryName() and kind() resolve;
// the first two decode the stored text at that moment.
constexpr int kMaxDepth = 4;               // categories inside categories: how deep media is looked for
constexpr qsizetype kFieldChars = 4096;    // words past this in one field only cost memory
constexpr size_t kMaxEntries = 0x7fffffff; // an entry number must leave the title bit free

// Only texts and numbers are read as words: an object or a list in a title is not a title.
QString fieldText(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return safeString(value);
    return {};
}

QJsonValue valueOf(QByteArrayView text, JsonScan::ContainerReader& reader) {
    const qsizetype end = reader.valueEnd();
    return end < 0 ? QJsonValue(QJsonValue::Undefined) : JsonScan::decode(text, reader.valueBegin(), end);
}

// The way the collection tells music from video when an item does not say: an MP3 file.
bool hasAudioFile(QByteArrayView text, qsizetype filesPos) {
    JsonScan::ContainerReader files(text, filesPos);
    if (files.isObject())
        return false;
    while (files.next()) {
        JsonScan::ContainerReader file(text, files.valueBegin());
        if (!file.isObject())
            continue;
        while (file.next()) {
            if (file.key() == "format" && valueOf(text, file) == QJsonValue(QStringLiteral("mp3")))
                return true;
            if (file.key() == "mimetype" && valueOf(text, file) == QJsonValue(QStringLiteral("audio/mpeg")))
                return true;
        }
        if (!file.damaged())
            files.setValueEnd(file.end());
    }
    return false;
}

void setBit(std::vector<quint64>& bits, quint32 n) {
    // The upper part of n picks the 64-bit block and the low six bits the place in it: 70 is bit 6
    // of block 1.
    bits[n >> 6] |= quint64(1) << (n & 63);
}

bool testBit(const std::vector<quint64>& bits, qsizetype n) {
    return (bits[size_t(n) >> 6] >> (n & 63)) & 1;
}
} // namespace

// ---------------------------------------------------------------- building

quint32 SearchIndex::Builder::addText(const QByteArray& text) {
    m_index.m_texts.push_back(text);
    return quint32(m_index.m_texts.size() - 1);
}

void SearchIndex::Builder::addCategoryText(const QByteArray& text) {
    if (!JsonScan::isValidUtf8(text))
        return; // the store would not decode it either: for the program it is not there
    // Compared after the reading: if no entry was added, the text just pushed is still the last
    // one and can be dropped.
    const size_t before = m_index.m_entries.size();
    const quint32 t = addText(text);
    readCategory(t, JsonScan::skipSpace(text, 0), 0);
    if (m_index.m_entries.size() == before)
        m_index.m_texts.pop_back(); // nothing points into it: not worth keeping
}

void SearchIndex::Builder::addCategory(const QJsonObject& category) {
    addCategoryText(QJsonDocument(category).toJson(QJsonDocument::Compact));
}

void SearchIndex::Builder::addItems(const QJsonArray& items, const QString& categoryName) {
    if (items.isEmpty())
        return;
    const size_t before = m_index.m_entries.size();
    const QByteArray text = QJsonDocument(items).toJson(QJsonDocument::Compact);
    const quint32 t = addText(text);
    const quint32 name = nameIndex(categoryName);
    JsonScan::ContainerReader list(text, 0);
    while (list.next())
        readItem(t, list.valueBegin(), name, list);
    if (m_index.m_entries.size() == before)
        m_index.m_texts.pop_back();
}

void SearchIndex::Builder::readCategory(quint32 t, qsizetype pos, int depth) {
    const QByteArray text = m_index.m_texts[t];
    JsonScan::ContainerReader category(text, pos);
    if (!category.isObject())
        return;
    qsizetype media = -1, subcategories = -1, inner = -1;
    QString name;
    // Members can come in any order, so lists are only noted here and read after the loop, when
    // the name their items are filed under is known. If a member is repeated, the last one counts.
    while (category.next()) {
        const QByteArrayView key = category.key();
        if (key == "media")
            media = category.valueBegin();
        else if (key == "subcategories")
            subcategories = category.valueBegin();
        else if (key == "category" && depth == 0)
            inner = category.valueBegin();
        else if (key == "name")
            name = fieldText(valueOf(text, category));
    }
    if (category.damaged())
        return; // as the store treats it: a category that does not decode is not there
    if (inner >= 0 && text[inner] == '{') {
        readCategory(t, inner, depth + 1); // an answer: the category is inside
        return;
    }
    if (media >= 0) {
        const quint32 n = nameIndex(name);
        JsonScan::ContainerReader list(text, media);
        if (!list.isObject())
            while (list.next())
                readItem(t, list.valueBegin(), n, list);
    }
    // The top category has depth 0. One at depth 4 still has its own media read, but its
    // subcategories are not followed; a wrapped category starts at depth 1.
    if (subcategories >= 0 && depth < kMaxDepth) {
        JsonScan::ContainerReader list(text, subcategories);
        if (!list.isObject())
            while (list.next())
                readCategory(t, list.valueBegin(), depth + 1);
    }
}

void SearchIndex::Builder::readItem(quint32 t, qsizetype pos, quint32 name, JsonScan::ContainerReader& list) {
    const QByteArray& text = m_index.m_texts[t];
    JsonScan::ContainerReader item(text, pos);
    if (!item.isObject())
        return;
    QJsonValue guid(QJsonValue::Undefined), title(QJsonValue::Undefined);
    QString description, type;
    qsizetype files = -1;
    while (item.next()) {
        const QByteArrayView key = item.key();
        if (key == "guid")
            guid = valueOf(text, item);
        else if (key == "title")
            title = valueOf(text, item);
        else if (key == "description")
            description = fieldText(valueOf(text, item));
        else if (key == "type")
            type = fieldText(valueOf(text, item));
        else if (key == "files")
            files = item.valueBegin();
    }
    if (item.damaged())
        return;
    // Passing the end on saves the list a second scan. It comes before the early returns below so
    // that skipped items benefit too.
    list.setValueEnd(item.end());
    if (m_index.m_entries.size() >= kMaxEntries)
        return;

    QString id;
    if (guid.isString()) {
        id = guid.toString(); // what itemId() answers for a text guid, without building an object
    } else {
        QJsonObject idMembers;
        if (!guid.isUndefined())
            idMembers.insert(QStringLiteral("guid"), guid);
        if (!title.isUndefined())
            idMembers.insert(QStringLiteral("title"), title);
        id = itemId(idMembers);
    }
    // An id met before ends the reading, so the first item with that id stays. Items with an empty
    // id skip this test, since nothing tells them apart.
    if (!id.isEmpty() && !m_ids.intern(id).second)
        return;

    Entry entry;
    entry.begin = pos;
    entry.length = item.end() - pos;
    entry.text = t;
    entry.name = name;
    // An explicit type decides; the files are looked at for other types or none, and without an
    // MP3 among them the item counts as video.
    if (type == QLatin1String("audio"))
        entry.kind = Kind::Audio;
    else if (type == QLatin1String("video"))
        entry.kind = Kind::Video;
    else
        entry.kind = files >= 0 && hasAudioFile(text, files) ? Kind::Audio : Kind::Video;

    m_itemWords.clear();
    // Title words carry kTitleFlag and are also joined into entry.title. The words of the category
    // name count like description words, without the flag.
    addWords(fieldText(title), kTitleFlag, &entry.title);
    addWords(description, 0, nullptr);
    for (const quint32 w : m_nameWords[name])
        m_itemWords.emplace_back(w, 0);
    // Each word once per item, a title word marked as such even when the description has it too.
    std::sort(m_itemWords.begin(), m_itemWords.end());
    const auto number = quint32(m_index.m_entries.size());
    // Sorting put equal words side by side, so one pass merges them: word 5 from the description
    // and the title, (5, 0) and (5, kTitleFlag), becomes one occurrence with the flag set.
    for (size_t i = 0; i < m_itemWords.size();) {
        const quint32 w = m_itemWords[i].first;
        quint32 flags = 0;
        for (; i < m_itemWords.size() && m_itemWords[i].first == w; ++i)
            flags |= m_itemWords[i].second;
        m_occurrences.emplace_back(w, number | flags);
    }
    entry.title.squeeze();
    m_index.m_entries.push_back(std::move(entry));
}

// Joining with single spaces gives the title the same form as the phrase in search(), so that
// startsWith can compare them. Text past the first kFieldChars characters is not read.
void SearchIndex::Builder::addWords(QStringView text, quint32 flag, QString* joined) {
    SearchText::forEachWord(text.left(kFieldChars), [&](const QString& word) {
        m_itemWords.emplace_back(wordId(word), flag);
        if (joined) {
            if (!joined->isEmpty())
                *joined += u' ';
            *joined += word;
        }
    });
}

quint32 SearchIndex::Builder::wordId(const QString& word) {
    return m_words.intern(word).first;
}

quint32 SearchIndex::Builder::nameIndex(const QString& name) {
    const auto it = m_nameIds.constFind(name);
    if (it != m_nameIds.constEnd())
        return *it;
    const auto n = quint32(m_index.m_names.size());
    m_index.m_names.append(name);
    m_nameIds.insert(name, n);
    // A name's words are worked out once and reused by each of its items. m_names and m_nameWords
    // grow together, so n indexes both.
    std::vector<quint32> words;
    SearchText::forEachWord(QStringView(name).left(kFieldChars),
                            [&](const QString& w) { words.push_back(wordId(w)); });
    m_nameWords.push_back(std::move(words));
    return n;
}

SearchIndex SearchIndex::Builder::build() {
    SearchIndex out = std::move(m_index);
    std::vector<QString> words = m_words.take();
    const size_t count = words.size();
    // order lists the word ids in string order and rank is its inverse. For sun, ark, moon as ids
    // 0, 1, 2, order is 1, 2, 0 and rank is 2, 0, 1.
    std::vector<quint32> order(count);
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](quint32 a, quint32 b) { return words[a] < words[b]; });
    std::vector<quint32> rank(count);
    for (size_t i = 0; i < count; ++i)
        rank[order[i]] = quint32(i);
    out.m_words.reserve(count);
    for (const quint32 w : order)
        out.m_words.push_back(std::move(words[w]));

    // Postings grouped by word; occurrences arrive in entry order, so each group stays ascending.
    out.m_wordStart.assign(count + 1, 0);
    // Counting one slot late makes the running sum yield starts: counts 2, 0, 3 are stored as 0,
    // 2, 0, 3 and become 0, 2, 2, 5. Word i then owns the postings from slot i up to slot i + 1.
    for (const auto& [w, posting] : m_occurrences)
        ++out.m_wordStart[rank[w] + 1];
    std::partial_sum(out.m_wordStart.begin(), out.m_wordStart.end(), out.m_wordStart.begin());
    out.m_postings.resize(m_occurrences.size());
    std::vector<quint32> cursor(out.m_wordStart.begin(), out.m_wordStart.end() - 1);
    for (const auto& [w, posting] : m_occurrences)
        out.m_postings[cursor[rank[w]]++] = posting;
    out.m_entries.shrink_to_fit();
    out.m_texts.shrink_to_fit();
    *this = Builder();
    return out;
}

// ---------------------------------------------------------------- searching

SearchIndex::Hits SearchIndex::search(QStringView query, qsizetype limitPerKind) const {
    Hits hits;
    // With a limit of 0 or less the lists stay empty, but total still counts the matches.
    const qsizetype limit = std::max<qsizetype>(0, limitPerKind);
    QStringList words = SearchText::words(query);
    if (words.isEmpty() || m_entries.empty())
        return hits;
    // The phrase is joined before repeats go, as order and repeats matter when it is compared with
    // titles; in the intersection a repeated word would change nothing.
    const QString phrase = words.join(u' ');
    words.removeDuplicates();

    // Each query word stands for the run of indexed words it begins.
    struct Range {
        quint32 first = 0;
        quint32 last = 0;
    };
    std::vector<Range> ranges;
    for (const QString& w : words) {
        // In sorted order the words beginning with w lie together, from lo. With car, card, cat
        // and the query word car, lo is 0 and hi is 2, so the range runs from m_wordStart[0] to
        // m_wordStart[2]. When hi is the end, the extra last slot of m_wordStart serves.
        const auto lo = std::lower_bound(m_words.begin(), m_words.end(), w);
        const auto hi =
            std::partition_point(lo, m_words.end(), [&](const QString& v) { return v.startsWith(w); });
        if (lo == hi)
            return hits;
        ranges.push_back(
            {m_wordStart[size_t(lo - m_words.begin())], m_wordStart[size_t(hi - m_words.begin())]});
    }
    // The rarest first: the candidates shrink soonest, and an empty meet ends the search.
    std::sort(ranges.begin(), ranges.end(),
              [](const Range& a, const Range& b) { return a.last - a.first < b.last - b.first; });

    const size_t blocks = (m_entries.size() + 63) / 64;
    std::vector<quint64> any(blocks), title(blocks), wordAny, wordTitle;
    for (size_t r = 0; r < ranges.size(); ++r) {
        const bool first = r == 0;
        if (!first) {
            wordAny.assign(blocks, 0);
            wordTitle.assign(blocks, 0);
        }
        // The first range writes straight into the result bitmaps; later ones fill scratch bitmaps
        // that are then ANDed in. An entry met twice in a range just sets its bit again.
        std::vector<quint64>& a = first ? any : wordAny;
        std::vector<quint64>& t = first ? title : wordTitle;
        for (quint32 k = ranges[r].first; k < ranges[r].last; ++k) {
            const quint32 posting = m_postings[k];
            const quint32 entry = posting & ~kTitleFlag;
            setBit(a, entry);
            if (posting & kTitleFlag)
                setBit(t, entry);
        }
        if (first)
            continue;
        quint64 left = 0;
        for (size_t b = 0; b < blocks; ++b) {
            any[b] &= wordAny[b];
            // A title bit survives if every query word begins some title word of the entry; a word
            // found just in its description clears it.
            title[b] &= wordTitle[b];
            left |= any[b];
        }
        if (!left)
            return hits;
    }
    for (const quint64 b : any)
        hits.total += std::popcount(b);

    // Per kind, the first `limit` of each rank in entry order.
    std::array<std::array<QList<qsizetype>, 3>, 2> ranked;
    // A kind is full when its best rank alone reaches the limit; lower ranks do not count, as a
    // later entry could still outrank them.
    const auto full = [&](int kind) { return ranked[kind][0].size() >= limit; };
    for (size_t b = 0; b < blocks && !(full(0) && full(1)); ++b) {
        // bits & (bits - 1) clears the lowest set bit, and countr_zero names it: 1100 in binary
        // gives 2, then 3. Entries so come in ascending order.
        for (quint64 bits = any[b]; bits; bits &= bits - 1) {
            const auto entry = qsizetype(b * 64 + size_t(std::countr_zero(bits)));
            const int kind = m_entries[size_t(entry)].kind == Kind::Audio ? 0 : 1;
            if (full(kind))
                continue; // nothing later can rank above what this kind already has
            int rank = 2;
            // Rank 0: the title starts with the phrase; rank 1: all query words are in the title;
            // rank 2: the rest. For the phrase "star wa", "star wars" gets 0 and "the star wars"
            // gets 1.
            if (testBit(title, entry))
                rank = m_entries[size_t(entry)].title.startsWith(phrase) ? 0 : 1;
            if (ranked[kind][rank].size() < limit)
                ranked[kind][rank].append(entry);
        }
    }
    for (int kind = 0; kind < 2; ++kind) {
        QList<qsizetype>& out = kind == 0 ? hits.audio : hits.video;
        for (const QList<qsizetype>& rank : ranked[kind])
            out += rank;
        // Up to three times the limit can be joined here. With a limit of 3 and ranks of 1, 1 and
        // 3 entries, the first two ranks and one entry of the last remain.
        out.resize(std::min(out.size(), limit));
    }
    return hits;
}

MediaItem SearchIndex::item(qsizetype entry) const {
    if (entry < 0 || entry >= size())
        return {};
    const Entry& e = m_entries[size_t(entry)];
    const QByteArray& text = m_texts[e.text];
    // Read in place: the text is kept alive by the index.
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromRawData(text.constData() + e.begin, e.length));
    return MediaItem(doc.object());
}

QVariantMap SearchIndex::itemMap(qsizetype entry) const {
    if (entry < 0 || entry >= size())
        return {};
    const Entry& e = m_entries[size_t(entry)];
    return JsonScan::toVariantMap(m_texts[e.text], e.begin, e.begin + e.length).value_or(QVariantMap());
}

QString SearchIndex::categoryName(qsizetype entry) const {
    if (entry < 0 || entry >= size())
        return {};
    return m_names.value(m_entries[size_t(entry)].name);
}

SearchIndex::Kind SearchIndex::kind(qsizetype entry) const {
    if (entry < 0 || entry >= size())
        return Kind::Video;
    return m_entries[size_t(entry)].kind;
}

// An estimate from capacities, at two bytes per character. The bytes of the JSON texts are left
// out; of those just the QByteArray handles are counted.
qsizetype SearchIndex::memoryBytes() const {
    constexpr qsizetype kStringOverhead = 32; // header and allocation of a QString's buffer
    qsizetype bytes =
        qsizetype(m_entries.capacity() * sizeof(Entry) + m_texts.capacity() * sizeof(QByteArray) +
                  m_words.capacity() * sizeof(QString) + m_wordStart.capacity() * sizeof(quint32) +
                  m_postings.capacity() * sizeof(quint32));
    for (const Entry& e : m_entries)
        bytes += e.title.isEmpty() ? 0 : e.title.capacity() * 2 + kStringOverhead;
    for (const QString& w : m_words)
        bytes += w.capacity() * 2 + kStringOverhead;
    for (const QString& n : m_names)
        bytes += n.capacity() * 2 + kStringOverhead;
    return bytes;
}
