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
#include <vector>

namespace qtt::net {

// The host's door: takes guests over TLS 1.3 and lets in those that prove the join code. One
// guest is let in at a time (another is told "busy"); after a wrong code the door stays shut
// for 2 s ("wait"), and after five wrong codes in a row (a guest let in starts the count
// again) the code changes; a guest that stalls for 10 s is dropped. Who sits in the second seat is
// the caller's business: every guest that proves the code is reported, a returning one included.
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
    // This machine's addresses a guest may type, as ParseAddress reads them, with the port
    // when it is not the default one.
    std::vector<std::string> Addresses() const;

    // A guest proved the code; the link is the caller's.
    std::function<void(std::unique_ptr<Link>)> OnSeated;
    // Five wrong codes made a new one; the old one is refused from now on.
    std::function<void(const std::string& code)> OnNewCode;
    // A guest from `peer` gave a wrong code.
    std::function<void(const std::string& peer)> OnWrongCode;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace qtt::net
