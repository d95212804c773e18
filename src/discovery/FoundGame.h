// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace qtt::discovery {

// A game announced on the local network, as a guest joins it.
struct FoundGame {
    std::string name;    // the host's name for it, as the player reads it
    std::string host;    // the host computer's mDNS name ("kitchen.local")
    std::string address; // "192.168.1.20", "fd00::20", or "fe80::20%eth0" (with its interface)
    std::uint16_t port = 0;
    int version = 0; // of the host's seat wire; 0 when it announces none we can read

    friend bool operator==(const FoundGame&, const FoundGame&) = default;
};

} // namespace qtt::discovery
