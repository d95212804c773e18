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
#include <vector>

namespace qtt::net {

// The host's door: takes guests over TLS 1.3 and lets in those that prove the join code, one
// guest in the seat. While a guest sits, another with the code is refused ("taken"); a guest
// whose link dropped comes back by the seat key from its first join, without the code, and takes
// the seat from its own dead link. Fair to every place a guest comes from (an IPv4 address, an
// IPv6 /64): each has one handshake at a time (another from there is told "busy") and at most
// two connections at the door, and after a wrong code the door stays shut to that place only,
// for 2 s, and beyond five wrong codes from there twice as long with each, up to a minute. After
// five wrong codes in a row (a guest let in by the code starts the count again) the code changes,
// and a new code ends every handshake under way. A guest that has not said hello within 3 s, or is
// still at the door after 10 s, is dropped.
class SeatListener {
public:
    // Without a scheduler the event loop's timers are used.
    explicit SeatListener(GameIdentity game, Scheduler* scheduler = nullptr);
    ~SeatListener();
    SeatListener(const SeatListener&) = delete;
    SeatListener& operator=(const SeatListener&) = delete;

    // On every IPv4 and IPv6 address of this machine; port 0 takes any free port. False when
    // the port is taken, TLS is not available, or the fingerprint is too long.
    bool Listen(std::uint16_t port = kDefaultPort);
    std::uint16_t Port() const; // 0 when not listening
    std::string Code() const;   // six digits, "123456"
    // A new code, unlike the last: a guest sent away cannot come straight back.
    void RenewCode();
    // The seated guest's link is gone. With `forget` (it left or was sent away) it cannot come
    // back by its seat key; otherwise it may, until another guest sits down by the code.
    void Vacate(bool forget);
    // This machine's addresses a guest may type, as ParseAddress reads them, with the port
    // when it is not the default one.
    std::vector<std::string> Addresses() const;

    // A guest proved the code, or came back by its seat key; the link is the caller's, and the
    // seat is taken until Vacate.
    std::function<void(std::unique_ptr<Link>)> OnSeated;
    // Five wrong codes made a new one; the old one is refused from now on.
    std::function<void(const std::string& code)> OnNewCode;
    // A guest from `peer` gave a wrong code.
    std::function<void(const std::string& peer)> OnWrongCode;
    // A guest from `peer` came with the code while the seat was taken, and was refused.
    std::function<void(const std::string& peer)> OnTurnedAway;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace qtt::net
