// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>

#include "core/GameState.h"

namespace qtt {

void StartGame(GameState& game);
// The music stops between enabling Start and showing "Press Start".
void StopGame(GameState& game, const std::function<void()>& stopMusic = {});
// The round reset, run by its timer: two seconds' pause, then an empty board and X to move.
void RoundReset(GameState& game);
void ClearBoard(GameState& game);

} // namespace qtt
