// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a link counts as on the wire, over real TLS on the loopback: the frames, not only what
// they carry.
#include "SeatKit.h"

#include <gtest/gtest.h>

#include <string>

namespace qtt::net::test {
namespace {

// Each message one way and its echo the other: at least one segment each, each with its
// Ethernet, IP and TCP headers and a TLS record around a framed message.
TEST(WireCount, EachSegmentCountsWithItsHeaders) {
    TestHost host;
    ASSERT_TRUE(host.listener.Listen(0));
    ManualScheduler guestClock;
    JoinResult guest = JoinLoopback(host.listener.Port(), host.listener.Code(), guestClock);
    ASSERT_TRUE(guest.link) << guest.detail;
    ASSERT_EQ(host.seated.size(), 1u);
    Link& hostLink = *host.seated[0];
    LinkLog atHost;
    LinkLog atGuest;
    atHost.Watch(hostLink);
    atGuest.Watch(*guest.link);

    constexpr std::uint64_t kRounds = 40;
    const std::string step = "0123456789";
    const std::uint64_t before = guest.link->BytesOnWire();
    for (std::uint64_t i = 1; i <= kRounds; ++i) {
        guest.link->Send(step);
        ASSERT_TRUE(WaitFor([&] { return atHost.messages.size() == i; }));
        hostLink.Send(step);
        ASSERT_TRUE(WaitFor([&] { return atGuest.messages.size() == i; }));
    }
    constexpr std::uint64_t kHeaders = 14 + 20 + 20;       // Ethernet, IPv4, TCP
    constexpr std::uint64_t kRecord = 5 + 1 + 16 + 4 + 10; // TLS 1.3 around a framed step
    EXPECT_GE(guest.link->BytesOnWire() - before, 2 * kRounds * (kHeaders + kRecord));
}

} // namespace
} // namespace qtt::net::test
