// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariantList>

// A set of chosen items, by item id, in the order they were chosen: the collection tab's
// selection of downloads, shared by its music and video lists (MediaItemList::selection gives each
// row its "selected" role).
class ItemSelection : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList selectedIds READ selectedIds NOTIFY selectionChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY selectionChanged FINAL)

public:
    explicit ItemSelection(QObject* parent = nullptr);

    QStringList selectedIds() const { return m_ids; }
    int count() const { return int(m_ids.size()); }

    Q_INVOKABLE bool isSelected(const QString& id) const { return m_set.contains(id); }
    Q_INVOKABLE void setSelected(const QString& id, bool selected);
    Q_INVOKABLE void toggle(const QString& id);
    // The items' ids (itemId), each once, in the order given; nothing else stays selected.
    Q_INVOKABLE void selectItems(const QVariantList& items);
    Q_INVOKABLE void clear();

signals:
    void selectionChanged();
    // The ids whose state changed (for the lists that show them).
    void idsChanged(const QStringList& ids);

private:
    void replace(QStringList ids);

    QStringList m_ids;
    QSet<QString> m_set;
};
