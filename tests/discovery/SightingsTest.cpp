// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "discovery/Sightings.h"

#include <gtest/gtest.h>

namespace qtt::discovery {
namespace {

// Checks how several sightings of a game fold into one listed game. Seen fixes host, port and
// version, so a case varies just name, address, reach and interface, and Addresses turns the
// result into short strings that a table row can state.
Sighting Seen(const std::string& name, const std::string& address, Reach reach, int interface) {
    return {FoundGame{name, "host.local", address, 4567, 1}, reach, interface};
}

// Keeps the order of the list, so comparing the strings checks the sorting too.
std::vector<std::string> Addresses(const std::vector<FoundGame>& games) {
    std::vector<std::string> addresses;
    addresses.reserve(games.size());
    for (const FoundGame& game : games) addresses.push_back(game.name + " " + game.address);
    return addresses;
}

TEST(GamesSeen, OneEntryAGameFromItsBestSightingSortedByName) {
    const Sighting v4 = Seen("Ann", "10.0.0.2", Reach::Ipv4, 3);
    const Sighting v4OnLoopback = Seen("Ann", "127.0.0.1", Reach::Ipv4, 1);
    const Sighting v6 = Seen("Ann", "fd00::2", Reach::Ipv6, 2);
    const Sighting linkLocal = Seen("Ann", "fe80::2%eth0", Reach::Ipv6LinkLocal, 2);
    struct Case {
        const char* what;
        std::vector<Sighting> sightings;
        std::vector<std::string> games;
    };
    // clang-format off
    const Case cases[] = {
        {"IPv4 first, seen first",      {v4, v6, linkLocal},   {"Ann 10.0.0.2"}},
        {"IPv4 first, seen last",       {linkLocal, v6, v4},   {"Ann 10.0.0.2"}},
        {"routable IPv6 before scoped", {linkLocal, v6},       {"Ann fd00::2"}},
        {"scoped IPv6 when alone",      {linkLocal},           {"Ann fe80::2%eth0"}},
        {"lowest interface of equals",  {v4, v4OnLoopback},    {"Ann 127.0.0.1"}},
        {"nothing seen",                {},                    {}},
        {"sorted by name",              {Seen("Cy", "10.0.0.9", Reach::Ipv4, 3),
                                         Seen("Ann", "10.0.0.2", Reach::Ipv4, 3),
                                         Seen("Bo", "fd00::3", Reach::Ipv6, 3),
                                         Seen("Ann", "fd00::2", Reach::Ipv6, 3)},
                                        {"Ann 10.0.0.2", "Bo fd00::3", "Cy 10.0.0.9"}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(Addresses(GamesSeen(c.sightings)), c.games) << c.what;
}

} // namespace
} // namespace qtt::discovery
