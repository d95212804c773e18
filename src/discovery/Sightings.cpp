// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "discovery/Sightings.h"

#include "discovery/ServiceRecord.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace qtt::discovery {

namespace {

// Reduces many sightings to one game a name: Better ranks two by reach, then by interface index,
// and GamesSeen keeps the winner for each name in a map, whose key order sorts the result.
bool Better(const Sighting& one, const Sighting& other) {
    return std::tie(one.reach, one.interfaceIndex) < std::tie(other.reach, other.interfaceIndex);
}

} // namespace

std::vector<FoundGame> GamesSeen(const std::vector<Sighting>& sightings) {
    // A game is its name on its computer: a stranger's copy of the name from another computer
    // (on another network, where the names do not clash) is listed too, at its own address.
    std::map<std::pair<std::string, std::string>, const Sighting*> best;
    for (const Sighting& sighting : sightings) {
        const Sighting*& kept = best[{sighting.game.name, sighting.game.host}];
        if (kept == nullptr || Better(sighting, *kept)) kept = &sighting;
    }
    std::vector<FoundGame> games;
    games.reserve(best.size());
    for (const auto& [game, sighting] : best) {
        games.push_back(sighting->game);
        games.back().name = ReadableName(game.first);
    }
    // As the player reads them: a mark that shows nothing sorts nothing first.
    std::stable_sort(games.begin(), games.end(), [](const FoundGame& one, const FoundGame& other) {
        return one.name < other.name;
    });
    return games;
}

} // namespace qtt::discovery
