// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "seat/SharedWindows.h"

namespace qtt {

// The game's five windows as a second seat shares them; Exit there leaves the game to the host.
seat::SharedWindows SharedGameWindows();

} // namespace qtt
