// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>
#include <string>

namespace qtt {

// A one-shot trigger. Enabling it fires it: its handler runs once, the next time events are
// processed. Firing an enabled timer adds nothing, a running handler is never entered again,
// and a handler that leaves its timer enabled is run again, as a ticking timer would.
class Timer {
public:
    explicit Timer(std::string name = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& Name() const { return name_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool Running() const { return running_; }

    std::function<void()> OnTimer;

private:
    friend class TimerQueue;
    void Run();

    std::string name_;
    bool enabled_ = false;
    bool queued_ = false;
    bool running_ = false;
};

// The fired timers waiting for their run, in the order they were fired.
class TimerQueue {
public:
    // Runs every timer fired so far; tells whether any ran.
    static bool Dispatch();
    static bool Empty();
    // Called when the queue becomes non-empty, so an idle event loop wakes up for it.
    static void SetWaker(std::function<void()> waker);

private:
    friend class Timer;
    static void Add(Timer* timer);
    static void Remove(Timer* timer);
};

} // namespace qtt
