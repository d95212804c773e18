// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qtt::fuzz {

// What the fuzzers read and write: names in several cases, and values that are short, empty,
// longer than a reader's buffer, or full of syntax.
inline constexpr std::size_t kBuffer = 255; // the game's read buffer: 254 characters
extern const std::array<std::string, 3> kSections;
extern const std::array<std::string, 6> kKeys;
extern const std::array<std::string, 8> kValues;

// One write chosen by a number, so that a fuzzer explores the choice too.
struct WriteChoice {
    const std::string& section;
    const std::string& key;
    const std::string& value;
};
WriteChoice ChooseWrite(std::uint64_t choice);

// ASCII letters alike whatever their case, as the settings file's names match.
bool SameName(std::string_view a, std::string_view b);

// An independent reading of the settings file's rules (PrivateProfile.h), written for clarity
// on the whole text at once: the value of `key` in `section` cut to `cap` bytes, or nothing.
std::optional<std::string> ReferenceValue(std::string_view bytes, std::string_view section,
                                          std::string_view key, std::size_t cap);

// Why the file `after` is not `before` changed only by the line "`entry`" of `section` (the
// key's line replaced, a new key line, or a new section at the end, an unbroken last line
// perhaps gaining its line break); the empty text when it is.
std::string EditFault(const std::string& before, const std::string& after,
                      const std::string& section, const std::string& entry);

} // namespace qtt::fuzz
