// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>

namespace qtt {

// Money and scores live as decimal text in their labels: read as a double, changed, and written
// back as plain digits (never an exponent, never a fraction), however large they grow.
double ReadNumber(const std::string& text);
std::string NumberText(double value);
std::string AddToNumber(const std::string& text, double amount);

} // namespace qtt
