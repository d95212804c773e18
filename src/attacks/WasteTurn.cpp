// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attacks/Attacks.h"
#include "forms/Wait.h"

namespace qtt {

void WasteTurn(GameState& game) {
    // Decided before the pause: whatever happens during it, the turn goes to the other player.
    const std::string next = game.status.Caption() == text::kXsTurn ? text::kOsTurn : text::kXsTurn;
    game.status.SetCaption(text::kTurnWasted);
    Wait(0.3);
    game.status.SetCaption(next);
}

} // namespace qtt
