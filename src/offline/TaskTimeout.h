// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SignalWait.h"

#include <QCoroTask>
#include <QObject>
#include <chrono>
#include <memory>
#include <optional>

// Signals that a raced task has ended.
class TaskDoneSignal : public QObject {
    Q_OBJECT
signals:
    void done();
};

// Waits for task at most timeoutMs. An answer that comes later is dropped (the task still runs to
// its end). nullopt on time-out.
template <typename T> QCoro::Task<std::optional<T>> awaitWithTimeout(QCoro::Task<T> task, int timeoutMs) {
    struct State {
        TaskDoneSignal signal;
        std::optional<T> value;
    };
    auto state = std::make_shared<State>();
    auto watcher = std::move(task).then([state](T value) {
        state->value = std::move(value);
        emit state->signal.done();
    });
    if (!state->value)
        co_await signalOrTimeout(&state->signal, &TaskDoneSignal::done, std::max(0, timeoutMs));
    co_return state->value;
}
