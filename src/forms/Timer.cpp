// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Timer.h"

#include <algorithm>
#include <deque>

namespace qtt {
namespace {

// Runs timer handlers from one shared first-in, first-out queue. Enabling a timer queues it;
// Dispatch later takes it off and calls Run, which queues it again if its handler left it enabled.
// The queued and running flags keep a timer from being queued twice or entered again.
std::deque<Timer*>& Queue() {
    static std::deque<Timer*> queue;
    return queue;
}

std::function<void()>& Waker() {
    static std::function<void()> waker;
    return waker;
}

} // namespace

Timer::Timer(std::string name) : name_(std::move(name)) {}

Timer::~Timer() {
    if (queued_) TimerQueue::Remove(this);
}

void Timer::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // While the handler runs, queueing is left to Run, once the handler has returned.
    if (on && !running_ && !queued_) TimerQueue::Add(this);
}

void Timer::Run() {
    running_ = true;
    if (OnTimer) OnTimer();
    running_ = false;
    if (enabled_ && !queued_) TimerQueue::Add(this);
}

void TimerQueue::Add(Timer* timer) {
    timer->queued_ = true;
    Queue().push_back(timer);
    // Only going from empty to one wakes the loop; later timers share that wake-up.
    if (Queue().size() == 1 && Waker()) Waker()();
}

void TimerQueue::Remove(Timer* timer) {
    auto& queue = Queue();
    queue.erase(std::remove(queue.begin(), queue.end(), timer), queue.end());
}

bool TimerQueue::Dispatch() {
    bool ran = false;
    auto& queue = Queue();
    while (!queue.empty()) {
        Timer* timer = queue.front();
        queue.pop_front();
        // Cleared before the run, or Run could not queue the timer again.
        timer->queued_ = false;
        // Disabled before its turn came: the request is dropped.
        if (!timer->enabled_ || timer->running_) continue;
        ran = true;
        timer->Run();
    }
    return ran;
}

bool TimerQueue::Empty() { return Queue().empty(); }

void TimerQueue::SetWaker(std::function<void()> waker) { Waker() = std::move(waker); }

} // namespace qtt
