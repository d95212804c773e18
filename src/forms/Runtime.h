// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "words/Words.h"
#include <functional>
#include <string>

namespace qtt {

// Sets up what every window stands on (the wake-up for fired timers); called by each form.
void EnsureRuntime();

// "MS Sans Serif" and "Arial" become an installed font with the same metrics.
std::string MapFontFamily(const std::string& family);

// The program's title, shown on message boxes given no title of their own.
inline constexpr const char* kProgramTitle = GAME_TEXT("MsgBox", "quarn tac toe");

// Ends the program at once: no other unload handler runs and no waiting handler resumes.
[[noreturn]] void EndProgram();
// Tests put their own ending in place; it must not return (throw or exit).
void InstallTerminator(std::function<void()> terminator);

} // namespace qtt
