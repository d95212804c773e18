// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/Words.h"
#include <string>
#include <vector>

#include "attacks/AttackRun.h"
#include "attacks/Erase.h"
#include "attacks/PanelSizes.h"
#include "forms/Wait.h"

namespace qtt {
namespace {

//~ shown-in Label15
const std::string kSpreading = GAME_TEXT("Form1", "The Virus is spreading");
//~ shown-in Label15
const std::string kEnded = GAME_TEXT("Form1", "The Virus has ended");

// Where the virus goes from each start square. The start square is erased first; the paths
// follow no rule, so they are written out.
struct SpreadRow {
    int square;               // where it starts
    std::vector<int> further; // in the order they are erased, 0.4 s apart
    double extraPause;        // after the last erasure
    double endedFor;          // how long "The Virus has ended" stays up
};

// clang-format off
const SpreadRow kSpread[] = {
    // start, further squares, extra pause, ended for
    {1, {2, 5}, 0.4, 0.5},
    {2, {5, 4, 7}, 0.0, 0.7},
    {3, {5, 4}, 0.4, 0.7},
    {4, {7, 8, 9}, 0.0, 0.7},
    {5, {1, 3, 7, 9}, 0.0, 0.7},
    {6, {5, 3, 9}, 0.0, 0.7},
    {7, {4, 8, 1, 3}, 0.0, 0.7},
    {8, {6, 3, 2}, 0.0, 0.7},
    {9, {5, 3, 1}, 0.0, 0.7},
};
// clang-format on

constexpr double kBeforeMessage = 0.1;
constexpr double kStepPause = 0.4;

void Spread(Battlefield& field, const SpreadRow& row) {
    EraseSquare(field.game, row.square);
    Wait(kStepPause);
    field.virusMessage.SetCaption(kSpreading);
    Wait(kStepPause);
    for (std::size_t i = 0; i < row.further.size(); ++i) {
        if (i > 0) Wait(kStepPause);
        EraseSquare(field.game, row.further[i]);
    }
    Wait(row.extraPause);
    field.virusMessage.SetCaption(kEnded);
    Wait(row.endedFor);
}

} // namespace

void SquerpesSimplex(Battlefield& field) {
    if (AttackUnderWay() || !field.game.GameRunning()) return;
    AttackRun run(field);
    SlideWindow(field.window, kVirusPanelOpening);
    Wait(kBeforeMessage);
    field.virusMessage.SetCaption(kSpreading);
    Spread(field, RowFor(kSpread, RandomSquare()));
    field.virusMessage.SetCaption("");
    SlideWindow(field.window, kVirusPanelClosing);
    WasteTurn(field.game);
}

} // namespace qtt
