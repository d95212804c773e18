// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "core/GameState.h"

namespace qtt {

// A click on Square n (its big label or its top strip).
void SquareMove(GameState& game, int n);

} // namespace qtt
