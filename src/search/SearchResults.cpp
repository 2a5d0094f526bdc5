// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchResults.h"

#include "catalog/CatalogJson.h"
#include "search/SearchService.h"

namespace {
// Turns a query into the rows of a result list: the search service is asked for both kinds, its
// audio items are laid down first and its video items after them, and the base list swaps the
// whole set in. A changed query or limit and the service's signals all lead to update(), which
// reads the current state anew. The number of audio rows is kept beside the rows, and the video
// count is what remains of count().
SearchResults::ServiceSource& serviceSource() {
    static SearchResults::ServiceSource source;
    return source;
}

SearchService* searchService() {
    return serviceSource() ? serviceSource()() : nullptr;
}
} // namespace

void SearchResults::setServiceSource(ServiceSource source) {
    serviceSource() = std::move(source);
}

SearchResultsGroup::SearchResultsGroup(const SearchResults* results, QString group, QObject* parent)
    : QObject(parent), m_results(results), m_group(std::move(group)) {}

QVariantList SearchResultsGroup::toArray() const {
    return m_group == QLatin1String("audio") ? m_results->audioItems() : m_results->videoItems();
}

SearchResults::SearchResults(QObject* parent)
    : MediaItemList(parent), m_audioGroup(new SearchResultsGroup(this, QStringLiteral("audio"), this)),
      m_videoGroup(new SearchResultsGroup(this, QStringLiteral("video"), this)) {
    // Each keystroke replaces most rows: the rows on screen take the new results instead of
    // being removed and built anew.
    setReplaceInPlace(true);
    // The signals are connected just once, here, while update() looks the service up again each
    // time. The source must therefore be set before a list is made if that list is to follow
    // rebuilt indexes.
    if (SearchService* search = searchService()) {
        // A newer index may answer differently (the catalogue was updated meanwhile).
        connect(search, &SearchService::indexChanged, this, &SearchResults::update);
        connect(search, &SearchService::readyChanged, this, &SearchResults::update);
    }
}

void SearchResults::setQuery(const QString& query) {
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    update();
}

void SearchResults::setLimit(int limit) {
    if (limit == m_limit)
        return;
    m_limit = limit;
    emit limitChanged();
    update();
}

void SearchResults::update() {
    SearchService* search = searchService();
    QList<Row> rows;
    int audio = 0;
    // With no service, no index yet or a blank query the rows stay empty, and replaceRows() below
    // then clears the list.
    if (search && search->isReady() && !m_query.trimmed().isEmpty()) {
        const QVariantMap found = search->search(m_query, m_limit);
        const QVariantList audioFound = found.value(QStringLiteral("audio")).toList();
        const QVariantList videoFound = found.value(QStringLiteral("video")).toList();
        rows.reserve(audioFound.size() + videoFound.size());
        for (const QVariant& v : audioFound)
            rows.append(makeRow(v.toMap(), QStringLiteral("audio")));
        for (const QVariant& v : videoFound)
            rows.append(makeRow(v.toMap(), QStringLiteral("video")));
        audio = int(audioFound.size());
    }
    // Compared before the old number is overwritten: going from 3 audio and 2 video rows to 2 and
    // 3 leaves count() at 5, yet both group counts have moved.
    const bool groupsMoved = audio != m_audioCount;
    m_audioCount = audio;
    const int before = count();
    replaceRows(std::move(rows));
    // The groups' counts are part of the count's signal: announce them when only they moved.
    if (groupsMoved && count() == before)
        emit countChanged();
}

QVariantList SearchResults::itemsOf(const QString& group) const {
    QVariantList out;
    for (const Row& row : rows()) {
        if (row.group == group)
            out.append(row.item);
    }
    return out;
}

// The caption is the category name the service added to the item.
QString SearchResults::captionOf(const QJsonObject& item) const {
    return safeString(item.value(QLatin1String("categoryName")));
}

QVariantList SearchResults::audioItems() const {
    return itemsOf(QStringLiteral("audio"));
}

QVariantList SearchResults::videoItems() const {
    return itemsOf(QStringLiteral("video"));
}
