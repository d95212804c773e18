// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace qtt {
namespace {

// Paces timed waits: a steady clock counted in whole steps, reached through a pointer that
// InstallClock can redirect, and StepsFor, which turns seconds into a number of those steps.
class SteadyClock final : public Clock {
public:
    std::int64_t Steps() const override { return Now().count() / (std::int64_t{kStepMs} * 1000); }
    int MsUntil(std::int64_t step) const override {
        const auto left = step * kStepMs * 1000 - Now().count();
        // Rounded up, so that waiting this long does not end before the step: 2001 microseconds
        // left give 3 ms.
        return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
    }

private:
    static std::chrono::microseconds Now() {
        return std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};

SteadyClock realClock;
Clock* current = &realClock;

} // namespace

Clock& TheClock() { return *current; }
void InstallClock(Clock* clock) { current = clock ? clock : &realClock; }

std::int64_t StepsFor(double seconds) {
    // Written as a negation so that NaN also gives 0.
    if (!(seconds > 0)) return 0;
    // A hair of tolerance so that 0.3 s is 30 steps, never 31 through rounding.
    const double steps = std::ceil(seconds * (1000.0 / Clock::kStepMs) - 1e-6);
    // Capped before the cast, since converting a double beyond the integer's range is undefined.
    if (steps >= 9.0e15) return static_cast<std::int64_t>(9.0e15);
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(steps));
}

} // namespace qtt
