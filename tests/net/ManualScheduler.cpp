// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ManualScheduler.h"

#include <algorithm>
#include <utility>

namespace qtt::net::test {

// Keeps tasks sorted by due time and runs them when Advance passes that time; a negative delay
// counts as zero.
void ManualScheduler::After(int ms, std::function<void()> task) {
    tasks_.emplace(now_ + std::max(ms, 0), std::move(task));
}

void ManualScheduler::Advance(int ms) {
    const std::int64_t until = now_ + ms;
    while (!tasks_.empty() && tasks_.begin()->first <= until) {
        auto next = tasks_.begin();
        now_ = next->first;
        // Taken out before it runs, because the task may plan others or advance the clock itself.
        std::function<void()> task = std::move(next->second);
        tasks_.erase(next);
        task();
    }
    now_ = until;
}

} // namespace qtt::net::test
