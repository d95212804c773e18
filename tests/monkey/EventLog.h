// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The last events of a monkey run, kept as text so that a failure, or a crash, can tell what led
// to it.
#include <array>
#include <cstddef>
#include <string>

namespace qtt::test {

class EventLog {
public:
    static constexpr std::size_t kKept = 30;

    void Add(std::string line);
    // The kept events, oldest first, one a line.
    std::string Text() const;

    // While armed, a fatal signal or a sanitizer's report prints `heading` and the kept events
    // to the standard error before the process dies. One log is armed at a time.
    void Arm(std::string heading);
    void Disarm();
    const std::string& Heading() const { return heading_; }
    ~EventLog() { Disarm(); }

private:
    std::array<std::string, kKept> lines_;
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    std::string heading_;
};

} // namespace qtt::test
