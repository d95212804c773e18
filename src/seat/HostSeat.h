// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <memory>

#include "net/Scheduler.h"
#include "seat/HostWindow.h"
#include "seat/Network.h"
#include "seat/SharedWindows.h"

namespace qtt::seat {

// Hosting: the game goes on as ever, and a guest who proves the join code sees its windows and
// plays on them. Only made when the player asked to host.
class HostSeat {
public:
    // Without a clock the event loop's timers are used.
    HostSeat(const SharedWindows& shared, const Network& network, net::Scheduler* clock = nullptr);
    ~HostSeat(); // the guest is told the game is over
    HostSeat(const HostSeat&) = delete;
    HostSeat& operator=(const HostSeat&) = delete;

    // Opens the door on the port and shows the seat's window; false when it cannot be opened
    // (the player is told why).
    bool Open(std::uint16_t port);
    // The seat's window as the host's player sees it, once open.
    HostWindow* Window();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace qtt::seat
