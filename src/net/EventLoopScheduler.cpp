// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/Scheduler.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <utility>

namespace qtt::net {

namespace {

class EventLoopTimers final : public Scheduler {
public:
    void After(int ms, std::function<void()> task) override {
        // Each timer belongs to the application, so one still waiting at the end goes with it.
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, task = std::move(task)] {
            timer->deleteLater();
            task();
        });
        timer->start(std::max(ms, 0));
    }

    std::int64_t NowMs() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

} // namespace

Scheduler& EventLoopScheduler() {
    static EventLoopTimers timers;
    return timers;
}

} // namespace qtt::net
