// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A category answer of the catalogue service, read the way JwApiService::fetchCategory reads it,
// then its media the way the screens and downloads pick their files.
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include "catalog/CatalogJson.h"
#include "catalog/JwApiService.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
// Most results here are dropped on purpose: the calls only have to survive any value. An entry
// that is not an object becomes an empty one, so the readers also run with each member missing.
void readMedia(const QJsonArray& media) {
    for (const QJsonValue& v : media) {
        const QJsonObject item = v.toObject();
        (void)itemId(item);
        (void)safeString(item.value(QStringLiteral("title")));
        (void)safeInt(item.value(QStringLiteral("duration")));
        const QJsonArray files = item.value(QStringLiteral("files")).toArray();
        for (const bool video : {true, false}) {
            for (const QString& label : {QStringLiteral("720p"), QStringLiteral("240p"), QString()}) {
                const int i = chooseFileIndex(files, video, label);
                // An empty list must give -1 and any other list a usable index, even when no file
                // has the wanted kind or label. The files.at(i) below relies on it.
                FUZZ_CHECK(files.isEmpty() ? i == -1 : (i >= 0 && i < files.size()));
                if (i >= 0)
                    (void)subtitlesAddress(files.at(i).toObject());
            }
        }
        for (const QJsonValue& f : files)
            (void)videoLabelHeight(f.toObject().value(QStringLiteral("label")).toString());
    }
}
} // namespace

namespace fuzz::category_answer {
int fuzzOne(const uint8_t* data, size_t size) {
    const QByteArray body = bytes(data, size);
    exploreJson(body);
    QString error;
    const std::optional<QJsonObject> answer = JwApiService::decodeAnswer(body, &error);
    // Exactly one of the two comes back: an answer, or a reason for its absence.
    FUZZ_CHECK(answer.has_value() == error.isEmpty());
    if (!answer)
        return 0;
    const QJsonValue category = answer->value(QStringLiteral("category"));
    // A missing or mistyped category becomes an empty object, so the loops below simply find no
    // media.
    const QJsonObject cat = category.toObject();
    (void)JwApiService::totalCountOf(*answer, cat);
    const qint64 limit = JwApiService::pageLimitOf(*answer);
    // The bound holds whatever number the answer names, so a zero, negative or huge limit must
    // have been replaced or clamped.
    FUZZ_CHECK(limit > 0 && limit <= 1000);
    readMedia(cat.value(QStringLiteral("media")).toArray());
    for (const QJsonValue& sub : cat.value(QStringLiteral("subcategories")).toArray())
        readMedia(sub.toObject().value(QStringLiteral("media")).toArray());

    // The same body as a categories listing, asked for a key it names and one it does not.
    QString listingError;
    const QString key = safeString(cat.value(QStringLiteral("key")));
    for (const QString& k : {key, QStringLiteral("VideoOnDemand")}) {
        // Cleared so that the message for the first key is not taken for the second key's.
        listingError.clear();
        const QJsonValue entry = JwApiService::listedCategory(*answer, k, &listingError);
        // The check goes one way: a message rules out an entry, but a null entry without a message
        // is accepted.
        FUZZ_CHECK(listingError.isEmpty() || entry.isNull() || entry.isUndefined());
    }
    return 0;
}
} // namespace fuzz::category_answer
