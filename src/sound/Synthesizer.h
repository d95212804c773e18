#pragma once

#include <fluidsynth.h>

namespace qtt {

// FluidSynth with the General MIDI SoundFont. Made on the first open, not at start-up, and
// then kept: a new one would cost 30 to 70 ms and a fresh read of the SoundFont per game.
class Synthesizer {
  public:
    Synthesizer() = default;
    ~Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    // kMciOk once the synthesizer is ready, else the MciError that stopped it.
    int Ensure();
    fluid_synth_t* Get() const { return synth_; }
    // Silences everything and lets go of the instruments of the last piece.
    void Quiet();
    void Release();

  private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
};

} // namespace qtt
