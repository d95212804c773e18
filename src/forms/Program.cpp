// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Program.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace qtt {
namespace {

std::function<void()> terminator;

} // namespace

void InstallTerminator(std::function<void()> t) { terminator = std::move(t); }

void EndProgram() {
    if (terminator) terminator();
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace qtt
