// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the host's window says to join: the addresses of this machine that a guest on another
// computer can type, the likely one first.

#include "net/Address.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace qtt::net::test {
namespace {

using Strings = std::vector<std::string>;
using Interfaces = std::vector<NetworkInterface>;
using enum InterfaceKind;

TEST(FormatAddress, WritesWhatParseAddressReadsBack) {
    // clang-format off
    const struct { Address address; const char* typed; } kCases[] = {
        {{"192.168.1.20", kDefaultPort},  "192.168.1.20"},
        {{"192.168.1.20", 5000},          "192.168.1.20:5000"},
        {{"fd00::20", kDefaultPort},      "fd00::20"},
        {{"fd00::20", 5000},              "[fd00::20]:5000"},
        {{"fe80::1%eth0", 47812},         "[fe80::1%eth0]:47812"},
        {{"kitchen.local", 65535},        "kitchen.local:65535"},
        {{"kitchen.local", kDefaultPort}, "kitchen.local"},
    };
    // clang-format on
    for (const auto& [address, typed] : kCases) {
        EXPECT_EQ(FormatAddress(address), typed);
        const Address read = ParseAddress(typed).value_or(Address{"(unread)", 0});
        EXPECT_EQ(read.host, address.host) << typed;
        EXPECT_EQ(read.port, address.port) << typed;
    }
}

// A laptop on Wi-Fi with a cable unplugged, a VPN, a USB adapter on a cable without DHCP, and
// the bridges and virtual cables of containers and virtual machines.
const Interfaces kLaptop = {
    {"lo", Loopback, true, false, {"127.0.0.1", "::1"}},
    {"enp3s0", Device, false, false, {"10.0.0.9"}},
    {"docker0", Virtual, true, false, {"172.17.0.1", "fe80::42:1"}},
    {"wlan0", Device, true, true, {"fe80::20", "fd00::20", "192.168.1.20", "2001:db8:1::20"}},
    {"veth1a2b", Virtual, true, false, {"fe80::9"}},
    {"virbr0", Virtual, true, false, {"192.168.122.1"}},
    {"enx0c37", Device, true, false, {"169.254.7.7"}},
    {"wg0", Tunnel, true, false, {"10.8.0.3"}},
};

TEST(AddressesToJoinAt, TheLikelyOneFirstAndOnlyWhatAGuestCanType) {
    // clang-format off
    const struct { const char* machine; Interfaces interfaces; std::uint16_t port; Strings shown; }
    kCases[] = {
        {"laptop", kLaptop, kDefaultPort,
         {"192.168.1.20", "fd00::20", "2001:db8:1::20", "10.8.0.3", "169.254.7.7"}},
        {"laptop, another port", kLaptop, 5000,
         {"192.168.1.20:5000", "[fd00::20]:5000", "[2001:db8:1::20]:5000", "10.8.0.3:5000",
          "169.254.7.7:5000"}},
        // Inside a container, or a network namespace: its virtual cable is all there is.
        {"container", {{"lo", Loopback, true, false, {"127.0.0.1"}},
                       {"veth0", Virtual, true, false, {"fe80::1", "10.77.0.1", "fd77::1"}}},
         kDefaultPort, {"10.77.0.1", "fd77::1"}},
        // A server whose card is in a bridge: the bridge is its way out.
        {"server", {{"docker0", Virtual, true, false, {"172.17.0.1"}},
                    {"eth1", Device, true, false, {"10.1.1.1"}},
                    {"br0", Virtual, true, true, {"192.168.0.2"}}},
         kDefaultPort, {"192.168.0.2", "10.1.1.1"}},
        // Two ways out: the order given (the lower metric first) is kept.
        {"two ways out", {{"eth0", Device, true, true, {"10.0.0.2"}},
                          {"wlan0", Device, true, true, {"192.168.1.2"}}},
         kDefaultPort, {"10.0.0.2", "192.168.1.2"}},
        {"link-local only", {{"eth0", Device, true, false, {"fe80::1", "fe80::1:2"}}},
         kDefaultPort, {}},
        {"nothing running", {{"lo", Loopback, true, false, {"127.0.0.1"}},
                             {"eth0", Device, false, true, {"10.0.0.2"}}},
         kDefaultPort, {}},
    };
    // clang-format on
    for (const auto& [machine, interfaces, port, shown] : kCases) {
        EXPECT_EQ(AddressesToJoinAt(interfaces, port), shown) << machine;
    }
}

TEST(DefaultRouteInterfaces, ReadsTheKernelsRouteTablesLowestMetricFirst) {
    const std::string ipv4 =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
        "wlan0\t0001A8C0\t00000000\t0001\t0\t0\t600\t00FFFFFF\t0\t0\t0\n"
        "docker0\t000011AC\t00000000\t0001\t0\t0\t0\t0000FFFF\t0\t0\t0\n"
        "eth0\t00000000\t0100000A\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
        // A route that is down leads nowhere.
        "eth1\t00000000\t0100000A\t0002\t0\t0\t10\t00000000\t0\t0\t0\n";
    const std::string ipv6 =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "fe80000000000000020000fffe000001 00000032 00000001 00000000 00450003    wg0\n"
        "fd000000000000000000000000000000 40 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 00000100 00000001 00000000 00000001  wlan0\n"
        // The kernel's own "unreachable" default route.
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200     lo\n"
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "fe80000000000000020000fffe000001 00000258 00000001 00000000 00450003  wlan0\n";
    // clang-format off
    const struct { const char* tables; std::string ipv4; std::string ipv6; Strings interfaces; }
    kCases[] = {
        {"both",      ipv4, ipv6, {"wg0", "eth0", "wlan0"}},
        {"IPv4 only", ipv4, "",   {"eth0", "wlan0"}},
        {"IPv6 only", "",   ipv6, {"wg0", "wlan0"}},
        {"none",      "",   "",   {}},
        {"garbled",   "wlan0\t0000\n\n", "0000 00\n", {}},
    };
    // clang-format on
    for (const auto& [tables, v4, v6, interfaces] : kCases) {
        EXPECT_EQ(DefaultRouteInterfaces(v4, v6), interfaces) << tables;
    }
}

TEST(Ipv6AddressesInUse, LeavesOutThoseNotInUseAndPutsTemporaryOnesLast) {
    const std::string table =
        "20010db8000100000000000000000030 03 40 00 01    wlan0\n" // temporary
        "20010db8000100000000000000000020 03 40 00 00    wlan0\n" // stable, from the router
        "fd000000000000000000000000000020 03 40 00 80    wlan0\n" // stable, set by hand
        "20010db8000100000000000000000031 03 40 00 21    wlan0\n" // temporary, deprecated
        "20010db8000100000000000000000032 03 40 00 40    wlan0\n" // tentative
        "20010db8000100000000000000000033 03 40 00 08    wlan0\n" // a duplicate
        "fe800000000000000000000000000020 03 40 20 80    wlan0\n"
        "00000000000000000000000000000001 01 80 10 80       lo\n"
        "fd77 02 40 00 80 veth0\n"
        "fd77000000000000000000000000000g 02 40 00 80 veth0\n";
    EXPECT_EQ(Ipv6AddressesInUse(table), (std::vector<InterfaceAddress>{
                                             {"wlan0", "2001:db8:1::20"},
                                             {"wlan0", "fd00::20"},
                                             {"wlan0", "fe80::20"},
                                             {"lo", "::1"},
                                             {"wlan0", "2001:db8:1::30"},
                                         }));
    EXPECT_TRUE(Ipv6AddressesInUse("").empty());
}

TEST(ThisMachinesInterfaces, EachAddressReadsAsTypedAndTheWayOutComesFirst) {
    const Interfaces interfaces = ThisMachinesInterfaces();
    bool defaultsDone = false;
    for (const NetworkInterface& interface : interfaces) {
        EXPECT_FALSE(interface.defaultRoute && defaultsDone) << interface.name;
        defaultsDone = defaultsDone || !interface.defaultRoute;
        for (const std::string& address : interface.addresses)
            EXPECT_TRUE(ParseAddress(address)) << interface.name << ": " << address;
    }
    // Every machine has a loopback.
    EXPECT_TRUE(std::any_of(interfaces.begin(), interfaces.end(), [](const NetworkInterface& i) {
        return i.kind == Loopback && i.running;
    }));
}

} // namespace
} // namespace qtt::net::test
