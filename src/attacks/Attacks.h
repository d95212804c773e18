// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <array>
#include <functional>

#include "core/GameState.h"
#include "forms/Form.h"
#include "words/Words.h"

namespace qtt {

// What the three attacks act on: the game, the main window whose size uncovers the two panels,
// the virus message, and the Planned Warfare panel's options and help text.
struct Battlefield {
    GameState& game;
    Form& window;                         // the main window (outer Width and Height)
    Label& virusMessage;                  // Label15
    std::array<OptionButton*, 4> weapons; // Atomic Bomb, Napalm Sweep, Missile, Cancel Attack
    Label& help;                          // Label26
};

// A random square from 1 to 9: the whole part of 9r + 1 for a uniform r in [0, 1), drawn afresh
// from the time of day every time.
int RandomSquare();
// Tests choose the draws; an empty function restores the time-of-day generator.
void InstallRandomSource(std::function<double()> source);

// "Turn Wasted" for 0.3 s, then the other player's turn.
void WasteTurn(GameState& game);

// True from an attack's click to its last step (panel animations and Cancel Attack's closing
// included): the board, the attack buttons, the strike grid and Cancel Attack ignore clicks
// meanwhile; the shop, Stop and the other windows do not.
bool AttackUnderWay();

void KillRandomSquare(Battlefield& field);   // Command5
void SquerpesSimplex(Battlefield& field);    // Command6
void OpenWarfarePanel(Battlefield& field);   // Command8
void Strike(Battlefield& field, int target); // the strike grid's labels
void CancelAttack(Battlefield& field);       // Option4's click
// Narrows the window back to its normal width; a window already that narrow stays as it is.
void CloseWarfarePanel(Battlefield& field);
void ShowWeaponHelp(Battlefield& field, int option); // mouse over Option1..Option4
// The panel's help as it opens, and again while the mouse is over Cancel Attack.
inline constexpr const char* kCancelAttackHelp =
    GAME_TEXT("Form1", "Click an attack method and hit a square to attack, click the cancel "
                       "option to forget planned warfare");

} // namespace qtt
