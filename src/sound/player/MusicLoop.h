// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/face/MusicHost.h"

#include <string>

namespace qtt {

// Opens and plays the MIDI file under the alias "yada". With `repeat`, stays in a loop that
// handles the program's events and starts the piece again whenever it ends, until the music
// is closed or no window is left.
void PlayMusic(MusicHost& host, const std::string& path, bool repeat);

// Stops and closes the music; sends only two status queries when nothing is open.
void StopMusic();

} // namespace qtt
