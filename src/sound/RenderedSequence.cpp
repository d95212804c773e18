/*
 * Plays a piece from its 16-bit stereo frames, even while they are still being rendered. Start
 * hands this object to the output, and Fill supplies the sound: it waits for missing frames
 * outside the lock, then has Mix turn them into floats. Play and Stop only change state under
 * mutex_, which the next Mix acts on. At the end of the piece ended_ is called, and a Play made
 * then overlaps the new start with the old tail.
 */
#include "sound/RenderedSequence.h"

#include "sound/MciErrors.h"

#include <string>

namespace qtt {

namespace {

// Scales a 16-bit sample to the range from -1.0 to just under 1.0: -32768 gives -1.0 and 16384
// gives 0.5.
constexpr float kFullScale = 32768.0f;

} // namespace

RenderedSequence::RenderedSequence(std::shared_ptr<RenderedPiece> piece,
                                   std::shared_ptr<AudioOutput> output, std::function<void()> ended)
    : piece_(std::move(piece)), output_(std::move(output)), ended_(std::move(ended)),
      waitsForRestart_(output_->TakesSoundOnItsOwn()) {}

RenderedSequence::~RenderedSequence() {
    // The output may be taking sound on its own thread: stop it before anything goes.
    output_->Close();
}

int RenderedSequence::Start() {
    std::string error;
    if (!output_->Open(*this, piece_->SampleRate(), error)) {
        return FailWith(kMciNoAudioDevice, error);
    }
    return kMciOk;
}

int RenderedSequence::Play(bool fromStart) {
    const std::int64_t end = piece_->Now().end;
    std::lock_guard lock(mutex_);
    // Played on from its end, a piece starts again, as a player that has run out would.
    if (fromStart || (end >= 0 && position_ >= end)) position_ = 0;
    playing_ = true;
    played_.notify_all();
    return kMciOk;
}

void RenderedSequence::Stop() {
    std::lock_guard lock(mutex_);
    playing_ = false;
}

bool RenderedSequence::IsPlaying() {
    std::lock_guard lock(mutex_);
    return playing_;
}

void RenderedSequence::Fill(float* left, float* right, int frames) {
    int done = 0;
    while (done < frames) {
        std::int64_t wanted = 0;
        {
            std::lock_guard lock(mutex_);
            // With position_ at 1000 and 100 of 512 frames done, this asks for rendering up to
            // 1412. Zero, while stopped, means no waiting.
            if (playing_) wanted = position_ + (frames - done);
        }
        // Playback that has caught up with the rendering waits for it (only at the very start).
        const auto progress = wanted > 0 ? piece_->WaitFor(wanted) : piece_->Now();
        std::unique_lock lock(mutex_);
        bool ended = false;
        done += Mix(left + done, right + done, frames - done, progress, ended);
        if (!ended) continue;
        lock.unlock();
        // Called without mutex_, because a Play from inside the callback locks it.
        ended_();
        lock.lock();
        // A Play within this time lets the restarted piece follow in the same buffer; after it,
        // the rest holds only the tail or silence.
        if (waitsForRestart_) played_.wait_for(lock, kRestartWait, [this] { return playing_; });
    }
}

// The caller must hold mutex_. Returns the frames written, which are fewer than asked when the
// piece ends: an end on the 100th of 512 returns 100, and Fill comes back for the other 412.
int RenderedSequence::Mix(float* left, float* right, int frames,
                          const RenderedPiece::Progress& progress, bool& ended) {
    ended = false;
    for (int i = 0; i < frames; ++i) {
        float l = 0.0f;
        float r = 0.0f;
        if (playing_ && position_ < progress.rendered) {
            const std::int16_t* frame = piece_->Frame(position_++);
            l = frame[0];
            r = frame[1];
        }
        if (release_ >= 0 && release_ < progress.rendered) {
            const std::int16_t* frame = piece_->Frame(release_++);
            l += frame[0];
            r += frame[1];
        } else if (release_ >= 0) {
            // A tail frame not rendered yet is skipped to keep time, whereas position_ stands
            // still until its frame exists.
            release_ = progress.whole ? -1 : release_ + 1;
        }
        left[i] = l / kFullScale;
        right[i] = r / kFullScale;
        if (playing_ && position_ == progress.end) {
            playing_ = false;
            release_ = progress.end;
            ended = true;
            return i + 1;
        }
    }
    return frames;
}

} // namespace qtt
