// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include "settings/PreferencesStore.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace WindowPlacement {
namespace {
// Beyond any real desktop: a stored number outside this is not a place.
constexpr double kLimit = 100000;
// Less of the window than this on a screen and it counts as off the screen.
constexpr int kVisibleEnough = 48;

std::optional<int> number(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::fabs(d) > kLimit)
        return std::nullopt;
    return int(std::lround(d));
}

// Runs its action when the window it watches is asked to close (before it goes).
class CloseWatch : public QObject {
public:
    CloseWatch(QObject* parent, std::function<void()> action)
        : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close)
            m_action();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

QRect firstStart(const QRect& area) {
    const QSize size = preferredSize.boundedTo(area.size()).expandedTo(QSize(1, 1));
    QRect r(QPoint(0, 0), size);
    r.moveCenter(area.center());
    return r;
}

// size cut to the area (the minimum size only where the area allows it), then moved inside it.
QRect fitted(const QRect& wanted, const QRect& area) {
    QSize size = wanted.size().expandedTo(minimumSize.boundedTo(area.size()));
    size = size.boundedTo(area.size());
    QRect r(wanted.topLeft(), size);
    if (r.right() > area.right())
        r.moveRight(area.right());
    if (r.bottom() > area.bottom())
        r.moveBottom(area.bottom());
    if (r.left() < area.left())
        r.moveLeft(area.left());
    if (r.top() < area.top())
        r.moveTop(area.top());
    return r;
}
} // namespace

Placement restore(const QJsonValue& stored, const QList<QRect>& areas) {
    QList<QRect> screens;
    for (const QRect& a : areas) {
        if (a.isValid() && !a.isEmpty())
            screens << a;
    }
    if (screens.isEmpty())
        screens << QRect(QPoint(0, 0), preferredSize);
    const Placement neutral{firstStart(screens.constFirst()), false};
    if (!stored.isObject())
        return neutral;
    const QJsonObject o = stored.toObject();
    const auto x = number(o, "x"), y = number(o, "y"), w = number(o, "width"), h = number(o, "height");
    if (!x || !y || !w || !h || *w <= 0 || *h <= 0)
        return neutral;
    const QRect wanted(*x, *y, *w, *h);
    // The screen that shows most of it.
    const QRect* best = nullptr;
    qint64 bestArea = 0;
    for (const QRect& a : screens) {
        const QRect common = a.intersected(wanted);
        const qint64 shown = qint64(common.width()) * common.height();
        if (common.width() >= kVisibleEnough && common.height() >= kVisibleEnough && shown > bestArea) {
            best = &a;
            bestArea = shown;
        }
    }
    const bool maximized = o.value(QLatin1String("maximized")).toBool(false);
    // Off every screen (one that is gone): the first-start place, maximised as it was.
    if (!best)
        return {neutral.geometry, maximized};
    return {fitted(wanted, *best), maximized};
}

QJsonObject record(const QRect& g, bool maximized) {
    return {{QStringLiteral("x"), g.x()},
            {QStringLiteral("y"), g.y()},
            {QStringLiteral("width"), g.width()},
            {QStringLiteral("height"), g.height()},
            {QStringLiteral("maximized"), maximized}};
}

QList<QRect> availableAreas() {
    QList<QRect> out;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        out << primary->availableGeometry();
    for (QScreen* s : QGuiApplication::screens()) {
        if (s != QGuiApplication::primaryScreen())
            out << s->availableGeometry();
    }
    return out;
}

void remember(QQuickWindow* window, PreferencesStore* prefs) {
    if (!window || !prefs)
        return;
    QPointer<QQuickWindow> w = window;
    // The normal place: the last one seen, once the window had settled, while it was neither
    // maximised nor full screen (a maximise moves and sizes it before its state says so).
    auto normal = std::make_shared<QRect>(window->geometry());
    auto maximized = std::make_shared<bool>((window->windowStates() & Qt::WindowMaximized) != 0);
    const auto save = [w, normal, maximized, prefs] {
        if (!w)
            return;
        const Qt::WindowStates states = w->windowStates();
        if (states & Qt::WindowMinimized)
            return;
        if (!(states & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            *normal = w->geometry();
        // Full screen (the video page) leaves the remembered state as it was.
        if (!(states & Qt::WindowFullScreen))
            *maximized = (states & Qt::WindowMaximized) != 0;
        const QJsonValue now = record(*normal, *maximized);
        if (prefs->value(QLatin1String(preferencesKey)) != now)
            prefs->setValueNow(QLatin1String(preferencesKey), now);
    };
    auto* timer = new QTimer(window);
    timer->setSingleShot(true);
    timer->setInterval(500);
    QObject::connect(timer, &QTimer::timeout, window, save);
    const auto later = [timer] { timer->start(); };
    QObject::connect(window, &QWindow::xChanged, timer, later);
    QObject::connect(window, &QWindow::yChanged, timer, later);
    QObject::connect(window, &QWindow::widthChanged, timer, later);
    QObject::connect(window, &QWindow::heightChanged, timer, later);
    QObject::connect(window, &QWindow::windowStateChanged, timer, later);
    window->installEventFilter(new CloseWatch(window, [timer, save] {
        timer->stop();
        save();
    }));
}

} // namespace WindowPlacement
