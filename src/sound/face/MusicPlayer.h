// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>

#include "sound/face/MusicHost.h"

namespace qtt {

// How the program reaches its music. The program is handed one when it is put together: the
// game takes the module loaded on first use, tests the player linked into them.
struct MusicPlayer {
    // PlayMusic and StopMusic (see player/MusicLoop.h) as this player runs them.
    void (*play)(MusicHost& host, const std::string& path, bool repeat);
    void (*stop)();
};

// The player linked into this program.
const MusicPlayer& LinkedPlayer();

// The player in the music module beside the program: libpulse and the libraries it brings
// (libsndfile and its codecs) load only when a game first starts with sound on, so a game with
// the sound off never holds them (1.3 MB). Until then nothing can be open, so stopping has
// nothing to stop.
const MusicPlayer& PlayerInModule();

// What the module offers, found by the name "qtt_music_module".
inline constexpr int kMusicModuleVersion = 2;
struct MusicModuleApi {
    int version;
    MusicPlayer player;
};

} // namespace qtt
