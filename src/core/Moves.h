#pragma once
#include "core/GameState.h"

namespace qtt {

// A click on Square n (its big label or its top strip).
void SquareMove(GameState& game, int n);

} // namespace qtt
