// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace qtt::net::fuzz {

// Reads `input` as a limit (its first byte), a way to cut the stream (its second) and the
// stream (the rest), and checks the frame reader against a plain reading of the stream, whole
// and in pieces. The fault found, or "" when there is none.
std::string CheckFrames(std::string_view input);

} // namespace qtt::net::fuzz
