// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>

// Desktop notifications with a click that hands back the payload text given when showing them.
// Each desktop has its own implementation (freedesktop D-Bus service on Linux); the rest of the
// program only sees this interface.
class DesktopNotifier {
public:
    using ClickHandler = std::function<void(const QString& payload)>;

    virtual ~DesktopNotifier() = default;

    // Connects to the desktop's notification service. Returns the reason on failure, empty on success.
    virtual QCoro::Task<QString> initialize(ClickHandler onClick) = 0;

    // Shows one notification and waits until the desktop accepted it. `id` is the caller's own
    // number for it. Returns the reason on failure, empty on success.
    virtual QCoro::Task<QString> show(qint64 id, QString title, QString body, QString payload) = 0;
};
