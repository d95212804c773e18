// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/common/MusicErrors.h"

#include <array>

#include "words/Phrase.h"
#include "words/Words.h"

namespace qtt {

namespace {

// Turns a music error code into a readable description, pairing a fixed text for the code with the
// detail stored at its latest failure. FailWith overwrites the slot for its code, and the lookups
// read that slot later, so a description reflects the most recent failure with that code, not a
// particular call.
struct ErrorText {
    MusicError code;
    const char* text; // "%1" stands for the detail of the last failure
};

// Entries are found by code, so their order is free, but their number sizes the detail array:
// codes must stay contiguous from 1. The 13 entries give 14 slots, 0 to 13, with slot 0 for
// kMusicOk.
constexpr std::array kErrorTexts{
    ErrorText{kMusicUnknownCommand, GAME_TEXT("MsgBox", "The command is not recognized.")},
    ErrorText{kMusicBadSyntax, GAME_TEXT("MsgBox", "The command is malformed: %1.")},
    ErrorText{kMusicAliasNotOpen, GAME_TEXT("MsgBox", "The device alias is not open.")},
    ErrorText{kMusicAliasInUse, GAME_TEXT("MsgBox", "The device alias is already open.")},
    ErrorText{kMusicSequencerBusy,
              GAME_TEXT("MsgBox", "The MIDI sequencer is already open under another alias.")},
    ErrorText{kMusicFileUnreadable, GAME_TEXT("MsgBox", "The file cannot be read: %1")},
    ErrorText{kMusicNotMidi, GAME_TEXT("MsgBox", "The file is not a valid MIDI file.")},
    ErrorText{kMusicNoSoundFont,
              GAME_TEXT("MsgBox", "No General MIDI SoundFont was found (looked for %1).")},
    ErrorText{kMusicSoundFontFailed,
              GAME_TEXT("MsgBox", "The General MIDI SoundFont could not be loaded: %1")},
    ErrorText{kMusicSynthFailed,
              GAME_TEXT("MsgBox", "The MIDI synthesizer could not be started: %1")},
    ErrorText{kMusicNoAudioDevice,
              GAME_TEXT("MsgBox", "No audio output device could be opened: %1")},
    ErrorText{kMusicPlayFailed, GAME_TEXT("MsgBox", "The MIDI file could not be played: %1")},
    ErrorText{kMusicBadPosition,
              GAME_TEXT("MsgBox", "Playback can only start from the beginning (from 1).")},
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

} // namespace

// Returns the code so that a caller can record and return a failure in one statement. An omitted
// detail clears the one left by an earlier failure.
int FailWith(MusicError code, std::string detail) {
    LastDetails().at(static_cast<std::size_t>(code)) = std::move(detail);
    return code;
}

std::string MusicErrorDetail(int code) {
    // Codes outside the slots, such as -1 or 14, give an empty string.
    if (code < 0 || static_cast<std::size_t>(code) >= LastDetails().size()) return {};
    return LastDetails()[static_cast<std::size_t>(code)];
}

MusicErrorParts GetMusicErrorParts(int code) {
    const ErrorText* entry = FindText(code);
    // Success has no entry either, so code 0 ends up here with "0" as its detail.
    if (entry == nullptr)
        return {GAME_TEXT("MsgBox", "Unknown music error code %1."), std::to_string(code)};
    // A code found in the table has a slot, so at() does not throw here.
    const std::string& detail = LastDetails().at(static_cast<std::size_t>(code));
    return {entry->text, detail.empty() ? "unknown cause" : detail};
}

std::string MciGetErrorString(int code) {
    const MusicErrorParts parts = GetMusicErrorParts(code);
    return Fill(parts.text, {parts.detail});
}

} // namespace qtt
