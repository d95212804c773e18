// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/player/MciCommand.h"

#include "sound/common/MusicErrors.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

namespace qtt {

namespace {

// Turns the text of one music command into an MciCommand. ParseMciCommand first splits the whole
// text into Tokens, which remember whether a word stood in double quotes, then finds the parser
// for the first word in kVerbs. That parser takes the other words in a fixed order through
// Arguments, which keeps the position, and ends in Finish, so a leftover word is an error too. The
// first failure ends the parsing, and its code is passed up unchanged.
struct Token {
    std::string text;
    bool quoted = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes beyond ASCII would be as a signed char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A quoted word runs to the next quote, which must end the word: nothing inside the quotes
// can start another word, and no quote may appear anywhere else.
int ReadQuoted(std::string_view text, std::size_t& at, std::vector<Token>& tokens) {
    const auto close = text.find('"', at + 1);
    if (close == std::string_view::npos) return FailWith(kMusicBadSyntax, "unterminated quotes");
    if (close + 1 < text.size() && !IsBlank(text[close + 1])) {
        return FailWith(kMusicBadSyntax, "text right after a closing quote");
    }
    // With `"a b" type` and `at` 0, `close` is 4: the three characters from 1 become the word, and
    // `at` moves to 5, the blank. An empty pair of quotes gives an empty quoted word.
    tokens.push_back({std::string(text.substr(at + 1, close - at - 1)), true});
    at = close + 1;
    return kMusicOk;
}

// Tokenize calls this on a character that is neither blank nor a quote, so the word has at least
// one character and `at` moves on.
int ReadPlain(std::string_view text, std::size_t& at, std::vector<Token>& tokens) {
    const auto start = at;
    while (at < text.size() && !IsBlank(text[at])) {
        if (text[at] == '"') return FailWith(kMusicBadSyntax, "a quote inside a word");
        ++at;
    }
    tokens.push_back({std::string(text.substr(start, at - start)), false});
    return kMusicOk;
}

int Tokenize(std::string_view text, std::vector<Token>& tokens) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsBlank(text[at])) {
            ++at;
            continue;
        }
        const int result =
            text[at] == '"' ? ReadQuoted(text, at, tokens) : ReadPlain(text, at, tokens);
        if (result != kMusicOk) return result;
    }
    return kMusicOk;
}

// Walks the arguments after the verb, one expectation at a time.
class Arguments {
public:
    explicit Arguments(const std::vector<Token>& tokens) : tokens_(tokens) {}

    // Moves on only when the word matches, so a caller can try an optional word and go on if it is
    // absent. `word` must be in lower case, as only the token is lowered.
    bool Keyword(std::string_view word) {
        if (!HasMore() || tokens_[next_].quoted || Lower(tokens_[next_].text) != word) return false;
        ++next_;
        return true;
    }
    // Takes any unquoted word, keywords included: in `play from 1` the alias is "from", and Finish
    // then refuses the "1".
    bool Alias(std::string& alias) {
        if (!HasMore() || tokens_[next_].quoted) return false;
        alias = Lower(tokens_[next_++].text);
        return true;
    }
    // Unlike an alias, the text keeps its case, since it is a file name.
    bool Quoted(std::string& text) {
        if (!HasMore() || !tokens_[next_].quoted) return false;
        text = tokens_[next_++].text;
        return true;
    }
    bool HasMore() const { return next_ < tokens_.size(); }
    // Only valid while HasMore is true.
    const std::string& Peek() const { return tokens_[next_].text; }

private:
    const std::vector<Token>& tokens_;
    // Word 0 is the verb, which ParseMciCommand has already read.
    std::size_t next_ = 1;
};

int Malformed(const std::string& why) { return FailWith(kMusicBadSyntax, why); }

int Finish(const Arguments& arguments) {
    if (arguments.HasMore()) return Malformed("unexpected word \"" + arguments.Peek() + "\"");
    return kMusicOk;
}

int ParseOpen(Arguments& arguments, MciCommand& command) {
    if (!arguments.Quoted(command.path)) return Malformed("the file name must be in double quotes");
    if (!arguments.Keyword("type") || !arguments.Keyword("sequencer")) {
        return Malformed("expected \"type sequencer\" after the file name");
    }
    if (!arguments.Keyword("alias") || !arguments.Alias(command.alias)) {
        return Malformed("expected \"alias\" and a name");
    }
    return Finish(arguments);
}

int ParseAliasOnly(Arguments& arguments, MciCommand& command) {
    if (!arguments.Alias(command.alias)) return Malformed("expected a device alias");
    return Finish(arguments);
}

int ParsePlay(Arguments& arguments, MciCommand& command) {
    if (!arguments.Alias(command.alias)) return Malformed("expected a device alias");
    if (arguments.Keyword("from")) {
        std::string position;
        // Digits stay text, so a long number cannot overflow. A word that is not all digits is a
        // syntax error, while `from 2` and even `from 01` are a bad position.
        if (!arguments.Alias(position) || position.empty() ||
            !std::all_of(position.begin(), position.end(),
                         [](unsigned char c) { return std::isdigit(c); })) {
            return Malformed("expected a number after \"from\"");
        }
        // The sequencer counts milliseconds from 1; both 0 and 1 mean the very beginning.
        if (position != "0" && position != "1") return FailWith(kMusicBadPosition);
        command.fromStart = true;
    }
    return Finish(arguments);
}

int ParseStatus(Arguments& arguments, MciCommand& command) {
    if (!arguments.Alias(command.alias)) return Malformed("expected a device alias");
    if (!arguments.Keyword("mode")) return Malformed("only \"mode\" can be asked for");
    return Finish(arguments);
}

// `word` is compared with the lowered verb, so it must be in lower case.
struct VerbSyntax {
    std::string_view word;
    MciVerb verb;
    int (*parse)(Arguments&, MciCommand&);
};

constexpr std::array kVerbs{
    VerbSyntax{"open", MciVerb::Open, ParseOpen},
    VerbSyntax{"play", MciVerb::Play, ParsePlay},
    VerbSyntax{"status", MciVerb::Status, ParseStatus},
    VerbSyntax{"stop", MciVerb::Stop, ParseAliasOnly},
    VerbSyntax{"close", MciVerb::Close, ParseAliasOnly},
};

} // namespace

int ParseMciCommand(const std::string& text, MciCommand& command) {
    std::vector<Token> tokens;
    if (const int result = Tokenize(text, tokens); result != kMusicOk) return result;
    if (tokens.empty()) return Malformed("the command is empty");
    if (tokens.front().quoted) return FailWith(kMusicUnknownCommand);
    const std::string verb = Lower(tokens.front().text);
    for (const auto& syntax : kVerbs) {
        if (syntax.word != verb) continue;
        // Clears what an earlier command left, such as `fromStart`. From here on a failure leaves
        // `command` partly filled; the failures above leave it untouched.
        command = MciCommand{};
        command.verb = syntax.verb;
        Arguments arguments(tokens);
        return syntax.parse(arguments, command);
    }
    return FailWith(kMusicUnknownCommand);
}

} // namespace qtt
