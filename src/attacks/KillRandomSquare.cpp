// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attacks/AttackRun.h"
#include "attacks/Erase.h"

namespace qtt {

void KillRandomSquare(Battlefield& field) {
    if (AttackUnderWay() || !field.game.GameRunning()) return;
    AttackRun run(field);
    EraseSquare(field.game, RandomSquare());
    WasteTurn(field.game);
}

} // namespace qtt
