// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QRect>
#include <QSize>

class PreferencesStore;
class QQuickWindow;

// Where the window opens and how it remembers that: its normal size and position and whether it
// was maximised, stored under one preferences key. A first start opens at the preferred size cut
// to the screen's available area, centred on it; a stored place comes back cut to the screen it
// is on, and a stored value that is not a sane rectangle, or lies off every screen, gives the
// first-start place.
namespace WindowPlacement {

inline constexpr QSize preferredSize{1200, 800};
inline constexpr QSize minimumSize{360, 560};
inline constexpr const char* preferencesKey = "window_geometry";

struct Placement {
    QRect geometry;
    bool maximized = false;
    bool operator==(const Placement&) const = default;
};

// areas: the screens' available areas, the primary one first (none: a 1200x800 area is assumed).
Placement restore(const QJsonValue& stored, const QList<QRect>& areas);
// The stored form of a place: {"x", "y", "width", "height", "maximized"}.
QJsonObject record(const QRect& normalGeometry, bool maximized);

// The screens' available areas of this session, the primary one first.
QList<QRect> availableAreas();

// Follows window from now on: its normal place and maximised state are written to prefs a moment
// after each change and when it closes.
void remember(QQuickWindow* window, PreferencesStore* prefs);

} // namespace WindowPlacement
