// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Onlooker.h"

namespace qtt {
namespace {

Onlooker* installed = nullptr;

} // namespace

void InstallOnlooker(Onlooker* onlooker) { installed = onlooker; }
Onlooker* TheOnlooker() { return installed; }

} // namespace qtt
