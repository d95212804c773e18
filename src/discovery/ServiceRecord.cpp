// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "discovery/ServiceRecord.h"

#include <charconv>
#include <string_view>

namespace qtt::discovery {

namespace {

// Builds and reads the texts of a game's announcement: an instance name that fits one DNS label,
// and a version entry that VersionIn can parse back.
constexpr std::size_t kLabelBytes = 63;

bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

} // namespace

std::string InstanceName(std::string name) {
    if (name.size() <= kLabelBytes) return name;
    // name[end] is the first byte dropped. A three-byte character at indexes 62 to 64 moves the
    // cut from 63 back to 62, so it goes whole.
    std::size_t end = kLabelBytes;
    while (end > 0 && ContinuesCharacter(name[end])) --end;
    name.resize(end);
    return name;
}

std::string VersionEntry(int version) { return "v=" + std::to_string(version); }

int VersionIn(const std::vector<std::string>& txt) {
    for (const std::string& entry : txt) {
        const std::string_view text(entry);
        const std::string_view key = text.substr(0, text.find('='));
        if (key != "v" && key != "V") continue;
        // Only the first entry of a key counts.
        if (key.size() == text.size()) return 0;
        const std::string_view value = text.substr(key.size() + 1);
        int version = 0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), version);
        // Parsing stops at the first non-digit: "3a" yields 3 but leaves end short of the value's
        // end, so it counts as 0.
        if (error != std::errc() || end != value.data() + value.size()) return 0;
        return version;
    }
    return 0;
}

} // namespace qtt::discovery
