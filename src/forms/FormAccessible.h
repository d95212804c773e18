// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace qtt {

// Gives the forms' windows, labels and buttons their own reading by assistive technology; once
// for the program, however often it is called.
void InstallFormAccessibility();

} // namespace qtt
