// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "words/Words.h"
#include <functional>

namespace qtt {

// The program's title, shown on message boxes given no title of their own.
inline constexpr const char* kProgramTitle = GAME_TEXT("MsgBox", "quarn tac toe");

// Ends the program at once: no other unload handler runs and no waiting handler resumes.
[[noreturn]] void EndProgram();
// Tests put their own ending in place; it must not return (throw or exit).
void InstallTerminator(std::function<void()> terminator);

} // namespace qtt
