// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IniChecks.h"

#include <algorithm>
#include <vector>

namespace qtt::fuzz {

using namespace std::string_literals;

// Supplies the names and values for the settings file checks and judges what a write did to the
// file. ReferenceValue walks the text line by line to give the value a reader should find.
// EditFault splits the old and new texts into lines and accepts three shapes of change, told apart
// by how many lines were gained: none, one or two. Both rest on NextLine for what a line is and
// skip a leading byte-order mark. The helpers pass views into the caller's bytes, which must
// outlive them.
const std::array<std::string, 3> kSections = {"Options", "options", "Other"};
const std::array<std::string, 6> kKeys = {"Sound", "Player", "Random", "Squerpes", "Planned", "x"};
// No value has blanks at its ends, enclosing quotes or a line break, because reading strips or
// splits at these and the value would not come back as written. The s suffix keeps the zero byte
// inside the last one.
const std::array<std::string, 8> kValues = {
    "On", "Off", "Human", "Computer", "", "a=b;c", std::string(300, 'v'), "n\0l"s};

// Reads the number as mixed digits, the section changing fastest, so 3 * 6 * 8 = 144 choices in a
// row cover every combination. For 20: 20 % 3 = 2 is "Other", 20 / 3 = 6 and 6 % 6 = 0 is "Sound",
// 6 / 6 = 1 is "Off". The references point into the global arrays and stay valid after the return.
WriteChoice ChooseWrite(std::uint64_t choice) {
    return {kSections[choice % kSections.size()], kKeys[(choice / kSections.size()) % kKeys.size()],
            kValues[(choice / kSections.size() / kKeys.size()) % kValues.size()]};
}

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// A CR is not a blank, so a stray one stays part of a name or value.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The break is kept apart from the content, so that a CRLF turned into LF counts as a change.
struct Line {
    std::string_view content;
    std::string_view lineBreak;
    bool operator==(const Line&) const = default;
};

// The next line of `bytes` as the settings file defines lines: LF ends a line, a CR just before
// it is part of the break, any other CR is data. Takes the line off `bytes`.
Line NextLine(std::string_view& bytes) {
    const std::size_t lf = bytes.find('\n');
    // Without an LF the rest is one line with an empty break, even if it ends in a CR.
    if (lf == std::string_view::npos) {
        const Line last{bytes, {}};
        bytes = {};
        return last;
    }
    // For "a\r\nb" the LF is at 2 and the break starts at 1, giving "a" and "\r\n". The test for
    // lf > 0 keeps an LF at the very start from looking before the text.
    const std::size_t breakStart = lf > 0 && bytes[lf - 1] == '\r' ? lf - 1 : lf;
    const Line line{bytes.substr(0, breakStart), bytes.substr(breakStart, lf + 1 - breakStart)};
    bytes.remove_prefix(lf + 1);
    return line;
}

// A final line break adds no empty line after it: "a\n" is one line, and empty bytes give none.
std::vector<Line> SplitLines(std::string_view bytes) {
    std::vector<Line> lines;
    lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    while (!bytes.empty()) lines.push_back(NextLine(bytes));
    return lines;
}

// Works one way only: a line may gain a break but not lose or alter one.
bool SameOrBroken(const Line& before, const Line& after) {
    return before == after || (before.lineBreak.empty() && before.content == after.content &&
                               !after.lineBreak.empty());
}

// `count` must not exceed the size of either list. Only the last line of `a` may gain a break,
// since new lines can follow it.
bool SameLinesUpTo(const std::vector<Line>& a, const std::vector<Line>& b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const bool lastOfOld = i + 1 == a.size();
        if (!(a[i] == b[i] || (lastOfOld && SameOrBroken(a[i], b[i])))) return false;
    }
    return true;
}

bool IsEntry(const Line& line, std::string_view entry) {
    return line.content == entry && !line.lineBreak.empty();
}

bool ReplacedOneLine(const std::vector<Line>& a, const std::vector<Line>& b,
                     const std::string& entry) {
    if (a.size() != b.size()) return false;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        ++changed;
        if (b[i].content != entry || b[i].lineBreak != a[i].lineBreak) return false;
    }
    // No change at all passes too: the key may already have held this very value.
    return changed <= 1;
}

bool InsertedOneLine(const std::vector<Line>& a, const std::vector<Line>& b,
                     const std::string& entry) {
    if (b.size() != a.size() + 1) return false;
    // Starts at 1 because a key line needs its section header above it. Each place is tried, since
    // an equal line may already stand elsewhere.
    for (std::size_t j = 1; j <= a.size(); ++j) {
        if (!IsEntry(b[j], entry) || !SameLinesUpTo(a, b, j)) continue;
        if (std::equal(a.begin() + static_cast<std::ptrdiff_t>(j), a.end(),
                       b.begin() + static_cast<std::ptrdiff_t>(j + 1))) {
            return true;
        }
    }
    return false;
}

bool AppendedSection(const std::vector<Line>& a, const std::vector<Line>& b,
                     const std::string& section, const std::string& entry) {
    // An empty old file fits as well: the header and the entry are then the whole new file.
    if (b.size() != a.size() + 2 || !SameLinesUpTo(a, b, a.size())) return false;
    const Line& header = b[a.size()];
    return header.content == "[" + section + "]" && !header.lineBreak.empty() &&
           IsEntry(b[a.size() + 1], entry);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return bytes;
}

} // namespace

bool SameName(std::string_view a, std::string_view b) {
    // Passing both ends makes names of different lengths unequal instead of reading past the
    // shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

std::optional<std::string> ReferenceValue(std::string_view bytes, std::string_view section,
                                          std::string_view key, std::size_t cap) {
    bool inSection = false;
    for (bytes = WithoutByteOrderMark(bytes); !bytes.empty();) {
        const std::string_view line = Trim(NextLine(bytes).content);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            // A header without "]" leaves the current section as it was, and text after the "]" is
            // ignored. In "[ Other ]x" the bracket is at 8, so seven characters are taken and
            // trimmed to "Other".
            const std::size_t close = line.find(']');
            if (close != std::string_view::npos) {
                inSection = SameName(Trim(line.substr(1, close - 1)), section);
            }
            continue;
        }
        // The first "=" divides the line, so "Sound=a=b;c" has the value "a=b;c".
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos) continue;
        if (!SameName(Trim(line.substr(0, equals)), key)) continue;
        std::string_view value = Trim(line.substr(equals + 1));
        // Two characters are needed, or a lone quote would count as both ends. Blanks inside the
        // quotes survive, as trimming came before.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        // The first matching key wins. A cap of 0 gives an empty text, which is not the same as no
        // value.
        return std::string(value.substr(0, cap));
    }
    return std::nullopt;
}

std::string EditFault(const std::string& before, const std::string& after,
                      const std::string& section, const std::string& entry) {
    if (before.starts_with(kByteOrderMark) != after.starts_with(kByteOrderMark)) {
        return "byte-order mark lost or added";
    }
    const auto a = SplitLines(WithoutByteOrderMark(before));
    const auto b = SplitLines(WithoutByteOrderMark(after));
    // The section is compared only when it is new; whether a replaced or inserted line serves the
    // right section shows in the callers' reads.
    if (ReplacedOneLine(a, b, entry) || InsertedOneLine(a, b, entry) ||
        AppendedSection(a, b, section, entry)) {
        return {};
    }
    return "the write changed more than its own line";
}

} // namespace qtt::fuzz
