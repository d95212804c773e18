// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>

namespace qtt {

// Gives every window with a caption bar the game's icon, a picture file in the program's folder.
void UseProgramIcon(const std::string& name);

} // namespace qtt
