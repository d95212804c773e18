// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>

namespace qtt {

// Loads a module of the program's folder and calls its entry, a function of no arguments that
// returns what the module offers; nullptr, with the reason in `error`, when the module or its
// entry cannot be found. A module stays loaded for the life of the program.
const void* LoadProgramModule(const char* file, const char* entry, std::string& error);

} // namespace qtt
