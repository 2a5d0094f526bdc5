// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>
#include <QMetaMethod>
#include <QVariantList>

class QObject;

// One notify signal per property without a hand-written emit per field: publish() reads every
// notifying property the owner's class declares, emits the notify signal of each whose value
// differs from the last announcement, then the owner's "changed()" (when it has one) if any of
// them is not a quiet property. Callers change their fields, then publish once.
//
// Values compare in constant time while lists and maps share their data, so an unchanged list
// costs nothing; a property that builds a new list per read is compared element by element.
class PropertyNotifier {
public:
    // quiet: properties whose change alone is not worth a "changed()" (a position tick).
    explicit PropertyNotifier(QObject* owner, QByteArrayList quiet = {});

    // Takes the current values as announced, without signals (the end of the owner's constructor).
    void reset();
    // always: emit "changed()" even when no property changed (something without a property did).
    void publish(bool always = false);

private:
    QVariantList values() const;

    QObject* m_owner;
    QByteArrayList m_quiet;
    QVariantList m_published;
};
