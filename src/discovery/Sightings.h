// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "discovery/FoundGame.h"

#include <cstdint>
#include <vector>

namespace qtt::discovery {

// How a guest would reach a game through one sighting, best first: IPv4 works wherever the game
// is; a link-local IPv6 address only through the interface it was seen on.
enum class Reach : std::uint8_t { Ipv4, Ipv6, Ipv6LinkLocal };

// One game as the network showed it on one interface over one address family: a game on a
// computer with two interfaces and both families is seen four times.
struct Sighting {
    FoundGame game;
    Reach reach = Reach::Ipv4;
    int interfaceIndex = 0;
};

// One entry a game (its name as announced, on the computer that announces it), from its best
// sighting (on the lowest interface among equals), its name as a player may read it
// (ReadableName), sorted by that name. Two names that read alike stay two entries, and so does
// one name from two computers, each with its own address.
std::vector<FoundGame> GamesSeen(const std::vector<Sighting>& sightings);

} // namespace qtt::discovery
