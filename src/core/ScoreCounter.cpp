// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ScoreCounter.h"

#include "core/Numbers.h"
#include "forms/Wait.h"

namespace qtt {

void ScoreCounterRun(Label& score, Timer& timer) {
    const std::string oldText = score.Caption();
    const std::string newText = AddToNumber(oldText, 1);
    // The new number starts well to the right and slides in one space per frame.
    for (int spaces = 18; spaces >= 0; --spaces) {
        // Only the settled number is announced, not each frame.
        score.SetCaptionQuietly(oldText + std::string(static_cast<std::size_t>(spaces), ' ') +
                                newText);
        Wait(0.01);
    }
    score.SetCaption(newText);
    timer.SetEnabled(false);
}

} // namespace qtt
