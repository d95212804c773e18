// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Rounds.h"

#include "forms/Wait.h"

namespace qtt {

// Moves a game between idle, playing and a fresh round by changing only its controls: the squares,
// numbered 1 to 9, the buttons and the status caption. ClearBoard is the step that starting and
// resetting share.
void ClearBoard(GameState& game) {
    for (int n = 1; n <= 9; ++n) game.Square(n).SetCaption("");
}

void StartGame(GameState& game) {
    game.start.SetEnabled(false);
    game.stop.SetEnabled(true);
    ClearBoard(game);
    game.status.SetCaption(text::kXsTurn);
}

void StopGame(GameState& game, const std::function<void()>& stopMusic) {
    game.start.SetEnabled(true);
    game.stop.SetEnabled(false);
    // The default argument is an empty function, which would throw if called.
    if (stopMusic) stopMusic();
    game.status.SetCaption(text::kPressStart);
}

void RoundReset(GameState& game) {
    Wait(2);
    ClearBoard(game);
    game.status.SetCaption(text::kXsTurn);
    game.roundReset.SetEnabled(false);
}

} // namespace qtt
