// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

namespace qtt {

// The game's clock: monotonic, counted in whole steps of 10 ms. Every timed sequence is paced
// by it, and comparing whole steps keeps "Wait 0.01" at exactly one step.
class Clock {
public:
    static constexpr int kStepMs = 10;
    virtual ~Clock() = default;
    virtual std::int64_t Steps() const = 0;
    // Milliseconds until the clock reads `step` (0 when it already does).
    virtual int MsUntil(std::int64_t step) const = 0;
};

// The clock every Wait reads; the real one unless a test installs its own.
Clock& TheClock();
void InstallClock(Clock* clock); // nullptr restores the real clock

// Whole clock steps a wait of `seconds` must span: at least one for any positive length.
std::int64_t StepsFor(double seconds);

} // namespace qtt
