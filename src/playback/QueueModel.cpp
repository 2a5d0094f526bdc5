// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/QueueModel.h"

#include "catalog/ItemRoles.h"

#include <algorithm>

// Keeps a play queue as a list model, with the current item and the shuffle history held as row
// numbers into it. Since an edit can shift rows, insert, move and remove renumber both between the
// model's begin and end calls. The count and current-index signals go out after the end call, so a
// listener that reads back finds items and rows in step.
QueueModel::QueueModel(bool videos, QObject* parent) : QAbstractListModel(parent), m_videos(videos) {}

QVariantMap QueueModel::at(int i) const {
    return i >= 0 && i < m_items.size() ? m_items.at(i).toMap() : QVariantMap();
}

int QueueModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant QueueModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const QVariant& item = m_items.at(index.row());
    switch (role) {
    case ItemRoles::Item:
    case ItemRoles::ModelData:
        return item;
    case ItemRoles::Group:
        return m_videos ? QStringLiteral("video") : QStringLiteral("audio");
    case ItemRoles::Current:
        return index.row() == m_current;
    default:
        break;
    }
    return ItemRoles::value(role, ItemRoles::objectOf(item),
                            m_videos ? QStringLiteral("video") : QStringLiteral("audio"));
}

QHash<int, QByteArray> QueueModel::roleNames() const {
    return ItemRoles::names();
}

QVariant QueueModel::get(int i) const {
    return i >= 0 && i < m_items.size() ? m_items.at(i) : QVariant();
}

void QueueModel::setItems(QVariantList items, int current) {
    const int before = m_current;
    // Taken before the list is replaced, since countChanged is emitted only when the size differs.
    const bool counted = items.size() != m_items.size();
    beginResetModel();
    m_items = std::move(items);
    // The empty case comes first because clamp needs a lower bound no greater than the upper one.
    // With three items, 7 becomes 2 and -1 becomes 0.
    m_current = m_items.isEmpty() ? -1 : std::clamp(current, 0, int(m_items.size()) - 1);
    endResetModel();
    if (counted)
        emit countChanged();
    if (m_current != before)
        emit currentIndexChanged();
}

void QueueModel::announceCurrent(int before) {
    if (before == m_current)
        return;
    // Both the row that lost the mark and the one that gained it are refreshed; the range check
    // skips a before of -1.
    for (int row : {before, m_current}) {
        if (row >= 0 && row < m_items.size())
            emit dataChanged(index(row), index(row), {ItemRoles::Current});
    }
    emit currentIndexChanged();
}

void QueueModel::setCurrentIndex(int current) {
    if (m_items.isEmpty())
        return;
    const int before = m_current;
    // A negative value selects row 0, so this cannot unset the current item.
    m_current = std::clamp(current, 0, int(m_items.size()) - 1);
    announceCurrent(before);
}

void QueueModel::addToHistory(int row, int max) {
    m_history.append(row);
    // A max of zero or less empties the history, the row just added included.
    while (m_history.size() > std::max(0, max))
        m_history.removeFirst();
}

void QueueModel::clearHistory() {
    m_history.clear();
}

void QueueModel::insert(int row, const QVariantMap& item) {
    row = std::clamp(row, 0, count());
    beginInsertRows({}, row, row);
    m_items.insert(row, item);
    // An item at the insertion row is pushed down, hence >=: with current 2, inserting at 2 gives
    // 3, inserting at 3 leaves 2. A current of -1 stays, so filling an empty queue selects
    // nothing.
    const bool moved = m_current >= row;
    if (moved)
        ++m_current;
    for (int& h : m_history) {
        if (h >= row)
            ++h;
    }
    endInsertRows();
    emit countChanged();
    if (moved)
        emit currentIndexChanged();
}

bool QueueModel::move(int from, int to) {
    if (from < 0 || from >= count() || to < 0 || to >= count())
        return false;
    if (from == to)
        return true;
    // The view's move names the row the item goes before, in the list as it was.
    if (!beginMoveRows({}, from, from, {}, to > from ? to + 1 : to))
        return false;
    m_items.move(from, to);
    // Where the item that was at row r is now.
    const auto moved = [from, to](int r) {
        if (r == from)
            return to;
        // Moving 0 to 2 turns A B C D into B C A D: rows 1 and 2 become 0 and 1, row 3 stays.
        if (from < to && r > from && r <= to)
            return r - 1;
        // The other direction: moving 3 to 1 shifts rows 1 and 2 to 2 and 3.
        if (to < from && r >= to && r < from)
            return r + 1;
        return r;
    };
    const int before = m_current;
    m_current = m_current < 0 ? -1 : moved(m_current);
    for (int& h : m_history)
        h = moved(h);
    endMoveRows();
    if (m_current != before)
        emit currentIndexChanged();
    return true;
}

bool QueueModel::remove(int row) {
    if (row < 0 || row >= count())
        return false;
    const int before = m_current;
    beginRemoveRows({}, row, row);
    m_items.removeAt(row);
    if (m_items.isEmpty())
        m_current = -1;
    else if (m_current > row || m_current == int(m_items.size()))
        --m_current; // after it, or it was the current and the last
    // Entries for the removed row go before the rest shift. In the other order, removing row 1
    // would turn an entry 2 into 1 and then drop it too.
    m_history.removeAll(row);
    for (int& h : m_history) {
        if (h > row)
            --h;
    }
    endRemoveRows();
    emit countChanged();
    // When the next item takes over the same row number, currentIndexChanged is not emitted, only
    // dataChanged for that row.
    if (m_current != before)
        emit currentIndexChanged();
    else if (before == row && m_current >= 0)
        emit dataChanged(index(m_current), index(m_current), {ItemRoles::Current}); // the next one plays now
    return true;
}
