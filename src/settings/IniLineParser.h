// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qtt::ini {

// Blanks are spaces and tabs only; every other byte, a lone carriage return or a NUL included,
// is data.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Tells whether a name read in pieces equals the wanted one, without keeping the name, so a
// line of any length costs no memory. Blanks around the name do not count, and ASCII letters
// match whatever their case. An empty wanted name, or one with blanks around it, matches nothing.
class NameMatcher {
public:
    explicit NameMatcher(std::string_view wanted = {});
    void Feed(std::string_view bytes);
    bool Matches() const { return !failed_ && seen_ >= wanted_.size(); }

private:
    std::string_view wanted_;
    std::size_t seen_ = 0; // bytes since the first non-blank one
    bool started_ = false;
    bool failed_ = false;
};

// Keeps what a reader can get back of a value read in pieces: at most `cap` bytes, once the
// blanks around the value and one pair of enclosing double quotes are taken off. Only the head
// of the value and its last non-blank byte are kept, so a huge value costs no memory.
class ValueCollector {
public:
    explicit ValueCollector(std::size_t cap = 0);
    void Feed(std::string_view bytes);
    std::string Result() const;

private:
    std::size_t cap_;
    std::size_t headLimit_;         // cap + 1: room for an opening quote
    std::string head_;              // the first bytes of the value
    std::size_t seen_ = 0;          // bytes since the first non-blank one
    std::size_t trimmedLength_ = 0; // up to and including the last non-blank byte
    char lastNonBlank_ = 0;
    bool started_ = false;
};

enum class LineKind : std::uint8_t {
    Blank,   // nothing but blanks
    Comment, // first non-blank byte ';' or '#'
    Header,  // '[' name ']', anything after the ']' ignored
    Key,     // name '=' value
    Other,   // anything else: no '=', or a '[' without ']'; skipped by readers
};

// Sorts one line, fed in pieces without its line break, and picks out what a search for one
// section and key needs. Only lines of a matching section are searched for the key.
class LineParser {
public:
    LineParser(std::string_view section, std::string_view key, std::size_t valueCap);

    void Start(bool inWantedSection);
    void Feed(std::string_view bytes);
    void Finish();

    LineKind Kind() const { return kind_; }
    // A header naming the wanted section, or a key line of the wanted key in a wanted section.
    bool IsWanted() const { return wanted_; }
    std::string Value() const { return value_.Result(); }

private:
    enum class State : std::uint8_t { Leading, Header, KeyName, Value, Done };

    std::size_t FeedLeading(std::string_view bytes);
    std::size_t FeedHeader(std::string_view bytes);
    std::size_t FeedKeyName(std::string_view bytes);

    std::string_view section_;
    std::string_view key_;
    std::size_t valueCap_;
    bool inWantedSection_ = false;
    State state_ = State::Leading;
    LineKind kind_ = LineKind::Blank;
    bool wanted_ = false;
    NameMatcher name_;
    ValueCollector value_;
};

} // namespace qtt::ini
