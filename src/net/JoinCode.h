// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qtt::net {

// Six decimal digits, each code as likely as any other.
std::string MakeJoinCode();

// The six digits of a code as a player typed it ("123 456"); nothing when it is no code.
std::optional<std::string> ReadJoinCode(std::string_view typed);

} // namespace qtt::net
