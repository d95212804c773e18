// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace qtt {

// The system's General MIDI SoundFont, the first found of default-GM.sf2, TimGM6mb.sf2 and
// FluidR3_GM.sf2 in the SoundFont folder.
std::optional<std::string> FindGeneralMidiSoundFont();

// The paths looked at, for the message when none is found.
std::string SoundFontSearchDescription();

// Searches another folder from now on; an empty folder brings back the system's.
void SetSoundFontFolderForTesting(std::string folder);

} // namespace qtt
