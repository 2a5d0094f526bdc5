// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QCoreApplication;

// Readies what is about to be deleted later (a page popped from a stack, a closed popup) while it
// is still whole.
//
// Deleting an item first takes its children off it, and an item without a parent is as visible
// as its own "visible" says. A popped page is hidden but its items are not, so on the way down
// every item of it turned visible again while its parents were half destroyed: a visibility
// signal to whatever watches it, and "shown" to a screen reader, which then asked about objects
// half gone. So before such a deletion the items that go with it leave the accessibility tree
// (ignored), and a hidden top item is taken off its parent and made visible there, off any
// window: each item under it is then already as visible as it will be once its parent is gone,
// and the deletion changes nobody's visibility.
//   AccessibleTeardown::install(&app);   // once, in main()
class AccessibleTeardown : public QObject {
public:
    static void install(QCoreApplication* app);
    // Readies root (an item, or an object with items such as a popup) for its deletion.
    static void retire(QObject* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
