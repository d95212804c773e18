// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a player may rely on, however the game was driven: each check gives the empty text when
// all is well, else what is wrong.
#include <string>

namespace qtt {
class App;
}

namespace qtt::test {

// After every event, whatever is running: a known status text, money and settled scores as plain
// digits, only marks and the banner on the board, Start and Stop never both enabled, and no
// music without a game.
std::string CheckEveryEvent(App& app);

// When no handler is running: no attack under way, the main window at its normal size (or just
// wider, with the Planned Warfare panel open and waiting for a strike), the virus message gone,
// no timer left fired, the music closed and the cut-scene closed.
std::string CheckAtRest(App& app);

// The main window's outer size in twips with both panels hidden, and its width with the Planned
// Warfare panel open.
inline constexpr double kNormalWidth = 6150;
inline constexpr double kNormalHeight = 4020;
inline constexpr double kWarfareOpenWidth = 8055;

} // namespace qtt::test
