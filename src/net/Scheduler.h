// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

namespace qtt::net {

// Where the seats' time comes from: the event loop's timers in the game, a clock the tests turn
// by hand. A scheduler must outlive everything it was given to, the links included.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    // Runs `task` once, `ms` milliseconds from now, from the event loop.
    virtual void After(int ms, std::function<void()> task) = 0;
    // Milliseconds on a clock that never goes back.
    virtual std::int64_t NowMs() = 0;
};

// The event loop's timers and the steady clock; it lasts as long as the program.
Scheduler& EventLoopScheduler();

} // namespace qtt::net
