// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "net/Address.h"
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
    Busy,        // the host is letting another guest from here in
    OtherGame,   // the host plays another version of the game
    Broken,      // the host broke off, or something that is no host answered
    Paused,      // a wrong code came from here a moment ago
    Taken,       // another guest sits in the seat
    NotTheHost,  // on a return: another computer answers, with a certificate of its own
    SeatGone,    // on a return: the host keeps no seat for this guest any more
    CodeSpent,   // this code was tried five times without a seat: it goes to nobody again
};

// The guest's way in: TLS 1.3 to the host, whose certificate is trusted only through the code.
// Once in, the connector keeps what the join proved (the host's certificate and the seat key),
// and a return goes by that alone: to that certificate only, with no code. A code is given to
// no one more than five times without a seat, so whoever answers at an address learns at most
// five guesses' worth of it.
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
    // Comes back to the host last joined, at `where`, by what that join proved. Ends in OnJoined
    // or OnFailed, never from inside Rejoin; SeatGone when nothing was joined yet.
    void Rejoin(const Address& where);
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
