// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ItemSelection.h"

#include "catalog/CatalogJson.h"

#include <QJsonObject>

// Keeps the selection twice, as an ordered id list for readers and as a set for quick membership
// tests, and updates both before it emits anything. Single changes go through setSelected; changes
// to the whole list go through replace, which works out which ids flipped.
ItemSelection::ItemSelection(QObject* parent) : QObject(parent) {}

void ItemSelection::setSelected(const QString& id, bool selected) {
    if (selected == m_set.contains(id))
        return;
    if (selected) {
        m_ids.append(id);
        m_set.insert(id);
    } else {
        m_ids.removeOne(id);
        m_set.remove(id);
    }
    emit idsChanged({id});
    emit selectionChanged();
}

void ItemSelection::toggle(const QString& id) {
    setSelected(id, !m_set.contains(id));
}

void ItemSelection::selectItems(const QVariantList& items) {
    QStringList ids;
    QSet<QString> seen;
    for (const QVariant& v : items) {
        const QString id =
            v.metaType() == QMetaType::fromType<QJsonObject>() ? itemId(v.toJsonObject()) : itemId(v.toMap());
        if (!seen.contains(id)) {
            seen.insert(id);
            ids.append(id);
        }
    }
    replace(std::move(ids));
}

void ItemSelection::clear() {
    replace({});
}

void ItemSelection::replace(QStringList ids) {
    // Order counts here: the same ids in another order get past this test, flip nothing and emit
    // selectionChanged alone.
    if (ids == m_ids)
        return;
    const QSet<QString> next(ids.cbegin(), ids.cend());
    QStringList flipped;
    // Going from [a, b] to [b, c] gives flipped = [a, c]; b stays selected and is not reported.
    for (const QString& id : std::as_const(m_ids)) {
        if (!next.contains(id))
            flipped.append(id);
    }
    for (const QString& id : std::as_const(ids)) {
        if (!m_set.contains(id))
            flipped.append(id);
    }
    m_ids = std::move(ids);
    m_set = next;
    if (!flipped.isEmpty())
        emit idsChanged(flipped);
    emit selectionChanged();
}
