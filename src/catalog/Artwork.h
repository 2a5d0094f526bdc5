// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariantMap>
#include <optional>

// The one rule that picks the picture of a media item, a downloaded item or a category, and the
// process-wide lookup of a category's card artwork (the artwork of its first media item, else the
// category's own).
class Artwork {
public:
    static constexpr const char* kDefaultArtworkPath =
        "/assets/m/502016501/univ/art/502016501_univ_lsr_md.jpg";

    // The fixed picture shown whenever nothing better is found.
    static QString defaultArtwork();

    // An image address or a local file path; never fails. Null or undefined means "no object".
    static QString getImageUrl(const QJsonValue& object);
    static QString getImageUrl(const QJsonObject& object) { return getImageUrl(QJsonValue(object)); }
    static QString getImageUrl(const QVariantMap& object) {
        return getImageUrl(QJsonObject::fromVariantMap(object));
    }

    // Card artwork of a category: remembered for the whole process once found; concurrent
    // requests for one key share one lookup.
    static QCoro::Task<QString> getSubcategoryImage(QString key);
    // One lookup through the catalogue client; never fails.
    static QCoro::Task<QString> fetchSubcategoryImage(QString key);

    // What a card can show at once, before asking: the finished lookup for key, if any.
    static std::optional<QString> cachedSubcategoryImage(const QString& key);
    static bool isSubcategoryImagePending(const QString& key);

    static void resetForTest();
};
