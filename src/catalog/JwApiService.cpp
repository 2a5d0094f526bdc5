// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/JwApiService.h"

#include "catalog/CatalogJson.h"
#include "catalog/MediaListCut.h"
#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "platform/Origins.h"

#include "catalog/CatalogLog.h"
#include <QCoroFuture>
#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>
#include <QtConcurrent>

// Fetches catalogue categories and remembers the answers by language and key. fetchCategory()
// serves a young remembered answer, else runs requestCategory(), which asks for the category
// itself, collects its further pages, and turns to the full listing when the category's address
// gives nothing usable. Bodies are decoded on a worker thread, which receives just the body and a
// flag, while the static state below has no lock and is read and written by the calling code. When
// a request brings nothing, the remembered answer is served whatever its age.
Q_LOGGING_CATEGORY(lcCatalog, "brelta.catalog")

namespace {
// Spanish is the program's first language; AppData replaces it with the stored one at load.
QString g_language = QStringLiteral("S");
// Keys are the language and the category key, such as "S_Audio". This map and g_cacheTime are
// filled and cleared together. An entry is not removed when its lifetime ends, because it is still
// the fallback for a failed request.
QHash<QString, QJsonObject> g_apiCache;
QHash<QString, QDateTime> g_cacheTime;
// Applies to each request separately, so a long category fetched in several pages may take several
// times as long.
int g_timeoutMs = JwApiService::kDefaultTimeoutMs;

// Slashes and question marks are encoded too: "a/b?c" becomes "a%2Fb%3Fc" and stays one segment.
QString segment(const QString& text) {
    return QString::fromUtf8(QUrl::toPercentEncoding(text));
}

QString categoriesPath(const QString& language) {
    // Codes and keys are path segments: encoded, so no value can climb out of its segment.
    return Origins::catalog() + QStringLiteral("/mediator/v1/categories/") + segment(language);
}

// The time stored is that of arrival, after all pages are in, and replaces the time of an older
// answer under the same key.
void remember(const QString& cacheKey, const QJsonObject& response) {
    g_apiCache.insert(cacheKey, response);
    g_cacheTime.insert(cacheKey, Clock::now());
}

// The rest of a long category: the service hands out "media" a page at a time, "totalCount" in
// all. Appends the further pages to media; false when a page could not be had.
QCoro::Task<bool> fetchRemainingPages(QString categoryUrl, QJsonObject firstAnswer, qint64 totalCount,
                                      QJsonArray* media, QString* error) {
    const qint64 total = qMin(totalCount, JwApiService::kMaxMediaPerCategory);
    const qint64 limit = JwApiService::pageLimitOf(firstAnswer);
    // The offset is the number of items already held, so a short page leaves no gap. With 120 in
    // all and 50 per page, the first answer holds 50, then offsets 50 and 100 are asked, and the
    // last page brings 20.
    while (media->size() < total) {
        const QUrl pageUrl(categoryUrl + QStringLiteral("&offset=%1&limit=%2").arg(media->size()).arg(limit));
        const HttpResponse page = co_await HttpClient::get(pageUrl, g_timeoutMs, BodyCap::kCatalogue);
        if (page.overCap) // said already, once
            co_return false;
        if (!page.transportOk() || page.status != 200) {
            *error = page.transportOk() ? QStringLiteral("status %1 for a further page").arg(page.status)
                                        : page.error;
            co_return false;
        }
        const JwApiService::Decoded decoded = co_await JwApiService::decodeOnWorker(page.body, true);
        const std::optional<QJsonObject>& obj = decoded.answer;
        if (!obj) {
            *error = decoded.error;
            co_return false;
        }
        const QJsonArray more =
            obj->value(QStringLiteral("category")).toObject().value(QStringLiteral("media")).toArray();
        // Without this stop the same offset would be asked again without end. The result still
        // counts as complete, so a category whose count is too high is remembered like others.
        if (more.isEmpty()) // the service has no more than this, whatever it counted
            break;
        // A page that brings more than asked fills the category up to its bound, no further.
        for (const QJsonValue& item : more) {
            if (media->size() >= total)
                break;
            media->append(item);
        }
    }
    co_return true;
}

// The requests of one fetch; an error text means a failure to report, nullopt with no error a
// plain "nothing found". *complete turns false when only part of a long category arrived.
QCoro::Task<std::optional<QJsonObject>> requestCategory(QString language, QString key, QString* error,
                                                        bool* complete) {
    // The query is opened here with "?", which is why fetchRemainingPages can append its own
    // parameters with "&".
    const QString categoryUrl =
        categoriesPath(language) + QStringLiteral("/") + segment(key) + QStringLiteral("?detailed=1");
    const HttpResponse first = co_await HttpClient::get(QUrl(categoryUrl), g_timeoutMs, BodyCap::kCatalogue);
    // A transport failure ends the fetch at once. The listing further down is tried after an
    // answer that did arrive but had another status or no category in it.
    if (!first.transportOk()) {
        if (!first.overCap) // an answer over its cap has had its console line
            *error = first.error;
        co_return std::nullopt;
    }
    if (first.status == 200) {
        const JwApiService::Decoded decoded = co_await JwApiService::decodeOnWorker(first.body, true);
        const std::optional<QJsonObject>& obj = decoded.answer;
        if (!obj) {
            *error = decoded.error;
            co_return std::nullopt;
        }
        const QJsonValue category = obj->value(QStringLiteral("category"));
        if (category.isObject()) {
            QJsonObject cat = category.toObject();
            const QJsonValue mediaValue = cat.value(QStringLiteral("media"));
            // The total is -1 when the service names none, so the comparison below fails and no
            // further page is asked for.
            const qint64 total = JwApiService::totalCountOf(*obj, cat);
            if (mediaValue.isArray() && total > mediaValue.toArray().size()) {
                // The list and the error text are handed over as pointers across a co_await. Both
                // live in coroutine frames that stay suspended until the pages are in, so they
                // outlast the call.
                QJsonArray media = mediaValue.toArray();
                *complete = co_await fetchRemainingPages(categoryUrl, *obj, total, &media, error);
                cat.insert(QStringLiteral("media"), media);
            }
            // Keeps the category alone and drops the rest of the answer, its pagination included.
            // It is returned even when a later page failed; *complete tells the caller so.
            co_return QJsonObject{{QStringLiteral("category"), cat}};
        }
        if (!category.isNull() && !category.isUndefined())
            co_return QJsonObject{{QStringLiteral("category"), category}};
    }

    const QUrl listingUrl(categoriesPath(language) + QStringLiteral("?detailed=1"));
    const HttpResponse listing = co_await HttpClient::get(listingUrl, g_timeoutMs, BodyCap::kCatalogue);
    if (!listing.transportOk()) {
        if (!listing.overCap)
            *error = listing.error;
        co_return std::nullopt;
    }
    // Leaves the error empty, so fetchCategory falls back to its remembered answer without a
    // console line.
    if (listing.status != 200)
        co_return std::nullopt;
    // The flag is false because a listing carries "categories", not the single "category" whose
    // media would be cut.
    const JwApiService::Decoded decoded = co_await JwApiService::decodeOnWorker(listing.body, false);
    const std::optional<QJsonObject>& obj = decoded.answer;
    if (!obj) {
        *error = decoded.error;
        co_return std::nullopt;
    }
    QString listingError;
    const QJsonValue entry = JwApiService::listedCategory(*obj, key, &listingError);
    if (!listingError.isEmpty()) {
        *error = listingError;
        co_return std::nullopt;
    }
    if (entry.isNull() || entry.isUndefined())
        co_return std::nullopt;
    co_return QJsonObject{{QStringLiteral("category"), entry}};
}

// A fetch that found nothing gives an empty object, from which mediaOf reads an empty list, so
// callers need no failure case.
QCoro::Task<MediaItems> fetchMediaOf(QString key) {
    co_return JwApiService::mediaOf(co_await JwApiService::fetchCategory(key), JwApiService::kHomeListLimit);
}
} // namespace

std::optional<QJsonObject> JwApiService::decodeAnswer(const QByteArray& body, QString* error) {
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parse);
    if (parse.error != QJsonParseError::NoError) {
        *error = QStringLiteral("FormatException: ") + parse.errorString() + QStringLiteral(" at offset ") +
                 QString::number(parse.offset);
        return std::nullopt;
    }
    // A valid document whose top level is a list is refused too, since the readers look up members
    // by name.
    if (!doc.isObject()) {
        *error = QStringLiteral("answer is not a JSON object");
        return std::nullopt;
    }
    // Every answer passes here: what the program writes into its own items (paths of files on this
    // computer) is never taken from the network.
    QJsonObject answer = doc.object();
    stripOwnFields(answer);
    return answer;
}

QJsonArray JwApiService::firstItems(const QJsonArray& list, qsizetype limit) {
    if (list.size() <= limit)
        return list;
    QJsonArray out;
    for (qsizetype i = 0; i < limit; ++i)
        out.append(list.at(i));
    return out;
}

// The limit counts items kept, not entries passed: with a limit of 2, a list of object, text,
// object, object gives the first and third entries.
MediaItems JwApiService::mediaOf(const QJsonObject& answer, qsizetype limit) {
    const QJsonArray media =
        answer.value(QLatin1String("category")).toObject().value(QLatin1String("media")).toArray();
    MediaItems items;
    for (qsizetype i = 0; i < media.size() && items.size() < limit; ++i)
        if (media.at(i).isObject())
            items.append(MediaItem(media.at(i).toObject()));
    return items;
}

std::optional<QJsonObject> JwApiService::decodeCategoryAnswer(const QByteArray& body, QString* error) {
    // Cut in the text first: 100,000 items decoded whole would cost tens of megabytes for a moment.
    std::optional<QJsonObject> answer = decodeAnswer(cutCategoryMedia(body, kMaxMediaPerCategory), error);
    if (!answer)
        return answer;
    const QJsonValue category = answer->value(QStringLiteral("category"));
    if (!category.isObject())
        return answer;
    QJsonObject cat = category.toObject();
    const QJsonValue media = cat.value(QStringLiteral("media"));
    // Counts again after decoding, so the bound holds even if the cut in the text left a longer
    // list.
    if (!media.isArray() || media.toArray().size() <= kMaxMediaPerCategory)
        return answer;
    cat.insert(QStringLiteral("media"), firstItems(media.toArray(), kMaxMediaPerCategory));
    // cat is a copy, so the shortened list reaches the answer only through this insert.
    answer->insert(QStringLiteral("category"), cat);
    return answer;
}

QFuture<JwApiService::Decoded> JwApiService::decodeOnWorker(const QByteArray& body, bool category) {
    // The body is captured by value: the copy shares its bytes and keeps them alive until the
    // worker is done, even if the caller's array is gone by then. The error travels back inside
    // Decoded, not through a pointer to the caller.
    return QtConcurrent::run([body, category] {
        Decoded d;
        d.answer = category ? decodeCategoryAnswer(body, &d.error) : decodeAnswer(body, &d.error);
        return d;
    });
}

qint64 JwApiService::totalCountOf(const QJsonObject& answer, const QJsonObject& category) {
    for (const QJsonObject& holder : {answer, category}) {
        const QJsonValue pagination = holder.value(QStringLiteral("pagination"));
        // The presence of "totalCount" decides, not its value: a null one in the answer gives 0,
        // and the category is not consulted.
        if (pagination.isObject() && pagination.toObject().contains(QStringLiteral("totalCount")))
            return safeInt(pagination.toObject().value(QStringLiteral("totalCount")));
    }
    return -1;
}

qint64 JwApiService::pageLimitOf(const QJsonObject& firstAnswer) {
    qint64 limit = 0;
    const QJsonValue pagination = firstAnswer.value(QStringLiteral("pagination"));
    if (pagination.isObject())
        limit = safeInt(pagination.toObject().value(QStringLiteral("limit")));
    // A missing, zero or negative limit, or one of 5000, becomes kPageLimit; 1000 is still
    // accepted, and so is the text "25", which safeInt reads as 25.
    if (limit <= 0 || limit > 1000)
        limit = kPageLimit;
    return limit;
}

QJsonValue JwApiService::listedCategory(const QJsonObject& listing, const QString& key, QString* error) {
    const QJsonValue categories = listing.value(QStringLiteral("categories"));
    // Missing categories mean "not found" and leave *error untouched, unlike a value of the wrong
    // type below.
    if (categories.isNull() || categories.isUndefined())
        return {};
    // The service lists its categories; older answers keyed them by name.
    QJsonValue entry;
    if (categories.isArray()) {
        for (const QJsonValue& c : categories.toArray()) {
            // Compares JSON values, so a key sent as a number does not match its text form. The
            // first match wins.
            if (c.isObject() && c.toObject().value(QStringLiteral("key")) == QJsonValue(key)) {
                entry = c;
                break;
            }
        }
    } else if (categories.isObject()) {
        entry = categories.toObject().value(key);
    } else {
        *error = QStringLiteral("\"categories\" is neither a list nor a JSON object");
        return {};
    }
    return entry;
}

// A request already under way keeps the language it began with and may store its answer after this
// clearing, but under the old language's prefix, where lookups in the new language do not find it.
void JwApiService::setLanguage(const QString& code) {
    if (code == g_language)
        return;
    g_language = code;
    g_apiCache.clear();
    g_cacheTime.clear();
}

QString JwApiService::language() {
    return g_language;
}

QString JwApiService::baseUrl() {
    return categoriesPath(g_language);
}

QCoro::Task<QJsonObject> JwApiService::fetchCategory(QString key) {
    // An answer that arrives after a language change belongs to the language it was asked in.
    const QString language = g_language;
    const QString cacheKey = language + QStringLiteral("_") + key;

    // Both iterators are used up before the first co_await; other calls may change the maps while
    // this one is suspended. An answer 1799 seconds old is still served, one of 1800 is asked for
    // again.
    const auto cached = g_apiCache.constFind(cacheKey);
    const auto storedAt = g_cacheTime.constFind(cacheKey);
    if (cached != g_apiCache.constEnd() && storedAt != g_cacheTime.constEnd() &&
        storedAt->secsTo(Clock::now()) < kCacheLifetimeSecs)
        co_return *cached;

    QString error;
    bool complete = true;
    // Calls for the same key that overlap each go to the network, and the last complete answer to
    // arrive is the one remembered.
    const std::optional<QJsonObject> fresh = co_await requestCategory(language, key, &error, &complete);
    if (fresh) {
        // Part of a long category is shown, but not remembered, so the next call asks again.
        if (complete)
            remember(cacheKey, *fresh);
        else if (!error.isEmpty())
            qCDebug(lcCatalog).noquote()
                << QStringLiteral("Category ") + key + QStringLiteral(" arrived only in part: ") + error;
        co_return *fresh;
    }
    // An empty error means the service answered but had no such category, or the cause was logged
    // already.
    if (!error.isEmpty())
        qCDebug(lcCatalog).noquote() << QStringLiteral("Error fetching category ") + key +
                                            QStringLiteral(": ") + error;
    // A stale answer keeps its old time, so the next call tries the network again.
    co_return g_apiCache.value(cacheKey);
}

QCoro::Task<MediaItems> JwApiService::fetchLatestVideos() {
    return fetchMediaOf(QStringLiteral("LatestVideos"));
}

QCoro::Task<MediaItems> JwApiService::fetchFeaturedVideos() {
    return fetchMediaOf(QStringLiteral("recomendados"));
}

int JwApiService::timeoutMs() {
    return g_timeoutMs;
}

void JwApiService::setTimeoutMsForTest(int ms) {
    g_timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
}

void JwApiService::resetForTest() {
    g_language = QStringLiteral("S");
    g_apiCache.clear();
    g_cacheTime.clear();
    g_timeoutMs = kDefaultTimeoutMs;
}

// Ignores the age of the answers, so an expired one can still supply a name.
QString JwApiService::cachedCategoryName(const QString& key) {
    if (key.isEmpty())
        return QString();
    const QString prefix = g_language + QStringLiteral("_");
    // A key that is not remembered gives an empty object here, which fails the test below and
    // leads on to the subcategories.
    const QJsonObject own = g_apiCache.value(prefix + key).value(QStringLiteral("category")).toObject();
    if (own.value(QStringLiteral("key")).toString() == key && own.value(QStringLiteral("name")).isString())
        return own.value(QStringLiteral("name")).toString();
    // QHash has no fixed order, so if two categories name the same subcategory differently, either
    // name may be returned.
    for (auto it = g_apiCache.cbegin(); it != g_apiCache.cend(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        const QJsonObject category = it.value().value(QStringLiteral("category")).toObject();
        const QJsonArray subcategories = category.value(QStringLiteral("subcategories")).toArray();
        for (const QJsonValue& sub : subcategories) {
            const QJsonObject entry = sub.toObject();
            if (entry.value(QStringLiteral("key")).toString() == key &&
                entry.value(QStringLiteral("name")).isString())
                return entry.value(QStringLiteral("name")).toString();
        }
    }
    return QString();
}

// Counts expired answers too, since age alone removes none.
int JwApiService::cachedEntryCount() {
    return int(g_apiCache.size());
}
