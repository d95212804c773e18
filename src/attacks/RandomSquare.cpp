// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <chrono>
#include <cmath>
#include <random>

#include "attacks/Attacks.h"

namespace qtt {
namespace {

std::function<double()>& Source() {
    static std::function<double()> source;
    return source;
}

// A fresh generator seeded from the time of day for every draw.
double TimeOfDayDraw() {
    using namespace std::chrono;
    const auto sinceMidnight = system_clock::now().time_since_epoch() % days(1);
    std::mt19937_64 generator(static_cast<std::uint64_t>(nanoseconds(sinceMidnight).count()));
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

// The whole part of 9r + 1, kept on the board whatever r is: the standard distribution may
// round up to 1.0, and a test's source may hand out anything.
int SquareFor(double r) {
    const double n = std::floor(9 * r + 1);
    if (!(n >= 1)) return 1;
    if (n > 9) return 9;
    return static_cast<int>(n);
}

} // namespace

int RandomSquare() { return SquareFor(Source() ? Source()() : TimeOfDayDraw()); }

void InstallRandomSource(std::function<double()> source) { Source() = std::move(source); }

} // namespace qtt
