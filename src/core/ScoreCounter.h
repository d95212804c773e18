// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "forms/Controls.h"
#include "forms/Timer.h"

namespace qtt {

// Adds a point to the score label with the sliding animation, then disables its timer.
void ScoreCounterRun(Label& score, Timer& timer);

} // namespace qtt
