// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>

#include "core/GameState.h"

namespace qtt {

// Attacks erase whatever a square holds: a mark, a piece of the banner or nothing.
inline void EraseSquare(GameState& game, int n) { game.Square(n).SetCaption(""); }

// The row of an attack's table (a virus path, a blast, a sweep) for the square it starts from:
// each table has a row for every square, keyed by `square`.
template <class Row, std::size_t N> const Row& RowFor(const Row (&table)[N], int square) {
    return *std::find_if(std::begin(table), std::end(table),
                         [square](const Row& row) { return row.square == square; });
}

} // namespace qtt
