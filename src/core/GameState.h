// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "words/Words.h"
#include <array>
#include <string>

#include "forms/Controls.h"
#include "forms/Timer.h"

namespace qtt {

// The whole state of a game, held in the controls that show it: there is no second copy.
struct GameState {
    std::array<Label*, 9> squares; // Square n is squares[n - 1]
    Label& status;                 // StatusText
    TextBox& pendingTake;          // "0", or the mark bought with Take A Square
    CommandButton& start;          // running: Start disabled and Stop enabled
    CommandButton& stop;
    Label& moneyX;
    Label& moneyO;
    Label& scoreX;
    Label& scoreO;
    Timer& scoreTimerX; // the score counters
    Timer& scoreTimerO;
    Timer& roundReset;

    Label& Square(int n) const { return *squares[static_cast<std::size_t>(n - 1)]; }
    bool GameRunning() const { return !start.Enabled(); }
};

namespace text {
inline const std::string kPressStart = GAME_TEXT("Form1", "Press Start");
//~ shown-in Label10
inline const std::string kXsTurn = GAME_TEXT("Form1", "X's Turn");
//~ shown-in Label10
inline const std::string kOsTurn = GAME_TEXT("Form1", "O's Turn");
//~ shown-in Label10
inline const std::string kXWins = GAME_TEXT("Form1", "X wins");
//~ shown-in Label10
inline const std::string kOWins = GAME_TEXT("Form1", "O wins");
//~ shown-in Label10
inline const std::string kDraw = GAME_TEXT("Form1", "Draw!");
//~ shown-in Label10
inline const std::string kTurnWasted = GAME_TEXT("Form1", "Turn Wasted");
inline const std::string kNothingPending = "0";
} // namespace text

// What each mark owns.
struct Player {
    std::string mark;
    Label& money;
    Label& score;
    Timer& scoreTimer;
    const std::string& winText;
    const std::string& turnText;      // this player's own turn
    const std::string& otherTurnText; // after this player's undecided move
};

Player PlayerX(const GameState& game);
Player PlayerO(const GameState& game);
Player PlayerOf(const GameState& game, const std::string& mark);

// X moves when the status says exactly "X's Turn"; O under any other text.
std::string MarkToMove(const GameState& game);

} // namespace qtt
