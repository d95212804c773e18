#include "sound/LiveSequence.h"

#include "sound/AudioLog.h"
#include "sound/MciErrors.h"
#include "sound/Synthesizer.h"

#include <string>

namespace qtt {

LiveSequence::LiveSequence(fluid_synth_t* synth, std::int64_t endTick,
                           std::shared_ptr<AudioOutput> output)
    : synth_(synth), endTick_(endTick), output_(std::move(output)) {}

LiveSequence::~LiveSequence() {
    // The output may be rendering from another thread: stop it before the player goes.
    output_->Close();
    if (player_ != nullptr) delete_fluid_player(player_);
}

int LiveSequence::Start(const std::vector<std::uint8_t>& midi) {
    AudioLogCapture capture;
    player_ = new_fluid_player(synth_);
    if (player_ == nullptr ||
        fluid_player_add_mem(player_, midi.data(), midi.size()) == FLUID_FAILED) {
        return FailWith(kMciPlayFailed, capture.Text());
    }
    std::string error;
    if (!output_->Open(*this, SampleRateOf(synth_), error))
        return FailWith(kMciNoAudioDevice, error);
    return kMciOk;
}

int LiveSequence::Play(bool fromStart) {
    AudioLogCapture capture;
    if (fromStart) {
        // A player that still counts as playing would ignore a plain play.
        fluid_player_stop(player_);
        fluid_player_seek(player_, 0);
        rewinding_ = true;
    }
    if (fluid_player_play(player_) == FLUID_FAILED) {
        playing_ = false;
        return FailWith(kMciPlayFailed, capture.Text());
    }
    playing_ = true;
    return kMciOk;
}

void LiveSequence::Stop() {
    fluid_player_stop(player_);
    playing_ = false;
    rewinding_ = false;
}

bool LiveSequence::IsPlaying() {
    if (!playing_ || fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING) return false;
    const std::int64_t tick = fluid_player_get_current_tick(player_);
    if (rewinding_) {
        if (tick >= endTick_) return true;
        rewinding_ = false;
    }
    // The player itself reports the end only after the last notes have faded and a grace time.
    return tick < endTick_;
}

void LiveSequence::Fill(float* left, float* right, int frames) {
    fluid_synth_write_float(synth_, frames, left, 0, 1, right, 0, 1);
}

} // namespace qtt
