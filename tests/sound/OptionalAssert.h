// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <utility>

// ASSERT_TRUE for an optional that the lines after it read, written as a plain `if`: clang-tidy's
// optional check follows that into the reads, but not gtest's own assertion. Takes a message
// with <<, as the gtest assertions do; the switch keeps a following `else` off the inner `if`.
#define ASSERT_HAS_VALUE(optional)                                                                 \
    switch (0)                                                                                     \
    case 0:                                                                                        \
    default:                                                                                       \
        if ((optional).has_value()) {                                                              \
        } else                                                                                     \
            FAIL() << #optional " holds no value. "

namespace qtt::test {

// The value of an optional that a helper cannot go on without, where an assertion cannot stop
// it: an empty one throws, which fails the test with `what` instead of reading nothing.
template <typename T> T ValueOf(std::optional<T> optional, const char* what) {
    if (!optional) throw std::runtime_error(what);
    return *std::move(optional);
}

} // namespace qtt::test
