// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The music player as a module of its own, loaded by the game on first use.
#include "sound/face/MusicPlayer.h"

extern "C" __attribute__((visibility("default"))) const qtt::MusicModuleApi* qtt_music_module() {
    static const qtt::MusicModuleApi api{.version = qtt::kMusicModuleVersion,
                                         .player = qtt::LinkedPlayer()};
    return &api;
}
