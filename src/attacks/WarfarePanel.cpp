// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/Words.h"
#include <iterator>
#include <string>

#include "attacks/AttackRun.h"
#include "attacks/PanelSizes.h"

namespace qtt {
namespace {

// The help text while the mouse is over each weapon option, from Atomic Bomb to Cancel Attack.
const std::string kHelpTexts[] = {
    //~ shown-in Label26
    GAME_TEXT("Form1", "Destructiveness in its prime"),
    //~ shown-in Label26
    GAME_TEXT("Form1", "A sweep of the line chosen"),
    //~ shown-in Label26
    GAME_TEXT("Form1", "Destroy 1 square"),
    kCancelAttackHelp,
};

} // namespace

void OpenWarfarePanel(Battlefield& field) {
    if (AttackUnderWay()) return;
    Form& window = field.window;
    if (window.Width() >= kWarfarePanelWidth) return;
    if (!field.game.GameRunning()) return;
    AttackRun run(field);
    SlideWindow(window, kWarfarePanelOpening);
}

void CloseWarfarePanel(Battlefield& field) {
    AttackRun run(field);
    SlideWindow(field.window, kWarfarePanelClosing);
}

// Closes the panel, with or without a game; no turn is spent.
void CancelAttack(Battlefield& field) {
    if (AttackUnderWay()) return;
    CloseWarfarePanel(field);
}

void ShowWeaponHelp(Battlefield& field, int option) {
    if (option < 1 || option > static_cast<int>(std::size(kHelpTexts))) return;
    field.help.SetCaption(kHelpTexts[option - 1]);
}

} // namespace qtt
