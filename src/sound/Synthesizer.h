// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/MidiFile.h"

#include <fluidsynth.h>

#include <set>
#include <string>

namespace qtt {

class AudioLogCapture;

// The frames a second `synth` makes.
int SampleRateOf(fluid_synth_t* synth);

// FluidSynth with the General MIDI SoundFont, in the render program.
class Synthesizer {
public:
    Synthesizer() = default;
    ~Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    // kMciOk once the synthesizer is ready with at least `presets` of the General MIDI
    // SoundFont `soundFont`, else the MciError that stopped it. Only the presets asked for so
    // far are loaded: a piece with others reloads the SoundFont with them added.
    int Ensure(const std::string& soundFont, const std::set<MidiPreset>& presets);
    fluid_synth_t* Get() const { return synth_; }
    void Release();

private:
    int Create(AudioLogCapture& capture);

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    int soundFont_ = FLUID_FAILED;
    std::set<MidiPreset> loaded_;
};

} // namespace qtt
