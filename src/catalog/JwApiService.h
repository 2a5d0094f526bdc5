// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalog/MediaItem.h"

#include <QCoroTask>
#include <QFuture>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <limits>
#include <optional>

// Process-wide client of the catalogue's category endpoint (static state, never notifies).
// Answers are remembered for 30 minutes per language and key; when the service cannot be reached
// the last answer is served, however old.
class JwApiService {
public:
    static constexpr int kDefaultTimeoutMs = 10000;
    static constexpr qint64 kCacheLifetimeSecs = 30 * 60;
    // Media per further page asked of a long category, when its answer names no limit.
    static constexpr qint64 kPageLimit = 50;
    // The most media a category holds here, whatever its answers say: a bound on what a wrong
    // "totalCount" can make the client ask for, and on a page that brings more than asked.
    static constexpr qint64 kMaxMediaPerCategory = 20000;
    // The most items fetchLatestVideos and fetchFeaturedVideos give: what Home shows of them.
    static constexpr qsizetype kHomeListLimit = 30;

    // Changing to another code forgets every remembered answer.
    static void setLanguage(const QString& code);
    static QString language();
    // The listing address without its query.
    static QString baseUrl();

    // {"category": CategoryRecord}, or an empty object when nothing was found. Never fails. A long
    // category arrives whole: the further pages its "pagination" announces are fetched too.
    static QCoro::Task<QJsonObject> fetchCategory(QString key);
    // The "media" lists of "LatestVideos" and "recomendados", their first kHomeListLimit items;
    // empty on any failure.
    static QCoro::Task<MediaItems> fetchLatestVideos();
    static QCoro::Task<MediaItems> fetchFeaturedVideos();

    // The name of the category with this key as the remembered answers of the current language
    // give it (the category's own answer, else an entry of another's subcategories); empty when
    // none names it. No request is made.
    static QString cachedCategoryName(const QString& key);

    // Limit for each request to the catalogue service (also used by the languages request).
    static int timeoutMs();
    static void setTimeoutMsForTest(int ms);
    // Forgets every remembered answer and restores the default limit and language "S".
    static void resetForTest();
    static int cachedEntryCount();

    // Readers of the service's answers, as the fetches above apply them (no I/O).
    // The body of a 200 answer as an object, without the members the program adds to its own
    // items (stripOwnFields); nullopt and the reason when it is none.
    static std::optional<QJsonObject> decodeAnswer(const QByteArray& body, QString* error);
    // decodeAnswer, with the "media" of its "category" cut to kMaxMediaPerCategory.
    static std::optional<QJsonObject> decodeCategoryAnswer(const QByteArray& body, QString* error);
    // decodeCategoryAnswer (or decodeAnswer when category is false) on a worker thread: an answer
    // of megabytes takes tens of milliseconds to decode, too long for the interface thread.
    struct Decoded {
        std::optional<QJsonObject> answer;
        QString error;
    };
    static QFuture<Decoded> decodeOnWorker(const QByteArray& body, bool category);
    // The first limit items of list.
    static QJsonArray firstItems(const QJsonArray& list, qsizetype limit);
    // The first limit media items of a category answer ({"category": {"media": [...]}}); entries
    // that are not objects are no items and are passed over.
    static MediaItems mediaOf(const QJsonObject& answer,
                              qsizetype limit = std::numeric_limits<qsizetype>::max());
    // How many media items the service says the category holds: "pagination" of the answer, else
    // of the category; -1 when neither says.
    static qint64 totalCountOf(const QJsonObject& answer, const QJsonObject& category);
    // Media asked for per further page: the answer's "pagination" "limit" when it is sensible.
    static qint64 pageLimitOf(const QJsonObject& firstAnswer);
    // The entry of the categories listing for key (null or undefined when it has none); sets *error when
    // "categories" is neither a list nor an object.
    static QJsonValue listedCategory(const QJsonObject& listing, const QString& key, QString* error);
};
