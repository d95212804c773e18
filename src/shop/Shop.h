// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <functional>

#include "core/GameState.h"

namespace qtt {

enum class Item : std::uint8_t { Sniper, TakeASquare, HydrogenBomb };

// Buy, for the player whose turn text is shown; the Sniper shows the cut-scene.
void Buy(GameState& game, Item item, const std::function<void()>& showCutScene);

// The key "1" on a shop item adds $1000 for the player whose turn text is shown.
void BonusKey(GameState& game, int keyAscii);

} // namespace qtt
