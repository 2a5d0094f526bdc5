// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PropertyNotifier.h"

#include <QMetaProperty>
#include <QObject>

#include <utility>

PropertyNotifier::PropertyNotifier(QObject* owner, QByteArrayList quiet)
    : m_owner(owner), m_quiet(std::move(quiet)) {}

QVariantList PropertyNotifier::values() const {
    QVariantList out;
    const QMetaObject* meta = m_owner->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // The empty placeholder keeps positions aligned and compares equal each time, so publish()
        // never invokes a missing notify signal.
        out.append(property.hasNotifySignal() ? property.read(m_owner) : QVariant());
    }
    return out;
}

void PropertyNotifier::reset() {
    m_published = values();
}

void PropertyNotifier::publish(bool always) {
    const QVariantList now = values();
    const QMetaObject* meta = m_owner->metaObject();
    bool loud = always;
    // The new values count as announced before any slot runs: a slot that changes a field and
    // publishes again then compares against what it saw.
    const QVariantList before = std::exchange(m_published, now);
    for (int i = 0; i < now.size(); ++i) {
        if (now.at(i) == before.value(i))
            continue;
        const QMetaProperty property = meta->property(meta->propertyOffset() + i);
        loud |= !m_quiet.contains(property.name());
        property.notifySignal().invoke(m_owner, Qt::DirectConnection);
    }
    const int aggregate = meta->indexOfSignal("changed()");
    if (loud && aggregate >= 0)
        meta->method(aggregate).invoke(m_owner, Qt::DirectConnection);
}
