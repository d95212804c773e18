// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <iterator>
#include <vector>

#include "attacks/AttackRun.h"
#include "attacks/Erase.h"
#include "forms/Wait.h"

namespace qtt {
namespace {

// The Atomic Bomb: the target, then half a second later the rest of the blast at once.
struct Blast {
    int square; // the target
    std::vector<int> further;
};

// clang-format off
const Blast kAtomicBomb[] = {
    // target, further squares
    {1, {2, 4, 5}},
    {2, {3, 5, 6}},
    {3, {2, 5, 6}},
    {4, {1, 5, 7}},
    {5, {4, 6, 8, 2}},
    {6, {3, 5, 9}},
    {7, {4, 5, 8, 2}}, // square 2 too, beyond the block around 7
    {8, {4, 5, 7}},
    {9, {5, 6, 8}},
};
// clang-format on

// The Napalm Sweep: three squares of a line through the target, 0.2 s apart.
struct Sweep {
    int square, second, third; // the target first
};

constexpr Sweep kNapalmSweep[] = {
    {1, 2, 3}, // top row
    {2, 5, 8}, // middle column
    {3, 6, 9}, // right column
    {4, 5, 6}, // middle row
    {5, 7, 3}, // rising diagonal
    {6, 3, 9}, // right column, upwards first
    {7, 8, 9}, // bottom row
    {8, 5, 2}, // middle column, upwards
    {9, 5, 1}, // falling diagonal, upwards
};

constexpr double kBlastDelay = 0.5;
constexpr double kSweepDelay = 0.2;

void AtomicBomb(GameState& game, int target) {
    EraseSquare(game, target);
    Wait(kBlastDelay);
    for (int n : RowFor(kAtomicBomb, target).further) EraseSquare(game, n);
}

void NapalmSweep(GameState& game, int target) {
    const Sweep& sweep = RowFor(kNapalmSweep, target);
    EraseSquare(game, target);
    Wait(kSweepDelay);
    EraseSquare(game, sweep.second);
    Wait(kSweepDelay);
    EraseSquare(game, sweep.third);
}

void Missile(GameState& game, int target) { EraseSquare(game, target); }

// The weapons of Option1 to Option3; Option4 (Cancel Attack) carries none.
using Weapon = void (*)(GameState&, int target);
constexpr Weapon kWeapons[] = {AtomicBomb, NapalmSweep, Missile};

// Read once when the strike starts, so that a choice made during the strike's pauses is kept
// for the next strike instead of firing a second weapon now.
Weapon ChosenWeapon(const Battlefield& field) {
    for (std::size_t i = 0; i < std::size(kWeapons); ++i)
        if (field.weapons[i]->Value()) return kWeapons[i];
    return nullptr;
}

} // namespace

void Strike(Battlefield& field, int target) {
    if (AttackUnderWay() || !field.game.GameRunning()) return;
    if (target < 1 || target > 9) return;
    AttackRun run(field);
    if (const Weapon weapon = ChosenWeapon(field)) weapon(field.game, target);
    // With no weapon chosen the strike still costs the turn.
    WasteTurn(field.game);
    CloseWarfarePanel(field);
}

} // namespace qtt
