// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>
#include <memory>
#include <string>

#include "net/Scheduler.h"
#include "seat/JoinWindow.h"
#include "seat/Network.h"
#include "seat/SharedWindows.h"

namespace qtt::seat {

// Joining: the join window, then the host's windows, until the player leaves or the host's game
// ends. A link that drops is joined again by what the first join proved, never by the code.
class GuestSeat {
public:
    // `music` plays the tune on this computer, or stops it; `done` ends the program. Without a
    // clock the event loop's timers are used.
    GuestSeat(const SharedWindows& shared, const Network& network,
              std::function<void(bool playing)> music, std::function<void()> done,
              net::Scheduler* clock = nullptr);
    ~GuestSeat();
    GuestSeat(const GuestSeat&) = delete;
    GuestSeat& operator=(const GuestSeat&) = delete;

    // Shows the join window; with an address, the code is all the player has left to type.
    void Start(const std::string& address);
    // The join window as the player sees it.
    JoinWindow& Window();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace qtt::seat
