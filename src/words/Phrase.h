// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace qtt {

// A text made of a marked template and parts that are never translated (an address, a number,
// the splash's dots): %1, %2, ... in the template stand for the parts, in either language.
struct Phrase {
    std::string text;
    std::vector<std::string> parts = {};
    bool operator==(const Phrase&) const = default;
};

// The template with its parts put in.
inline std::string Fill(const std::string& text, const std::vector<std::string>& parts) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t part =
            i + 1 < text.size() ? std::size_t(text[i + 1] - '1') : parts.size();
        if (text[i] == '%' && part < parts.size() && part < 9) {
            filled += parts[part];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}
inline std::string English(const Phrase& phrase) { return Fill(phrase.text, phrase.parts); }

} // namespace qtt
