// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/MciErrors.h"

#include <array>

namespace qtt {

namespace {

struct ErrorText {
    MciError code;
    const char* text; // "%s" stands for the detail of the last failure
};

// Codes run from 1 without a gap, and Details has one slot more than this table, so a code is its
// own index: 13 entries give slots 0 to 13. A new code needs an entry here, or `at` in FailWith
// throws.
constexpr std::array kErrorTexts{
    ErrorText{kMciUnknownCommand, "The command is not recognized."},
    ErrorText{kMciBadSyntax, "The command is malformed: %s."},
    ErrorText{kMciAliasNotOpen, "The device alias is not open."},
    ErrorText{kMciAliasInUse, "The device alias is already open."},
    ErrorText{kMciSequencerBusy, "The MIDI sequencer is already open under another alias."},
    ErrorText{kMciFileUnreadable, "The file cannot be read: %s"},
    ErrorText{kMciNotMidi, "The file is not a valid MIDI file."},
    ErrorText{kMciNoSoundFont, "No General MIDI SoundFont was found (looked for %s)."},
    ErrorText{kMciSoundFontFailed, "The General MIDI SoundFont could not be loaded: %s"},
    ErrorText{kMciSynthFailed, "The MIDI synthesizer could not be started: %s"},
    ErrorText{kMciNoAudioDevice, "No audio output device could be opened: %s"},
    ErrorText{kMciPlayFailed, "The MIDI file could not be played: %s"},
    ErrorText{kMciBadPosition, "Playback can only start from the beginning (from 1)."},
};

using Details = std::array<std::string, kErrorTexts.size() + 1>;

Details& LastDetails() {
    static Details details;
    return details;
}

const ErrorText* FindText(int code) {
    for (const auto& entry : kErrorTexts) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

// Replaces the first "%s" only and doesn't scan the detail, so a file name containing "%s" stays
// intact. With "/a.mid", "The file cannot be read: %s" splits at 25 and ends in "/a.mid".
std::string Fill(const std::string& text, const std::string& detail) {
    const auto at = text.find("%s");
    if (at == std::string::npos) return text;
    return text.substr(0, at) + (detail.empty() ? "unknown cause" : detail) + text.substr(at + 2);
}

} // namespace

// Returns the code so that callers can fail in one statement. Omitting the detail clears the one
// from an earlier failure.
int FailWith(MciError code, std::string detail) {
    LastDetails().at(static_cast<std::size_t>(code)) = std::move(detail);
    return code;
}

std::string MciErrorDetail(int code) {
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (code < 0 || static_cast<std::size_t>(code) >= LastDetails().size()) return {};
    return LastDetails()[static_cast<std::size_t>(code)];
}

std::string MciGetErrorString(int code) {
    const ErrorText* entry = FindText(code);
    // kMciOk has no entry either, so 0 is described as unknown.
    if (entry == nullptr) return "Unknown music error code " + std::to_string(code) + ".";
    return Fill(entry->text, LastDetails().at(static_cast<std::size_t>(code)));
}

} // namespace qtt
