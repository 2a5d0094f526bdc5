// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <coroutine>
#include <memory>

// Awaits the first of: a signal of an object, that object's destruction, or a time limit (none
// when negative). Every trigger after the first is ignored and the coroutine is resumed from the
// event loop, never from inside the emitter, so the awaiting code may safely delete the emitter.
// Use it instead of QCoro 0.8's qCoro(object, &Signal): that awaiter is freed when its coroutine
// ends but stays connected, so a second emission queued before it ends uses freed memory; and
// qCoro(signal, timeout) may resume a coroutine twice when both fire.
template <typename Obj, typename Signal> class SignalOrTimeout {
public:
    SignalOrTimeout(Obj* obj, Signal signal, int timeoutMs)
        : m_obj(obj), m_signal(signal), m_timeoutMs(timeoutMs) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> handle) {
        auto* ctx = new QObject();
        auto fired = std::make_shared<bool>(false);
        auto fire = [ctx, fired, handle]() {
            if (*fired)
                return;
            *fired = true;
            ctx->deleteLater();
            QTimer::singleShot(0, QCoreApplication::instance(), [handle]() { handle.resume(); });
        };
        if (m_obj) {
            QObject::connect(m_obj.data(), m_signal, ctx, fire);
            QObject::connect(m_obj.data(), &QObject::destroyed, ctx, fire);
        }
        if (!m_obj || m_timeoutMs >= 0)
            QTimer::singleShot(m_obj ? std::max(0, m_timeoutMs) : 0, ctx, fire);
    }

    void await_resume() const noexcept {}

private:
    QPointer<Obj> m_obj;
    Signal m_signal;
    int m_timeoutMs;
};

template <typename Obj, typename Signal>
SignalOrTimeout<Obj, Signal> signalOrTimeout(Obj* obj, Signal signal, int timeoutMs = -1) {
    return SignalOrTimeout<Obj, Signal>(obj, signal, timeoutMs);
}
