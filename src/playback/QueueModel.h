// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariantList>
#include <QVariantMap>

// A play queue as a view shows it: the items in order, which of them plays, and the items played
// lately in shuffle (by row). Inserting, moving and removing rows keep the current item and the
// history on the items they named.
// Roles: those of every item list (ItemRoles: item, itemId, title, detailText, imageUrl, isVideo,
// ...) and "current".
class QueueModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    // The row that plays, -1 with none.
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged FINAL)

public:
    // videos: the queue holds videos (its rows' isVideo).
    explicit QueueModel(bool videos, QObject* parent = nullptr);

    int count() const { return int(m_items.size()); }
    int currentIndex() const { return m_current; }
    const QVariantList& items() const { return m_items; }
    // The item at row i, an empty map outside the queue.
    QVariantMap at(int i) const;
    // The rows played lately in shuffle, oldest first.
    const QList<int>& history() const { return m_history; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The item at row i, or undefined.
    Q_INVOKABLE QVariant get(int i) const;
    Q_INVOKABLE QVariantList toArray() const { return m_items; }

    // A new queue; current outside it is clamped to it (-1 for an empty queue). The history
    // stays: shuffle goes on avoiding what it played (clearHistory() starts it anew).
    void setItems(QVariantList items, int current);
    void clear() { setItems({}, -1); }
    // current is clamped to the queue.
    void setCurrentIndex(int current);
    // Adds row to the history, which keeps its last max rows.
    void addToHistory(int row, int max);
    void clearHistory();

    // Inserts item before row (clamped to the queue).
    void insert(int row, const QVariantMap& item);
    // Moves the item at from to row to; false when either is outside the queue.
    bool move(int from, int to);
    // Removes the item at row; false when it is outside the queue. When it was the current one,
    // the item that takes its place becomes current (the new last one when it was last).
    bool remove(int row);

signals:
    void countChanged();
    void currentIndexChanged();

private:
    void announceCurrent(int before);

    QVariantList m_items;
    int m_current = -1;
    QList<int> m_history;
    bool m_videos = false;
};
