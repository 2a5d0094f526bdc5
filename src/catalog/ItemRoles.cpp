// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/ItemRoles.h"

#include "catalog/MediaItem.h"

// Computes what a view reads from a catalogue item: value() builds a MediaItem from the row's JSON
// on each call and answers one role from it, and in isVideo() the row's group outranks the item.
// The header writes the first role as a number, so this assertion ties that number to
// Qt::UserRole.
static_assert(ItemRoles::Item == Qt::UserRole + 1);

namespace ItemRoles {

QHash<int, QByteArray> names() {
    return {{Item, "item"},       {Group, "group"},           {ModelData, "modelData"}, {ItemId, "itemId"},
            {Title, "title"},     {DetailText, "detailText"}, {ImageUrl, "imageUrl"},   {IsVideo, "isVideo"},
            {Current, "current"}, {Selected, "selected"}};
}

QVariant value(int role, const QJsonObject& json, const QString& group, const QString& caption) {
    const MediaItem item = MediaItem::fromJson(json);
    switch (role) {
    case ItemId:
        return item.id();
    case Title:
        return item.title();
    case DetailText: {
        const QString duration = item.durationText();
        return caption.isEmpty() ? duration : duration + QStringLiteral(" · ") + caption;
    }
    case ImageUrl:
        return item.artwork();
    case IsVideo:
        return isVideo(item, group);
    // Item, Group, ModelData, Current and Selected also end here, as an invalid value.
    default:
        return {};
    }
}

bool isVideo(const MediaItem& item, const QString& group) {
    if (group == QLatin1String("video"))
        return true;
    if (group == QLatin1String("audio"))
        return false;
    return item.isVideo();
}

QJsonObject objectOf(const QVariant& item) {
    if (item.metaType() == QMetaType::fromType<QJsonObject>())
        return item.toJsonObject();
    // A variant that does not convert to a map becomes an empty object.
    return QJsonObject::fromVariantMap(item.toMap());
}

} // namespace ItemRoles
