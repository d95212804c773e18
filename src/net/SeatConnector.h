// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "net/Address.h"
#include "net/GameIdentity.h"
#include "net/Link.h"
#include "net/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace qtt::net {

enum class JoinFailure : std::uint8_t {
    Unreachable, // no host answered there
    WrongCode,   // the host does not know this code
    Busy,        // the host is letting another guest in, or pausing after a wrong code
    OtherGame,   // the host plays another version of the game
    Broken,      // the host broke off, or something that is no host answered
};

// The guest's way in: TLS 1.3 to the host, whose certificate is trusted only through the code.
class SeatConnector {
public:
    // Without a scheduler the event loop's timers are used.
    explicit SeatConnector(GameIdentity game, Scheduler* scheduler = nullptr);
    ~SeatConnector();
    SeatConnector(const SeatConnector&) = delete;
    SeatConnector& operator=(const SeatConnector&) = delete;

    // Knocks at `where` with `code` (six digits; spaces are ignored). Ends in OnJoined or
    // OnFailed, never from inside Join; a join in progress is given up first.
    void Join(const Address& where, const std::string& code);
    // Gives up the join in progress; neither callback follows.
    void Cancel();

    std::function<void(std::unique_ptr<Link>)> OnJoined;
    // `detail` says what happened, for the player.
    std::function<void(JoinFailure, const std::string& detail)> OnFailed;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace qtt::net
