// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/face/MusicHost.h"
#include "sound/face/MusicPlayer.h"

namespace qtt {

// The game's tune: the one way it starts and stops, so that whoever watches the game (a second
// seat) hears of each.
class Tune {
public:
    explicit Tune(const MusicPlayer& player) : player_(player) {}
    // Plays on, repeating, until it is stopped.
    void Play(MusicHost& host) const;
    void Stop() const;

private:
    const MusicPlayer& player_;
};

} // namespace qtt
