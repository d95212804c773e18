// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qtt::discovery {

// Announces a hosted game on the local network for as long as it lives, under the given name
// (cut to the 63 bytes a name may have) or, when another service has that name, under the next
// free one ("name #2"). Without Avahi it announces nothing and says nothing; when the daemon
// starts or restarts later, the game is announced then. Runs on the main thread's event loop.
class Advertiser {
public:
    Advertiser(std::string name, std::uint16_t port, int version);
    ~Advertiser(); // withdraws the game
    Advertiser(const Advertiser&) = delete;
    Advertiser& operator=(const Advertiser&) = delete;

    // The name the game goes by now: the one given, or the free one taken instead.
    const std::string& Name() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace qtt::discovery
