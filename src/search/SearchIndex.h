// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalog/MediaItem.h"
#include "platform/JsonScan.h"
#include "search/StringTable.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantMap>
#include <utility>
#include <vector>

// The offline search index over media items: every word of an item's title, description and
// category name (as SearchText makes them) points at the items that hold it.
//
// A query matches an item when each of its words is the beginning of some word of the item, in any
// order ("melo" finds "Melodies", "cancion" finds "Canción"). Matches come in three ranks: a title
// that begins with the whole query, a title that holds every word, then the rest (words found in the
// description or the category name); within a rank, in the order the items were added.
//
// Each item is kept as the place where its JSON lies in a shared text (a stored category answer is
// not copied), and decoded only when it is shown. An index is never changed once built, so any
// thread may read it.
class SearchIndex {
public:
    enum class Kind : quint8 { Audio, Video };

    struct Hits {
        QList<qsizetype> audio; // entries, best first, at most the limit
        QList<qsizetype> video;
        qsizetype total = 0; // every matching item, audio and video, before the limit
    };

    class Builder;

    qsizetype size() const { return qsizetype(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }

    // No words (an empty or blank query, only punctuation) gives no hits. limitPerKind < 0 counts as 0.
    Hits search(QStringView query, qsizetype limitPerKind) const;

    // The item as it was added; the empty item when its text does not decode.
    MediaItem item(qsizetype entry) const;
    // The same as item().toVariantMap(), read straight from the text (about twice as fast).
    QVariantMap itemMap(qsizetype entry) const;
    // The "name" of the category that held it first (or the name it was added with).
    QString categoryName(qsizetype entry) const;
    Kind kind(qsizetype entry) const;

    // What the index itself holds in memory, without the shared texts.
    qsizetype memoryBytes() const;

private:
    static constexpr quint32 kTitleFlag = 0x80000000u; // posting: entry | kTitleFlag for a title word

    struct Entry {
        qsizetype begin = 0;
        qsizetype length = 0;
        quint32 text = 0;
        quint32 name = 0;
        Kind kind = Kind::Video;
        QString title; // the title's words joined by spaces: the "begins with the query" rank
    };

    std::vector<QByteArray> m_texts;
    QStringList m_names;
    std::vector<Entry> m_entries;
    std::vector<QString> m_words;     // sorted, each once
    std::vector<quint32> m_wordStart; // postings of m_words[i]: [m_wordStart[i], m_wordStart[i + 1])
    std::vector<quint32> m_postings;  // per word: entries in ascending order
};

// Collects the items in the order they should rank among equals. An item whose id (itemId: "guid",
// else "title") was added before is left out, so the first category that holds it names it. Input
// of any shape is taken: what is not a category or an item is passed over.
class SearchIndex::Builder {
public:
    // A stored category answer ({"category": {...}}) or a bare category object, as JSON text: its
    // "media", then its "subcategories"' media, each with the "name" of the category holding it.
    void addCategoryText(const QByteArray& text);
    void addCategory(const QJsonObject& category);
    // Media items, each with categoryName.
    void addItems(const QJsonArray& items, const QString& categoryName);

    qsizetype size() const { return qsizetype(m_index.m_entries.size()); }
    SearchIndex build();

private:
    void readCategory(quint32 text, qsizetype pos, int depth);
    // Reads the list's current element; tells the list where it ended.
    void readItem(quint32 text, qsizetype pos, quint32 name, JsonScan::ContainerReader& list);
    quint32 addText(const QByteArray& text);
    quint32 nameIndex(const QString& name);
    quint32 wordId(const QString& word);
    void addWords(QStringView text, quint32 flag, QString* joined);

    SearchIndex m_index;
    StringTable m_ids; // of the items added so far
    QHash<QString, quint32> m_nameIds;
    std::vector<std::vector<quint32>> m_nameWords; // word ids of each name
    StringTable m_words;
    std::vector<std::pair<quint32, quint32>> m_occurrences; // (word id, entry | kTitleFlag)
    std::vector<std::pair<quint32, quint32>> m_itemWords;   // the item being read, before merging
};
