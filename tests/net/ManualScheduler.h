// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "net/Scheduler.h"

#include <cstdint>
#include <functional>
#include <map>

namespace qtt::net::test {

// A clock that moves only when the test turns it.
class ManualScheduler final : public Scheduler {
public:
    void After(int ms, std::function<void()> task) override;
    std::int64_t NowMs() override { return now_; }
    // Moves the clock `ms` on, running each task as its time comes, in time order (tasks due at
    // the same time in the order they were planned).
    void Advance(int ms);

private:
    std::int64_t now_ = 0;
    std::multimap<std::int64_t, std::function<void()>> tasks_;
};

} // namespace qtt::net::test
