// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/MediaItemList.h"

#include "catalog/CatalogJson.h"
#include "platform/JsonScan.h"

#include <QSet>
#include <algorithm>

// Feeds rows of catalogue items to a view. Rows arrive through setItems or a subclass calling
// replaceRows, which compares keys to keep matching rows at both ends and tells the view about the
// rest. data() answers the roles from the row's item, and itemOf turns a row's text range into
// that item on first use and stores it in the row. An attached ItemSelection adds the selected
// state, matched by item id, and its changes come back as dataChanged for the matching rows.
MediaItemList::MediaItemList(QObject* parent) : QAbstractListModel(parent) {}

int MediaItemList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant MediaItemList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const Row& row = m_items.at(index.row());
    switch (role) {
    case ItemRole:
    case ModelDataRole:
        return itemOf(row);
    case GroupRole:
        return row.group;
    case SelectedRole:
        return m_selection && m_selection->isSelected(itemId(ItemRoles::objectOf(itemOf(row))));
    default:
        break;
    }
    // The range test needs the tile roles from ItemIdRole to IsVideoRole to stay consecutive; a
    // role outside them gets an empty value.
    if (role < ItemIdRole || role > IsVideoRole)
        return {};
    const QJsonObject item = ItemRoles::objectOf(itemOf(row));
    return ItemRoles::value(role, item, row.group, captionOf(item));
}

QHash<int, QByteArray> MediaItemList::roleNames() const {
    QHash<int, QByteArray> names = ItemRoles::names();
    names.remove(ItemRoles::Current); // a list of items has no current one
    return names;
}

void MediaItemList::setSelection(ItemSelection* selection) {
    if (selection == m_selection)
        return;
    if (m_selection)
        disconnect(m_selection, nullptr, this, nullptr);
    m_selection = selection;
    if (selection) {
        // Only the rows of the items that changed say so.
        connect(selection, &ItemSelection::idsChanged, this, [this](const QStringList& ids) {
            const QSet<QString> changed(ids.cbegin(), ids.cend());
            // The whole list is scanned because one id can sit in several rows, for example under
            // two groups, and each of them must be told.
            for (qsizetype i = 0; i < m_items.size(); ++i) {
                if (changed.contains(itemId(ItemRoles::objectOf(itemOf(m_items.at(i)))))) {
                    const QModelIndex at = index(int(i));
                    emit dataChanged(at, at, {SelectedRole});
                }
            }
        });
    }
    if (!m_items.isEmpty())
        emit dataChanged(index(0), index(int(m_items.size()) - 1), {SelectedRole});
    emit selectionChanged();
}

QString MediaItemList::captionOf(const QJsonObject&) const {
    return {};
}

QVariant MediaItemList::get(int i) const {
    return i >= 0 && i < m_items.size() ? itemOf(m_items.at(i)) : QVariant();
}

QVariantList MediaItemList::toArray() const {
    QVariantList out;
    out.reserve(m_items.size());
    for (const Row& row : m_items)
        out.append(itemOf(row));
    return out;
}

void MediaItemList::setItems(const QVariantList& items) {
    QList<Row> rows;
    rows.reserve(items.size());
    for (const QVariant& v : items)
        rows.append(makeRow(v.toMap()));
    replaceRows(std::move(rows));
}

namespace {
// The key is "group, id, category name, key": the same item found in another category is another
// row (its caption differs). Item: a QJsonObject or a QVariantMap.
template <typename Item> MediaItemList::Row rowOf(const Item& item, const QString& group) {
    MediaItemList::Row row;
    // The line breaks keep neighbouring parts apart: group "ab" with id "c" must not give the same
    // key as group "a" with id "bc".
    row.key = group + QLatin1Char('\n') + itemId(item) + QLatin1Char('\n') +
              safeString(item.value(QStringLiteral("categoryName"))) + QLatin1Char('\n') +
              safeString(item.value(QStringLiteral("key")));
    row.item = QVariant(item);
    row.group = group;
    return row;
}
} // namespace

MediaItemList::Row MediaItemList::makeRow(const QJsonObject& item, const QString& group) {
    return rowOf(item, group);
}

MediaItemList::Row MediaItemList::makeRow(const QVariantMap& item, const QString& group) {
    return rowOf(item, group);
}

const QVariant& MediaItemList::itemOf(const Row& row) {
    // An invalid item with begin set marks a row not decoded yet. Text that fails to decode is
    // stored as an empty map, which is a valid variant, so it is not tried again.
    if (!row.item.isValid() && row.begin >= 0) {
        std::optional<QVariantMap> decoded = JsonScan::toVariantMap(row.text, row.begin, row.end);
        row.item = decoded ? QVariant(std::move(*decoded)) : QVariant(QVariantMap());
    }
    return row.item;
}

QJsonObject MediaItemList::jsonOf(const Row& row) {
    // Decodes straight to JSON and leaves row.item unset, so a later itemOf still decodes for
    // itself.
    if (!row.item.isValid() && row.begin >= 0)
        return JsonScan::decode(row.text, row.begin, row.end).toObject();
    if (row.item.metaType() == QMetaType::fromType<QJsonObject>())
        return row.item.toJsonObject();
    return QJsonObject::fromVariantMap(row.item.toMap());
}

void MediaItemList::replaceRows(QList<Row> rows, bool byKey) {
    const qsizetype oldCount = m_items.size();
    const qsizetype newCount = rows.size();
    qsizetype head = 0;
    qsizetype tail = 0;
    if (byKey) {
        while (head < oldCount && head < newCount && m_items.at(head).key == rows.at(head).key)
            ++head;
        // Subtracting head stops a row from being counted at both ends: from [A] to [A, A], head
        // is 1, tail stays 0 and one row is inserted.
        while (tail < oldCount - head && tail < newCount - head &&
               m_items.at(oldCount - 1 - tail).key == rows.at(newCount - 1 - tail).key)
            ++tail;
    }
    // From A B C D to A X D, head and tail are 1, removed is 2 and inserted is 1. In place, B
    // becomes X and the row of C is removed; otherwise B and C go and X comes in.
    const qsizetype removed = oldCount - head - tail;
    const qsizetype inserted = newCount - head - tail;
    // In place, the rows between take the new items one for one; only the difference in length
    // is removed or inserted.
    const qsizetype replaced = m_replaceInPlace ? std::min(removed, inserted) : 0;
    for (qsizetype i = head; i < head + replaced; ++i)
        m_items[i] = std::move(rows[i]);
    if (replaced > 0)
        emit dataChanged(index(int(head)), index(int(head + replaced - 1)));
    if (removed > replaced) {
        beginRemoveRows({}, int(head + replaced), int(head + removed - 1));
        m_items.remove(head + replaced, removed - replaced);
        endRemoveRows();
    }
    if (inserted > replaced) {
        beginInsertRows({}, int(head + replaced), int(head + inserted - 1));
        // Blank rows make room first and are filled before endInsertRows, when the view may read
        // them.
        m_items.insert(head + replaced, inserted - replaced, Row());
        for (qsizetype i = head + replaced; i < head + inserted; ++i)
            m_items[i] = std::move(rows[i]);
        endInsertRows();
    }
    // Rows kept by key take the new data (the same item may have changed its details).
    bool detailsChanged = false;
    for (qsizetype i = 0; i < newCount; ++i) {
        // Rows in the middle were dealt with above, and skipping them before itemOf also spares
        // them from being decoded: without keys that is every row.
        if ((i >= head && i < head + inserted) || itemOf(m_items.at(i)) == itemOf(rows.at(i)))
            continue;
        m_items[i].item = std::move(rows[i].item);
        const QModelIndex changed = index(int(i));
        emit dataChanged(changed, changed);
        detailsChanged = true;
    }
    if (removed != inserted)
        emit countChanged();
    if (removed > 0 || inserted > 0 || detailsChanged) {
        ++m_revision;
        emit revisionChanged();
    }
}
