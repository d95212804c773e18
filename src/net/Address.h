// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// Whether an address as written names the usual port too.
enum class UsualPort : std::uint8_t { Left, Written };

// An address as a guest types it, the port only where it is not the usual one unless told:
// "1.2.3.4", "1.2.3.4:5", "fd00::1", "[fd00::1]:5", "kitchen.local:5"; with the usual port
// written, "1.2.3.4:47811". ParseAddress reads it back.
std::string FormatAddress(const Address& address, UsualPort usual = UsualPort::Left);

// What a network interface of this machine is, for the addresses a guest may type.
enum class InterfaceKind : std::uint8_t {
    Loopback, // this machine alone
    Device,   // a network card: Ethernet, Wi-Fi
    Tunnel,   // a link without Ethernet frames: a VPN, a PPP line
    Virtual,  // Ethernet made in software: bridges and virtual cables for containers and
              // virtual machines, which no other computer is on
};

struct NetworkInterface {
    std::string name;
    InterfaceKind kind = InterfaceKind::Device;
    bool running = true;                // up, with a link
    bool defaultRoute = false;          // the way out of this machine goes through it
    std::vector<std::string> addresses; // IPv4 and IPv6, as inet_ntop writes them
};

// The addresses a guest on another computer can type to reach a host on `port`, the likely one
// first: those of the interfaces the default route goes through, then those of the other cards
// and tunnels, IPv4 before IPv6 on each. A virtual interface without the default route is a
// container's or a virtual machine's network, listed only when there is nothing else. Link-local
// IPv6 addresses are left out: a guest reaches them only through its own interface, whose name
// the host cannot know.
std::vector<std::string> AddressesToJoinAt(std::span<const NetworkInterface> interfaces,
                                           std::uint16_t port);

// The interfaces the default routes go through, the lowest metric first, from the kernel's route
// tables as /proc/net/route and /proc/net/ipv6_route show them.
std::vector<std::string> DefaultRouteInterfaces(std::string_view ipv4Routes,
                                                std::string_view ipv6Routes);

// An address of an interface of this machine.
struct InterfaceAddress {
    std::string interface;
    std::string address;
    friend bool operator==(const InterfaceAddress&, const InterfaceAddress&) = default;
};

// The IPv6 addresses a guest can reach this machine at, from the kernel's table as
// /proc/net/if_inet6 shows it: those still being checked for a duplicate, found duplicated, or
// deprecated (on their way out) left out; on each interface the stable ones before the temporary
// ones, which the machine makes for its own connections and changes every day.
std::vector<InterfaceAddress> Ipv6AddressesInUse(std::string_view table);

// This machine's network interfaces, those the default routes go through first.
std::vector<NetworkInterface> ThisMachinesInterfaces();

} // namespace qtt::net
