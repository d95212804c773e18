#pragma once

#include "sound/MidiFile.h"

#include <fluidsynth.h>

#include <set>

namespace qtt {

class AudioLogCapture;

// The frames a second `synth` makes.
int SampleRateOf(fluid_synth_t* synth);

// FluidSynth with the General MIDI SoundFont. Made on the first open, not at start-up, and
// then kept: a new one would cost 30 to 70 ms and a fresh read of the SoundFont per game.
class Synthesizer {
public:
    Synthesizer() = default;
    ~Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    // kMciOk once the synthesizer is ready with at least `presets` of the General MIDI
    // SoundFont, else the MciError that stopped it. Only the presets asked for so far are
    // loaded: a piece with others reloads the SoundFont with them added.
    int Ensure(const std::set<MidiPreset>& presets);
    fluid_synth_t* Get() const { return synth_; }
    // Silences everything and lets go of the instruments of the last piece.
    void Quiet();
    void Release();

private:
    int Create(AudioLogCapture& capture);

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    int soundFont_ = FLUID_FAILED;
    std::set<MidiPreset> loaded_;
};

} // namespace qtt
