// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qtt {

// How the program was asked to start: the game alone (no arguments, as ever), hosting it for a
// second seat over the network, or joining one (at an address, if given).
struct Seating {
    enum class Kind : std::uint8_t { Alone, Host, Join } kind = Kind::Alone;
    std::string address;
};
Seating ReadSeating(const std::vector<std::string>& arguments);

} // namespace qtt
