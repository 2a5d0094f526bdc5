// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "offline/HomeFeed.h"

#include "catalog/CatalogKeys.h"
#include "catalog/JwApiService.h"
#include "offline/OfflineLog.h"
#include "offline/OfflineManager.h"

#include <QJsonObject>
#include <exception>

// Finds the videos for the Home tab by going through service and stored lists until one is not
// empty. refreshAsync() numbers its run, has findList() do the search and publishes the result
// only if no later run has begun. fetched() turns an exception into an empty list, so a failure
// and an empty answer take the same way on. store() writes the nesting that storedMedia() reads,
// so the two must change together.
const QString HomeFeed::featuredKey = CatalogKeys::featured();
const QString HomeFeed::latestKey = CatalogKeys::latest();

HomeFeed::HomeFeed(OfflineManager* offline, QObject* parent) : QObject(parent), m_offline(offline) {}

QJsonArray HomeFeed::storedMedia(const QJsonValue& response, qsizetype limit) {
    const QJsonValue media =
        response.toObject().value(QLatin1String("category")).toObject().value(QLatin1String("media"));
    if (!media.isArray())
        return {};
    const QJsonArray all = media.toArray();
    // A negative limit gives the whole list.
    return limit >= 0 ? JwApiService::firstItems(all, limit) : all;
}

QJsonArray HomeFeed::stored(const QString& key) const {
    if (!m_offline)
        return {};
    return storedMedia(m_offline->getCachedCategory(key), JwApiService::kHomeListLimit);
}

QCoro::Task<QJsonArray> HomeFeed::fetched(bool featured) {
    try {
        // Two statements, not a conditional: GCC 12 runs both awaits of "c ? co_await a : co_await b".
        if (featured)
            co_return MediaItemConvert::toJsonArray(co_await JwApiService::fetchFeaturedVideos());
        co_return MediaItemConvert::toJsonArray(co_await JwApiService::fetchLatestVideos());
    } catch (const std::exception& e) {
        qCDebug(lcOffline).noquote() << (featured ? QStringLiteral("Error fetching featured: ")
                                                  : QStringLiteral("Error fetching latest: ")) +
                                            QString::fromUtf8(e.what());
    }
    co_return QJsonArray();
}

QCoro::Task<> HomeFeed::store(QString key, QJsonArray list) {
    if (!m_offline)
        co_return;
    QJsonObject category;
    category.insert(QStringLiteral("media"), list);
    QJsonObject response;
    response.insert(QStringLiteral("category"), category);
    co_await m_offline->saveCatalogAsync(key, response);
}

QCoro::Task<QJsonArray> HomeFeed::findList() {
    QPointer<HomeFeed> self(this);
    const QJsonArray featured = co_await fetched(true);
    if (!self)
        co_return QJsonArray();
    if (!featured.isEmpty()) {
        co_await store(featuredKey, featured);
        co_return featured;
    }
    // Read only after the service gave nothing. With five stored featured videos the search ends
    // here and the latest list is not asked for.
    if (const QJsonArray list = stored(featuredKey); !list.isEmpty())
        co_return list;
    const QJsonArray latest = co_await fetched(false);
    if (!self)
        co_return QJsonArray();
    if (!latest.isEmpty()) {
        co_await store(latestKey, latest);
        co_return latest;
    }
    co_return stored(latestKey);
}

QCoro::Task<QJsonArray> HomeFeed::refreshAsync() {
    QPointer<HomeFeed> self(this);
    // If a second refresh starts while run 1 waits, m_run becomes 2; run 1 then returns its list
    // but changes no member, and loading stays true until run 2 ends.
    const int run = ++m_run;
    setLoading(true);
    const QJsonArray list = co_await findList();
    if (!self || run != m_run)
        co_return list;
    // The first list is announced even when it is empty and so equals the initial m_videos.
    const bool changed = list != m_videos || !m_loaded;
    m_videos = list;
    const bool firstList = !m_loaded;
    m_loaded = true;
    if (changed)
        emit videosChanged();
    if (firstList)
        emit loadedChanged();
    setLoading(false);
    co_return list;
}

QCoro::QmlTask HomeFeed::refresh() {
    // The pointer is a parameter, not a capture: a coroutine copies its parameters into its frame,
    // while captures would go with the temporary lambda at the first suspension.
    return [](QPointer<HomeFeed> self) -> QCoro::Task<QVariantList> {
        if (!self)
            co_return QVariantList();
        co_return (co_await self->refreshAsync()).toVariantList();
    }(this);
}

void HomeFeed::setLoading(bool loading) {
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}
