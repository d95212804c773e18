// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "discovery/ServiceRecord.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace qtt::discovery {

namespace {

// Fits a game's name to its DNS label, rewrites names for display, and writes and reads the
// version entry. ReadableName takes a name one character at a time: DecodeOne reads it, HowShown
// says whether it shows, and Encode writes it back, so the result is valid UTF-8 whatever bytes
// came in. Nothing is kept between calls. Input that cannot be read gives U+FFFD or version 0
// instead of an error.
constexpr std::size_t kLabelBytes = 63;

bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

// One character of UTF-8 and its length; U+FFFD for one byte that starts none.
struct Decoded {
    char32_t character;
    std::size_t length;
};

constexpr char32_t kReplacement = 0xFFFD;

// The text must not be empty, as its first byte is read unchecked. The length returned is at least
// 1, so a caller that drops that many bytes gets to the end. A malformed sequence costs only its
// first byte, and the next call starts on the byte after it.
Decoded DecodeOne(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80U) return {lead, 1};
    // clang-format off
    struct Form { unsigned char leadMask, leadBits; std::size_t length; char32_t lowest; };
    // The mask picks the bits that mark the length and leadBits is what they must read. 0xE2 fails
    // the first row (masked it is 0xE0, not 0xC0) and matches the second, so three bytes are due.
    constexpr Form kForms[] = {
        {0xE0, 0xC0, 2, 0x80},
        {0xF0, 0xE0, 3, 0x800},
        {0xF8, 0xF0, 4, 0x10000},
    };
    // clang-format on
    for (const Form& form : kForms) {
        if ((lead & form.leadMask) != form.leadBits) continue;
        // Must come before the loop below, which reads form.length bytes without checking the
        // size.
        if (text.size() < form.length) return {kReplacement, 1};
        // The inverted mask leaves the lead's share of the value, and each later byte adds six
        // bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        char32_t character = lead & static_cast<unsigned char>(~form.leadMask);
        for (std::size_t i = 1; i < form.length; ++i) {
            if (!ContinuesCharacter(text[i])) return {kReplacement, 1};
            character = (character << 6U) | (byte(i) & 0x3FU);
        }
        const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
        // A value below the form's lowest was written longer than it needs: C0 AF would give 0x2F,
        // a plain slash.
        if (character < form.lowest || character > 0x10FFFF || surrogate) return {kReplacement, 1};
        return {character, form.length};
    }
    // Left over are a continuation byte with no lead before it and the bytes 0xF8 to 0xFF.
    return {kReplacement, 1};
}

void Encode(char32_t character, std::string& out) {
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0U | (character >> 6U));
        out += static_cast<char>(0x80U | (character & 0x3FU));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xE0U | (character >> 12U));
        out += static_cast<char>(0x80U | ((character >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (character & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (character >> 18U));
        out += static_cast<char>(0x80U | ((character >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((character >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (character & 0x3FU));
    }
}

enum class Shown : std::uint8_t { AsItIs, AsSpace, Not };

// Control characters, the separators of lines and paragraphs, and the marks, embeddings,
// overrides and isolates of the direction of text (and the byte order mark, which shows nothing).
Shown HowShown(char32_t c) {
    // clang-format off
    struct Range { char32_t first, last; Shown shown; };
    constexpr Range kRanges[] = {
        {0x0000, 0x001F, Shown::AsSpace},
        {0x007F, 0x009F, Shown::AsSpace},
        {0x061C, 0x061C, Shown::Not},
        {0x200E, 0x200F, Shown::Not},
        {0x2028, 0x2029, Shown::AsSpace},
        {0x202A, 0x202E, Shown::Not},
        {0x2066, 0x2069, Shown::Not},
        {0xFEFF, 0xFEFF, Shown::Not},
    };
    // clang-format on
    for (const Range& range : kRanges)
        if (c >= range.first && c <= range.last) return range.shown;
    return Shown::AsItIs;
}

} // namespace

std::string ReadableName(std::string_view name) {
    std::string readable;
    bool spaceDue = false;
    while (!name.empty()) {
        const auto [read, length] = DecodeOne(name);
        name.remove_prefix(length);
        const Shown shown = read == U' ' ? Shown::AsSpace : HowShown(read);
        switch (shown) {
        case Shown::AsItIs:
            // A space is written only once a shown character follows it, so a run gives one and a
            // trailing run gives none; the test for empty drops a leading run.
            if (spaceDue && !readable.empty()) readable += ' ';
            spaceDue = false;
            Encode(read, readable);
            break;
        case Shown::AsSpace: spaceDue = true; break;
        // A space already due stays due, so a hidden mark between two spaces does not make them
        // two.
        case Shown::Not: break;
        }
    }
    return readable;
}

std::string InstanceName(std::string name) {
    if (name.size() <= kLabelBytes) return name;
    // name[end] is the first byte left out. If it continues a character, the cut moves back to
    // that character's lead: with 62 ASCII letters and then C3 A9, byte 63 is A9, so end becomes
    // 62 and the whole character goes.
    std::size_t end = kLabelBytes;
    while (end > 0 && ContinuesCharacter(name[end])) --end;
    name.resize(end);
    return name;
}

std::string VersionEntry(int version) { return "v=" + std::to_string(version); }

int VersionIn(const std::vector<std::string>& txt) {
    for (const std::string& entry : txt) {
        const std::string_view text(entry);
        // Without a '=' find gives npos and the key is the whole entry, which the size test below
        // tells apart from "v=".
        const std::string_view key = text.substr(0, text.find('='));
        if (key != "v" && key != "V") continue;
        // Only the first entry of a key counts.
        if (key.size() == text.size()) return 0;
        const std::string_view value = text.substr(key.size() + 1);
        int version = 0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), version);
        // The end test refuses digits with something after them, such as "3a"; an empty value or
        // one too large for an int comes back as an error.
        if (error != std::errc() || end != value.data() + value.size()) return 0;
        return version;
    }
    return 0;
}

} // namespace qtt::discovery
