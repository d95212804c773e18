// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qtt::net {

// The port a host listens on unless told otherwise.
inline constexpr std::uint16_t kDefaultPort = 47811;

// Where a guest goes.
struct Address {
    std::string host; // a name, an IPv4 address, or an IPv6 address without brackets
    std::uint16_t port = kDefaultPort;
};

// What a player types: "host", "host:port", "1.2.3.4", "1.2.3.4:5", "[::1]:5", "::1",
// "fe80::1%eth0" (a bare IPv6 address takes no port). Spaces around it are ignored; nothing
// when it is none of these.
std::optional<Address> ParseAddress(std::string_view text);

} // namespace qtt::net
