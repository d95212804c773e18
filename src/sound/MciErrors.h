// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace qtt {

// Results of MciSendString; 0 is success.
enum MciError : int {
    kMciOk = 0,
    kMciUnknownCommand = 1,
    kMciBadSyntax = 2,
    kMciAliasNotOpen = 3,
    kMciAliasInUse = 4,
    kMciSequencerBusy = 5,
    kMciFileUnreadable = 6,
    kMciNotMidi = 7,
    kMciNoSoundFont = 8,
    kMciSoundFontFailed = 9,
    kMciSynthFailed = 10,
    kMciNoAudioDevice = 11,
    kMciPlayFailed = 12,
    kMciBadPosition = 13,
};

// Records what made `code` fail the last time, for its description.
int FailWith(MciError code, std::string detail = {});

std::string MciGetErrorString(int code);

// The description apart from its detail, for a box in the player's language: the text, marked
// for translation, with %1 standing for the detail (a file name, the system's reason), which is
// never translated. MciGetErrorString is the two put together.
struct MciErrorParts {
    std::string text;
    std::string detail;
};
MciErrorParts MciGetErrorParts(int code);

// What made `code` fail the last time, as given to FailWith.
std::string MciErrorDetail(int code);

} // namespace qtt
