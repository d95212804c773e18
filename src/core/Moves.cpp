// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Moves.h"
#include "words/Words.h"

#include <vector>

#include "core/Numbers.h"

namespace qtt {
namespace {

// The lines through each square, each given by its two other squares, in the order tested.
struct Line {
    int a, b;
};
const std::vector<Line> kLinesThrough[10] = {
    {},
    /* 1 */ {{2, 3}, {4, 7}, {5, 9}},
    /* 2 */ {{1, 3}, {5, 8}},
    /* 3 */ {{1, 2}, {6, 9}, {5, 7}},
    /* 4 */ {{1, 7}, {5, 6}},
    /* 5 */ {{1, 9}, {2, 8}, {3, 7}, {4, 6}},
    /* 6 */ {{3, 9}, {4, 5}},
    /* 7 */ {{1, 4}, {3, 5}, {8, 9}},
    /* 8 */ {{2, 5}, {7, 9}},
    /* 9 */ {{1, 5}, {3, 6}, {7, 8}},
};

constexpr double kReward = 50;

bool CompletesLine(const GameState& game, const std::string& mark, int n) {
    for (const Line& line : kLinesThrough[n])
        if (game.Square(line.a).Caption() == mark && game.Square(line.b).Caption() == mark)
            return true;
    return false;
}

bool BoardFull(const GameState& game) {
    for (int n = 1; n <= 9; ++n)
        if (game.Square(n).Caption().empty()) return false;
    return true;
}

void Reward(GameState& game, const Player& player) {
    player.money.SetCaption(AddToNumber(player.money.Caption(), kReward));
    player.scoreTimer.SetEnabled(true);
    game.roundReset.SetEnabled(true);
}

// Tells whether the mark just written into Square n decided the round.
bool OutcomeCheck(GameState& game, const std::string& mark, int n) {
    const Player player = PlayerOf(game, mark);
    if (CompletesLine(game, mark, n)) {
        // The banner across the middle row, a piece a square.
        //~ shown-in Label4
        game.Square(4).SetCaption(GAME_TEXT("Form1", "WI"));
        //~ shown-in Label5
        game.Square(5).SetCaption(GAME_TEXT("Form1", "NN"));
        //~ shown-in Label6
        game.Square(6).SetCaption(GAME_TEXT("Form1", "ER"));
        game.status.SetCaption(player.winText);
        Reward(game, player);
        return true;
    }
    if (BoardFull(game)) {
        game.status.SetCaption(text::kDraw);
        Reward(game, player);
        return true;
    }
    return false;
}

void PlaceMark(GameState& game, const std::string& mark, int n, bool usesPendingTake) {
    game.Square(n).SetCaption(mark);
    if (usesPendingTake) game.pendingTake.SetText(text::kNothingPending);
    if (!OutcomeCheck(game, mark, n)) game.status.SetCaption(PlayerOf(game, mark).otherTurnText);
}

} // namespace

void SquareMove(GameState& game, int n) {
    if (!game.GameRunning()) return;
    const std::string pending = game.pendingTake.Text();
    if (pending == "O" || pending == "X") {
        // A bought square: the mark goes here whatever the square holds, whoever clicked.
        PlaceMark(game, pending, n, true);
        return;
    }
    if (!game.Square(n).Caption().empty()) return;
    PlaceMark(game, MarkToMove(game), n, false);
}

} // namespace qtt
