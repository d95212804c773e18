// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "discovery/Browser.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace qtt::test {

// The discovery runs on the main thread's event loop, the tests' as the game's: Qt's, over GLib.
void RunPendingEvents();

// Runs the event loop until the browser lists what is wanted, woken by each change it tells of,
// for at most `limit`; whether it came.
bool WaitForGames(discovery::Browser& browser,
                  const std::function<bool(const std::vector<discovery::FoundGame>&)>& wanted,
                  std::chrono::milliseconds limit);

// What the program writes on its error output while one lives.
class ErrorOutput {
public:
    ErrorOutput();
    ~ErrorOutput();
    ErrorOutput(const ErrorOutput&) = delete;
    ErrorOutput& operator=(const ErrorOutput&) = delete;

    std::string Text() const;

private:
    int saved_ = -1;
    int file_ = -1;
};

} // namespace qtt::test
