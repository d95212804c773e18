// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Numbers.h"

#include <charconv>
#include <cmath>

namespace qtt {

// Text without a leading number, or one out of range, reads as 0. Whatever follows the number is
// ignored: " 12abc" gives 12.
double ReadNumber(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && *begin == ' ') ++begin;
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() && std::isfinite(value) ? value : 0;
}

std::string NumberText(double value) {
    if (!std::isfinite(value)) value = 0;
    // Halves round away from zero: 2.5 gives 3.
    value = std::round(value);
    if (value == 0) value = 0; // no "-0"
    // The largest double has 309 digits, so sign and digits fit.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

// An empty text counts as 0, so adding 50 gives "50".
std::string AddToNumber(const std::string& text, double amount) {
    return NumberText(ReadNumber(text) + amount);
}

} // namespace qtt
