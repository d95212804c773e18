// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/IniLineParser.h"

#include <algorithm>
#include <limits>

namespace qtt::ini {

namespace {

// Works on ASCII alone, whatever the locale, so bytes of UTF-8 letters are compared exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool HasBlankEdge(std::string_view name) {
    return !name.empty() && (IsBlank(name.front()) || IsBlank(name.back()));
}

constexpr std::string_view kBlanks = " \t";

} // namespace

// An empty wanted name must fail from the start: Matches would otherwise hold before any byte was
// fed.
NameMatcher::NameMatcher(std::string_view wanted)
    : wanted_(wanted), failed_(wanted.empty() || HasBlankEdge(wanted)) {}

// With "key" wanted, " Key " matches, "ke" falls short in Matches, and "key x" fails at the x.
// Blanks inside a wanted name are compared like other bytes.
void NameMatcher::Feed(std::string_view bytes) {
    for (const char c : bytes) {
        if (failed_) return;
        if (!started_) {
            if (IsBlank(c)) continue;
            started_ = true;
        }
        if (seen_ < wanted_.size()) {
            failed_ = LowerAscii(c) != LowerAscii(wanted_[seen_]);
        } else {
            failed_ = !IsBlank(c); // only trailing blanks may follow the name
        }
        ++seen_;
    }
}

// The largest cap is kept as it is, since adding one would wrap the limit to 0.
ValueCollector::ValueCollector(std::size_t cap)
    : cap_(cap), headLimit_(cap == std::numeric_limits<std::size_t>::max() ? cap : cap + 1) {}

void ValueCollector::Feed(std::string_view bytes) {
    if (!started_) {
        const std::size_t first = bytes.find_first_not_of(kBlanks);
        if (first == std::string_view::npos) return;
        bytes.remove_prefix(first);
        started_ = true;
    }
    // Once the head is full this appends nothing, but the code below must still run to find where
    // the value ends.
    head_.append(bytes.substr(0, headLimit_ - std::min(head_.size(), headLimit_)));
    const std::size_t last = bytes.find_last_not_of(kBlanks);
    if (last != std::string_view::npos) {
        // seen_ still counts only the earlier pieces here. Fed `"ab` and then `c"  `, the length
        // becomes 3 and then 3 + 1 + 1 = 5, leaving out the trailing blanks.
        trimmedLength_ = seen_ + last + 1;
        lastNonBlank_ = bytes[last];
    }
    seen_ += bytes.size();
}

std::string ValueCollector::Result() const {
    std::size_t begin = 0;
    std::size_t end = trimmedLength_;
    // At least two bytes are needed, so that a lone quote is not taken for both the opening and
    // the closing one.
    if (end >= 2 && head_.front() == '"' && lastNonBlank_ == '"') {
        begin = 1;
        --end;
    }
    // `end` may lie far beyond the kept head, but the cap bounds the copy. With cap 3, `"abc"`
    // keeps `"abc` as its head and gives abc.
    return head_.substr(begin, std::min(end - begin, cap_));
}

LineParser::LineParser(std::string_view section, std::string_view key, std::size_t valueCap)
    : section_(section), key_(key), valueCap_(valueCap) {}

// value_ is left alone here; it is replaced only when a wanted key line is met, so the last value
// found outlives later lines.
void LineParser::Start(bool inWantedSection) {
    inWantedSection_ = inWantedSection;
    state_ = State::Leading;
    kind_ = LineKind::Blank;
    wanted_ = false;
}

void LineParser::Feed(std::string_view bytes) {
    // A step may use only part of the piece and change the state; the loop then hands the rest to
    // the new state.
    while (!bytes.empty()) {
        std::size_t used = bytes.size();
        switch (state_) {
        case State::Leading: used = FeedLeading(bytes); break;
        case State::Header: used = FeedHeader(bytes); break;
        case State::KeyName: used = FeedKeyName(bytes); break;
        case State::Value: value_.Feed(bytes); break;
        case State::Done: return;
        }
        bytes.remove_prefix(used);
    }
}

void LineParser::Finish() {
    // A '[' never closed, or a name never followed by '=', is no header and no key.
    if (state_ == State::Header || state_ == State::KeyName) kind_ = LineKind::Other;
    state_ = State::Done;
}

std::size_t LineParser::FeedLeading(std::string_view bytes) {
    const std::size_t first = bytes.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return bytes.size();
    const char c = bytes[first];
    if (c == '[') {
        kind_ = LineKind::Header;
        name_ = NameMatcher(section_);
        state_ = State::Header;
        return first + 1;
    }
    if (c == ';' || c == '#') {
        kind_ = LineKind::Comment;
        state_ = State::Done;
        return bytes.size();
    }
    kind_ = LineKind::Key;
    // Outside a wanted section the matcher gets an empty name, which matches nothing, so the line
    // is still sorted as a key but is not wanted.
    name_ = NameMatcher(inWantedSection_ ? key_ : std::string_view());
    state_ = State::KeyName;
    // The first byte is not used up, as it belongs to the name.
    return first;
}

std::size_t LineParser::FeedHeader(std::string_view bytes) {
    const std::size_t close = bytes.find(']');
    // Without a ']' substr takes the whole piece, and the name goes on in the next one.
    name_.Feed(bytes.substr(0, close));
    if (close == std::string_view::npos) return bytes.size();
    wanted_ = name_.Matches();
    state_ = State::Done;
    return bytes.size();
}

std::size_t LineParser::FeedKeyName(std::string_view bytes) {
    const std::size_t equals = bytes.find('=');
    name_.Feed(bytes.substr(0, equals));
    if (equals == std::string_view::npos) return bytes.size();
    wanted_ = name_.Matches();
    if (wanted_) {
        value_ = ValueCollector(valueCap_);
        state_ = State::Value;
    } else {
        state_ = State::Done;
    }
    // Only the first '=' divides the line: "a=b=c" has the key a and the value "b=c".
    return equals + 1;
}

} // namespace qtt::ini
