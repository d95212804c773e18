// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game's name as anyone on the network may announce it, as the guest's list shows it.

#include "discovery/ServiceRecord.h"
#include "discovery/Sightings.h"

#include <gtest/gtest.h>

namespace qtt::discovery {
namespace {

TEST(ReadableName, OneLineInTheOrderWrittenWithNothingHidden) {
    // clang-format off
    const struct { const char* announced; const char* shown; } kCases[] = {
        {"quarn tac toe on kitchen",            "quarn tac toe on kitchen"},
        {"K\xC3\xBC" "che",                     "K\xC3\xBC" "che"},                 // Küche
        {"\xD7\x9E\xD7\x98\xD7\x91\xD7\x97",    "\xD7\x9E\xD7\x98\xD7\x91\xD7\x97"}, // Hebrew, kept
        {"\xF0\x9F\x8E\xB2 dice",               "\xF0\x9F\x8E\xB2 dice"},           // an emoji
        // A second line that would read as the address.
        {"kitchen\n(10.0.0.66:47811)",          "kitchen (10.0.0.66:47811)"},
        {"kitchen\r\n\t (10.0.0.66)",           "kitchen (10.0.0.66)"},
        {"a\xE2\x80\xA8" "b\xE2\x80\xA9" "c",   "a b c"},                           // U+2028, U+2029
        {"a\xC2\x85" "b",                       "a b"},                             // NEL, a C1 control
        {"a\x1B[31mb\x7F",                      "a [31mb"},                         // ESC, DEL
        // Turning the text round: RLO, LRO, PDF, RLE, LRE, the isolates, the marks, ALM, a BOM.
        {"\xE2\x80\xAE" "1187:66.0.0.01",       "1187:66.0.0.01"},
        {"a\xE2\x80\xAD" "b\xE2\x80\xAC" "c\xE2\x80\xAB" "d\xE2\x80\xAA" "e", "abcde"},
        {"a\xE2\x81\xA6" "b\xE2\x81\xA7" "c\xE2\x81\xA8" "d\xE2\x81\xA9" "e", "abcde"},
        {"a\xE2\x80\x8E" "b\xE2\x80\x8F" "c\xD8\x9C" "d\xEF\xBB\xBF" "e", "abcde"},
        {"  spaced   out  ",                    "spaced out"},
        {"\n\xE2\x80\xAE\n",                    ""},
        // Bytes that are no UTF-8: a lone continuation, a cut sequence, an overlong slash, a
        // surrogate, past U+10FFFF.
        {"a\x80" "b",                           "a\xEF\xBF\xBD" "b"},
        {"a\xE2\x80",                           "a\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xC0\xAF",                            "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80",                        "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF4\x90\x80\x80",                    "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    // clang-format on
    for (const auto& [announced, shown] : kCases)
        EXPECT_EQ(ReadableName(announced), shown) << announced;
}

// A stranger's "kitchen" with a mark that shows nothing beside the real one, its plain "kitchen"
// from a computer on another network, and a name that would sort first by a control character.
TEST(GamesSeen, NamesThatReadAlikeStayApartAndSortAsRead) {
    const std::vector<Sighting> sightings = {
        {{"kitchen", "a.local", "10.0.0.2", 47811, 1}, Reach::Ipv4, 2},
        {{"kitchen\xE2\x80\x8E", "b.local", "10.0.0.66", 47811, 1}, Reach::Ipv4, 2},
        {{"\x01zz", "c.local", "10.0.0.67", 47811, 1}, Reach::Ipv4, 2},
        {{"attic", "d.local", "10.0.0.3", 47811, 1}, Reach::Ipv4, 2},
        {{"kitchen", "e.local", "192.168.9.9", 47811, 1}, Reach::Ipv4, 1},
        // The real one over IPv6 as well: the same game.
        {{"kitchen", "a.local", "fd00::2", 47811, 1}, Reach::Ipv6, 2},
    };
    const std::vector<FoundGame> games = GamesSeen(sightings);
    std::vector<std::string> shown;
    shown.reserve(games.size());
    for (const FoundGame& game : games) shown.push_back(game.name + " " + game.address);
    EXPECT_EQ(shown,
              (std::vector<std::string>{"attic 10.0.0.3", "kitchen 10.0.0.2", "kitchen 192.168.9.9",
                                        "kitchen 10.0.0.66", "zz 10.0.0.67"}));
}

} // namespace
} // namespace qtt::discovery
