// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace qtt {

// Results of MciSendString; 0 is success.
enum MusicError : int {
    kMusicOk = 0,
    kMusicUnknownCommand = 1,
    kMusicBadSyntax = 2,
    kMusicAliasNotOpen = 3,
    kMusicAliasInUse = 4,
    kMusicSequencerBusy = 5,
    kMusicFileUnreadable = 6,
    kMusicNotMidi = 7,
    kMusicNoSoundFont = 8,
    kMusicSoundFontFailed = 9,
    kMusicSynthFailed = 10,
    kMusicNoAudioDevice = 11,
    kMusicPlayFailed = 12,
    kMusicBadPosition = 13,
};

// Records what made `code` fail the last time, for its description.
int FailWith(MusicError code, std::string detail = {});

std::string MciGetErrorString(int code);

// The description apart from its detail, for a box in the player's language: the text, marked
// for translation, with %1 standing for the detail (a file name, the system's reason), which is
// never translated. MciGetErrorString is the two put together.
struct MusicErrorParts {
    std::string text;
    std::string detail;
};
MusicErrorParts GetMusicErrorParts(int code);

// What made `code` fail the last time, as given to FailWith.
std::string MusicErrorDetail(int code);

} // namespace qtt
