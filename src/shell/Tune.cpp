// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Tune.h"

#include "forms/Onlooker.h"
#include "paths/ProgramFiles.h"

namespace qtt {

void Tune::Play(MusicHost& host) const {
    // The play goes on until the music stops: the onlooker hears of it first.
    if (Onlooker* onlooker = TheOnlooker()) onlooker->Music(true);
    player_.play(host, ProgramFile(kTuneFile), true);
}

void Tune::Stop() const {
    if (Onlooker* onlooker = TheOnlooker()) onlooker->Music(false);
    player_.stop();
}

} // namespace qtt
