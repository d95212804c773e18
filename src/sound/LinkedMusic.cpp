// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/BackgroundMusic.h"
#include "sound/MusicPlayer.h"

namespace qtt {

const MusicPlayer& LinkedMusic() {
    static const MusicPlayer player{.play = PlayMusic, .stop = StopMusic};
    return player;
}

} // namespace qtt
