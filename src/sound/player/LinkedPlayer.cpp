// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/face/MusicPlayer.h"
#include "sound/player/MusicLoop.h"

namespace qtt {

const MusicPlayer& LinkedPlayer() {
    static const MusicPlayer player{.play = PlayMusic, .stop = StopMusic};
    return player;
}

} // namespace qtt
