#pragma once

#include "sound/AudioOutput.h"
#include "sound/Sequence.h"

#include <fluidsynth.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace qtt {

// A piece synthesized as it plays: for pieces too long to be kept in memory whole.
class LiveSequence final : public Sequence, public SoundSource {
public:
    LiveSequence(fluid_synth_t* synth, std::int64_t endTick, std::shared_ptr<AudioOutput> output);
    ~LiveSequence() override;
    LiveSequence(const LiveSequence&) = delete;
    LiveSequence& operator=(const LiveSequence&) = delete;

    // Loads the piece and starts the sound output; kMciOk or an MciError.
    int Start(const std::vector<std::uint8_t>& midi);
    int Play(bool fromStart) override;
    void Stop() override;
    bool IsPlaying() override;
    bool TellsItsEnd() const override { return false; }

    void Fill(float* left, float* right, int frames) override;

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
