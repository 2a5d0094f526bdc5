// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QVariant>

class MediaItem;

// The roles a list of catalogue items gives its views, one set for every such list (a category's
// media, the search results, the play queues), so that a tile declares the same required
// properties whichever list made it. Each is computed from the item when a view reads it.
namespace ItemRoles {

enum Role {
    Item = 0x0100 + 1, // Qt::UserRole + 1: the item, for actions
    Group,             // the label its list gives the row ("audio", "video", or "")
    ModelData,         // the item again, under the name older delegates read
    ItemId,            // itemId(): "guid", else "title"
    Title,
    DetailText, // MediaItem::durationText, then the row's caption ("1:05 · Songs")
    ImageUrl,   // MediaItem::artwork (the artwork rule)
    IsVideo,
    Current,  // the row plays (a play queue)
    Selected, // the row's item is in the list's selection (MediaItemList::selection)
};

QHash<int, QByteArray> names();

// The value of a role computed from the item (ItemId .. IsVideo); an invalid value otherwise.
QVariant value(int role, const QJsonObject& item, const QString& group, const QString& caption = {});

// A video when its group says so ("video" / "audio"), else when the item is one (MediaItem).
bool isVideo(const MediaItem& item, const QString& group);

// A QJsonObject or a QVariantMap as the object the roles read.
QJsonObject objectOf(const QVariant& item);

} // namespace ItemRoles
