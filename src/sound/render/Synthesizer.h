// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/common/MidiFile.h"

#include <fluidsynth.h>

#include <set>
#include <string>

namespace qtt {

class AudioLogCapture;

// The frames a second `synth` makes.
int SampleRateOf(fluid_synth_t* synth);

// FluidSynth with the General MIDI SoundFont, in the render program: one piece, one load.
class Synthesizer {
public:
    Synthesizer() = default;
    ~Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    // kMusicOk once the synthesizer is ready with only `presets` of the General MIDI SoundFont
    // `soundFont`, else the MusicError that stopped it.
    int Load(const std::string& soundFont, const std::set<MidiPreset>& presets);
    fluid_synth_t* Get() const { return synth_; }

private:
    int Create(AudioLogCapture& capture);
    void Release();

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
};

} // namespace qtt
