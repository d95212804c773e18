#pragma once

#include "sound/AudioOutput.h"

#include <fluidsynth.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace qtt {

// One MIDI piece open on the synthesizer, from open to close.
class Sequence {
public:
    Sequence(fluid_synth_t* synth, std::int64_t endTick, std::shared_ptr<AudioOutput> output);
    ~Sequence();
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    // Loads the piece and starts the sound output; kMciOk or an MciError.
    int Start(const std::vector<std::uint8_t>& midi);
    // Plays on from where it stopped, or from the beginning; playing on while playing does
    // nothing.
    int Play(bool fromStart);
    void Stop();
    // True until the piece's last event has played or it is stopped.
    bool IsPlaying();

private:
    fluid_synth_t* synth_;
    fluid_player_t* player_ = nullptr;
    std::int64_t endTick_;
    std::shared_ptr<AudioOutput> output_;
    bool playing_ = false;
    // The player takes in a jump back only at its next step; until then its tick is the old one.
    bool rewinding_ = false;
};

} // namespace qtt
