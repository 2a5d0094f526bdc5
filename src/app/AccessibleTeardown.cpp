// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AccessibleTeardown.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QQuickItem>

namespace {
// Whether obj is deleted with root: root is obj or one of its owners.
bool ownedBy(const QObject* obj, const QObject* root) {
    for (const QObject* o = obj; o; o = o->parent()) {
        if (o == root)
            return true;
    }
    return false;
}

// The item's "Accessible" attached object, when it has one (none is made here: making one
// announces the item).
QObject* accessibleAttached(QQuickItem* item) {
    for (QObject* child : item->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    }
    return nullptr;
}

// The items deleted with root: root itself, or a popup's own items.
QList<QQuickItem*> topItems(QObject* root) {
    if (auto* item = qobject_cast<QQuickItem*>(root))
        return {item};
    QList<QQuickItem*> items;
    for (QObject* child : root->children()) {
        if (auto* item = qobject_cast<QQuickItem*>(child))
            items.append(item);
    }
    return items;
}
} // namespace

void AccessibleTeardown::install(QCoreApplication* app) {
    app->installEventFilter(new AccessibleTeardown(app));
}

void AccessibleTeardown::retire(QObject* root) {
    const QList<QQuickItem*> tops = topItems(root);
    // Out of the accessibility tree: what goes says nothing more.
    QList<QQuickItem*> pending = tops;
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        pending.append(item->childItems());
        if (!ownedBy(item, root))
            continue; // shown here but kept by another
        if (QObject* attached = accessibleAttached(item))
            attached->setProperty("ignored", true);
    }
    // A hidden top item (a popped page, a closed popup) is taken off its parent and made visible
    // there, off any window, while it is whole: each item under it is then as visible as it will
    // be once its parent is gone, so the deletion changes nobody's visibility on the way down.
    for (QQuickItem* item : tops) {
        if (item->isVisible())
            continue;
        if (item->parentItem())
            item->setParentItem(nullptr);
        item->setVisible(true);
    }
}

bool AccessibleTeardown::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DeferredDelete && QAccessible::isActive())
        retire(watched);
    return false;
}
