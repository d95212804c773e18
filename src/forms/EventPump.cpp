// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/EventPump.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "forms/Clock.h"
#include "forms/Timer.h"

namespace qtt {
namespace {

// The real pump: runs fired timers, else blocks until the next event or the clock's next
// reading of interest. The wake-up is armed afresh on every pass, and each block is capped, so
// a wake-up that lands a hair early never leaves the loop blocked.
class QtPump final : public EventPump {
public:
    QtPump() {
        wake_.setSingleShot(true);
        wake_.setTimerType(Qt::PreciseTimer);
    }
    void Pump(std::int64_t untilStep) override {
        if (TimerQueue::Dispatch()) return;
        const Clock& clock = TheClock();
        const std::int64_t target = std::max(untilStep, clock.Steps() + 1);
        wake_.start(std::clamp(clock.MsUntil(target), 1, kMaxBlockMs));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        wake_.stop();
    }
    void PumpUntilWoken() override {
        if (TimerQueue::Dispatch()) return;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

private:
    static constexpr int kMaxBlockMs = 40;
    QTimer wake_;
};

EventPump* installedPump = nullptr;

} // namespace

EventPump& ThePump() {
    if (installedPump) return *installedPump;
    static QtPump real;
    return real;
}

void EventPump::PumpUntilWoken() { Pump(TheClock().Steps() + 1); }

void InstallPump(EventPump* pump) { installedPump = pump; }

void WakePump() {
    // A posted event is never lost: a pump that blocks later finds it waiting.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] {}, Qt::QueuedConnection);
}

void Defer(std::function<void()> action) {
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(action));
}

} // namespace qtt
