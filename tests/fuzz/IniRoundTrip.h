// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qtt::fuzz {

// The file-backed round trip, through real files, syncs and renames: lays `bytes` down as a
// settings file, reads a set of keys, writes one key chosen by `choice` and checks that:
// - the write succeeds and the key then reads back as written (cut to 254 characters);
// - every other key reads as it did before the write;
// - the file changed only by the key's own line, a new key line, or a new section at the end
//   (an unbroken last line may gain its line break), and no temporary file is left;
// - the same edit written in place over a copy of the old file (as for a folder that takes no
//   new files) gives the very same bytes.
// Returns a description of the first fault, or the empty text.
std::string CheckRoundTrip(const std::string& bytes, std::uint64_t choice);

// The same round trip on memory buffers, for many more inputs a second: the reader and the
// edit planner run over the bytes cut into pieces of a size chosen by the input, against an
// independent reading of the rules (IniChecks.h). The first byte of `input` chooses the piece
// size and the value cap, the second the write, the third the other key compared; the rest is
// the file.
std::string CheckMemoryRoundTrip(std::string_view input);

} // namespace qtt::fuzz
