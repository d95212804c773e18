// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "core/GameState.h"

namespace qtt {

// Attacks erase whatever a square holds: a mark, a piece of the banner or nothing.
inline void EraseSquare(GameState& game, int n) { game.Square(n).SetCaption(""); }

} // namespace qtt
