// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/GameState.h"

namespace qtt {

// The Player refers to the game's own labels and timer, so changes made through it alter the game,
// even from a const GameState.
Player PlayerX(const GameState& g) {
    return {"X", g.moneyX, g.scoreX, g.scoreTimerX, text::kXWins, text::kXsTurn, text::kOsTurn};
}

Player PlayerO(const GameState& g) {
    return {"O", g.moneyO, g.scoreO, g.scoreTimerO, text::kOWins, text::kOsTurn, text::kXsTurn};
}

// Any mark but "X", even an empty one, gives O.
Player PlayerOf(const GameState& g, const std::string& mark) {
    return mark == "X" ? PlayerX(g) : PlayerO(g);
}

std::string MarkToMove(const GameState& g) {
    return g.status.Caption() == text::kXsTurn ? "X" : "O";
}

} // namespace qtt
