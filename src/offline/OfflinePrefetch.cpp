// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Catalogue prefetch of OfflineManager: the full update with its progress, and the silent one.
#include "offline/OfflineManager.h"

#include "catalog/Artwork.h"
#include "catalog/CatalogJson.h"
#include "catalog/JwApiService.h"
#include "offline/OfflineLimits.h"
#include "offline/OfflineLog.h"
#include "offline/TaskTimeout.h"
#include "platform/Clock.h"

#include <QCoroTimer>
#include <QPointer>
#include <chrono>

namespace {
const OfflineLimits& limits() {
    return OfflineLimits::current();
}
// Shown on Home's banner, in the interface language of the moment they are set.
const char* const kFetching = QT_TRANSLATE_NOOP("OfflineManager", "Obteniendo el catálogo de JW");
// The context string has to match the class whose tr() is called with the text, otherwise the
// translation isn't found; the macro only marks the text and translates nothing itself.
const char* const kDone = QT_TRANSLATE_NOOP("OfflineManager", "¡Catálogo actualizado! ✓");
// The divisor of the progress bar: the first main category shows 1/23, about 4.3 percent, and the
// featured list 22/23, about 95.7.
constexpr int kSteps = 23;
// Caps the artwork fetched per media list: of 25 items, those at index 0 to 9 get an image. The
// stored list itself is not shortened.
constexpr int kArtworkItems = 10;

// Gives the file name for a category's artwork. Only a missing or null key falls back to the
// prefix plus the current milliseconds, such as "cat_1700000000000"; an empty key doesn't.
QString keyOr(const QJsonObject& category, const QString& prefix) {
    const QJsonValue key = category.value(QLatin1String("key"));
    if (!key.isUndefined() && !key.isNull())
        return safeString(key);
    return prefix + QString::number(Clock::nowMs());
}
} // namespace

// Walks the main categories, their direct subcategories and two media lists one after another,
// publishing progress on the way. A single try block covers the whole walk, so an exception
// abandons the remaining steps.
QCoro::Task<> OfflineManager::prefetchCatalogAsync() {
    // The object can be destroyed while the coroutine is suspended, so self is tested after an
    // await before members are used again.
    QPointer<OfflineManager> self(this);
    if (!co_await hasInternetAsync() || !self)
        co_return;
    m_isDownloadingCatalog = true;
    m_catalogDownloadPercentage = 0;
    m_catalogStatusMessage = tr(kFetching);
    publish();
    try {
        // Counting from 1 moves the bar as a category starts, so one that is skipped below still
        // advances it.
        for (int k = 1; k <= mainCategoryKeys.size(); ++k) {
            m_catalogDownloadPercentage = double(k) / kSteps * 100.0;
            m_catalogStatusMessage = tr(kFetching);
            publish();
            const QJsonObject response = co_await fetchDataUnifiedAsync(mainCategoryKeys.at(k - 1));
            if (!self)
                co_return;
            // A fetch that found nothing answers {}, which has no "category"; the walk goes on
            // with the next key.
            if (!response.contains(QLatin1String("category")))
                continue;
            const QJsonObject category = response.value(QLatin1String("category")).toObject();
            co_await downloadCategoryImages(category);
            if (!self)
                co_return;
            // Goes one level down only: subcategories listed inside a subcategory's own response
            // are not fetched, though downloadCategoryImages still fetches their artwork.
            const QJsonArray subcategories = category.value(QLatin1String("subcategories")).toArray();
            for (const QJsonValue& v : subcategories) {
                const QJsonObject sub = v.toObject();
                if (!sub.contains(QLatin1String("key")))
                    continue;
                const QJsonObject subResponse =
                    co_await fetchDataUnifiedAsync(safeString(sub.value(QLatin1String("key"))));
                if (!self)
                    co_return;
                if (subResponse.contains(QLatin1String("category")))
                    co_await downloadCategoryImages(subResponse.value(QLatin1String("category")).toObject());
                if (!self)
                    co_return;
            }
        }
        m_catalogDownloadPercentage = 22.0 / kSteps * 100.0;
        publish();

        co_await storeMediaList(QStringLiteral("recomendados"),
                                MediaItemConvert::toJsonArray(co_await JwApiService::fetchFeaturedVideos()));
        if (!self)
            co_return;
        // Set before the last list is fetched, so a full bar doesn't mean the run has ended;
        // isDownloadingCatalog tells that.
        m_catalogDownloadPercentage = 100;
        publish();
        co_await storeMediaList(QStringLiteral("LatestVideos"),
                                MediaItemConvert::toJsonArray(co_await JwApiService::fetchLatestVideos()));
        if (!self)
            co_return;

        // An exception above jumps past this, leaving the previous update time in place.
        // Categories that answered {} don't prevent it.
        co_await saveLastUpdateTime();
        if (!self)
            co_return;
        m_catalogStatusMessage = tr(kDone);
        publish();
        // The reset below clears the message, so this pause is what keeps the done text on screen.
        co_await QCoro::sleepFor(std::chrono::milliseconds(limits().prefetchDonePauseMs));
        if (!self)
            co_return;
    } catch (const std::exception& e) {
        qCDebug(lcOffline).noquote() << QStringLiteral("Error en precarga: ") + QString::fromUtf8(e.what());
    }
    // Reached after success and after a caught exception alike, so a failed run doesn't leave the
    // banner showing.
    m_isDownloadingCatalog = false;
    m_catalogStatusMessage.clear();
    m_catalogDownloadPercentage = 0;
    publish();
}

QCoro::QmlTask OfflineManager::prefetchCatalog() {
    return prefetchCatalogAsync();
}

QCoro::Task<> OfflineManager::storeMediaList(QString key, QJsonArray media) {
    QPointer<OfflineManager> self(this);
    // An empty list leaves the copy already stored under key untouched.
    if (media.isEmpty())
        co_return;
    // Wraps the list as {"category": {"media": [...]}}, the shape the category responses are read
    // in, so readers need no special case.
    QJsonObject category;
    category.insert(QStringLiteral("media"), media);
    QJsonObject response;
    response.insert(QStringLiteral("category"), category);
    co_await saveCatalogAsync(key, response);
    // self is tested last in the condition, so it is checked again after each awaited image and
    // before the next member call.
    for (qsizetype i = 0; i < media.size() && i < kArtworkItems && self; ++i)
        co_await downloadItemImage(media.at(i).toObject());
}

// Fetches the artwork of the category itself, then of its first media items, then of its direct
// subcategories. The category is taken by value so that the coroutine keeps its own copy across
// suspensions.
QCoro::Task<> OfflineManager::downloadCategoryImages(QJsonObject category) {
    QPointer<OfflineManager> self(this);
    if (category.contains(QLatin1String("images"))) {
        const QString url = Artwork::getImageUrl(category);
        // Skips an empty address or one that isn't http or https.
        if (url.startsWith(QLatin1String("http")))
            co_await downloadImageAsync(url, keyOr(category, QStringLiteral("cat_")));
    }
    if (!self)
        co_return;
    const QJsonArray media = category.value(QLatin1String("media")).toArray();
    for (qsizetype i = 0; i < media.size() && i < kArtworkItems && self; ++i)
        co_await downloadItemImage(media.at(i).toObject());
    const QJsonArray subcategories = category.value(QLatin1String("subcategories")).toArray();
    for (const QJsonValue& v : subcategories) {
        if (!self)
            co_return;
        const QJsonObject sub = v.toObject();
        if (!sub.contains(QLatin1String("images")))
            continue;
        const QString url = Artwork::getImageUrl(sub);
        if (url.startsWith(QLatin1String("http")))
            co_await downloadImageAsync(url, keyOr(sub, QStringLiteral("subcat_")));
    }
}

// Names the image after the item's id. Nothing touches the object after the await, so no self test
// is needed here.
QCoro::Task<> OfflineManager::downloadItemImage(QJsonObject item) {
    const QString url = Artwork::getImageUrl(item);
    if (url.startsWith(QLatin1String("http")))
        co_await downloadImageAsync(url, itemId(item));
}

// Asks the service directly instead of going through fetchDataUnifiedAsync, which would answer
// from the stored copy. It leaves the progress fields alone.
QCoro::Task<> OfflineManager::prefetchCatalogSilentAsync() {
    QPointer<OfflineManager> self(this);
    if (!co_await hasInternetAsync() || !self)
        co_return;
    for (const QString& key : mainCategoryKeys) {
        // The try sits inside the loop, so one failing category is logged and the others are still
        // refreshed.
        try {
            const auto answer =
                co_await awaitWithTimeout(JwApiService::fetchCategory(key), limits().silentFetchTimeoutMs);
            if (!self)
                co_return;
            // No value means the time limit ran out; in that case, and for an empty object, the
            // stored category is kept.
            if (answer && !answer->isEmpty())
                co_await saveCatalogAsync(key, *answer);
        } catch (const std::exception& e) {
            qCDebug(lcOffline).noquote() << QStringLiteral("Error updating ") + key +
                                                QStringLiteral(" silently: ") + QString::fromUtf8(e.what());
        }
        // Outside the try, so the gap between requests is kept after a failure too.
        co_await QCoro::sleepFor(std::chrono::milliseconds(limits().silentGapMs));
        if (!self)
            co_return;
    }
    co_await saveLastUpdateTime();
    // Forced, because the stored catalogue has no property of its own whose change would trigger
    // changed().
    if (self)
        publish(true);
}

QCoro::QmlTask OfflineManager::prefetchCatalogSilent() {
    return prefetchCatalogSilentAsync();
}
