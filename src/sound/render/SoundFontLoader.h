// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/common/MidiFile.h"

#include <fluidsynth.h>

#include <set>
#include <string>

namespace qtt {

// Gives `synth` a SoundFont loader that reads a file through the view of it that lists only the
// presets asked for with LoadSoundFontPresets (every other file, or one it cannot make sense
// of, it reads whole). The synthesizer owns the loader; `settings` must outlive it.
void AddPresetSubsetLoader(fluid_settings_t* settings, fluid_synth_t* synth);

// Loads the SoundFont at `path` with only `presets` in it; FluidSynth's SoundFont id, or
// FLUID_FAILED. FluidSynth reads samples later by opening the file again, through the same
// view, so `presets` stays what was asked until the SoundFont is unloaded.
int LoadSoundFontPresets(fluid_synth_t* synth, const std::string& path,
                         const std::set<MidiPreset>& presets);

} // namespace qtt
