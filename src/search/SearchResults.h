// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/MediaItemList.h"

#include <functional>

class SearchResults;
class SearchService;

// One group of the results as the queue a result plays in: its items, made into a list only when
// one plays (MediaActions reads a queue through toArray()).
class SearchResultsGroup : public QObject {
    Q_OBJECT

public:
    SearchResultsGroup(const SearchResults* results, QString group, QObject* parent);
    Q_INVOKABLE QVariantList toArray() const;

private:
    const SearchResults* m_results;
    QString m_group;
};

// The search page's results for a query: audio rows, then video rows (group "audio" or "video").
// A new query or a rebuilt index replaces only the rows that differ.
//   SearchResults { query: field.text; limit: 50 }
class SearchResults : public MediaItemList {
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    // Results shown per kind.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged FINAL)
    Q_PROPERTY(int audioCount READ audioCount NOTIFY countChanged FINAL)
    Q_PROPERTY(int videoCount READ videoCount NOTIFY countChanged FINAL)
    // The audio results and the video results, each as a queue.
    Q_PROPERTY(SearchResultsGroup* audioGroup READ audioGroup CONSTANT FINAL)
    Q_PROPERTY(SearchResultsGroup* videoGroup READ videoGroup CONSTANT FINAL)

public:
    explicit SearchResults(QObject* parent = nullptr);

    // Where the results made by the page find the search service (the service registry says).
    using ServiceSource = std::function<SearchService*()>;
    static void setServiceSource(ServiceSource source);

    QString query() const { return m_query; }
    void setQuery(const QString& query);
    int limit() const { return m_limit; }
    void setLimit(int limit);
    int audioCount() const { return m_audioCount; }
    int videoCount() const { return count() - m_audioCount; }

    // The items of one group, in order (the queue a result plays in).
    Q_INVOKABLE QVariantList audioItems() const;
    Q_INVOKABLE QVariantList videoItems() const;
    SearchResultsGroup* audioGroup() const { return m_audioGroup; }
    SearchResultsGroup* videoGroup() const { return m_videoGroup; }

signals:
    void queryChanged();
    void limitChanged();

private:
    void update();
    QVariantList itemsOf(const QString& group) const;
    QString captionOf(const QJsonObject& item) const override;

    QString m_query;
    int m_limit = 50;
    int m_audioCount = 0;
    SearchResultsGroup* m_audioGroup = nullptr;
    SearchResultsGroup* m_videoGroup = nullptr;
};
