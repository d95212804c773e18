// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/player/RenderedSequence.h"

#include "sound/common/MusicErrors.h"

#include <algorithm>
#include <string>

namespace qtt {

namespace {

constexpr float kFullScale = 32768.0f;

} // namespace

RenderedSequence::RenderedSequence(std::shared_ptr<RenderedPiece> piece,
                                   std::shared_ptr<AudioOutput> output, std::function<void()> ended)
    : piece_(std::move(piece)), output_(std::move(output)), ended_(std::move(ended)),
      onItsOwnThread_(output_->TakesSoundOnItsOwn()) {}

RenderedSequence::~RenderedSequence() {
    // The output may be taking sound on its own thread: stop it before anything goes.
    output_->Close();
}

int RenderedSequence::Start() {
    // A rendering that gives nothing is a failed open, not a piece that ends as soon as played.
    if (const int result = piece_->AwaitFirstFrames(); result != kMusicOk) return result;
    std::string error;
    if (!output_->Open(*this, piece_->SampleRate(), error)) {
        return FailWith(kMusicNoAudioDevice, error);
    }
    return kMusicOk;
}

int RenderedSequence::Play(bool fromStart) {
    const std::int64_t end = piece_->Now().end;
    std::lock_guard lock(mutex_);
    // Played on from its end, a piece starts again, as a player that has run out would.
    if (fromStart || (end >= 0 && position_ >= end)) position_ = 0;
    playing_ = true;
    played_.notify_all();
    return kMusicOk;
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
        const auto progress = Rendered(frames - done);
        std::unique_lock lock(mutex_);
        bool ended = false;
        done += Mix(left + done, right + done, frames - done, progress, ended);
        if (!ended) continue;
        lock.unlock();
        ended_();
        lock.lock();
        if (onItsOwnThread_) played_.wait_for(lock, kRestartWait, [this] { return playing_; });
    }
}

RenderedPiece::Progress RenderedSequence::Rendered(int frames) {
    const auto now = piece_->Now();
    if (onItsOwnThread_) return now;
    std::int64_t wanted = 0;
    {
        std::lock_guard lock(mutex_);
        if (playing_) wanted = position_ + frames;
    }
    if (wanted <= now.rendered || now.rendered == stalledAt_) return now;
    const auto progress = piece_->WaitFor(wanted, kLongestStall);
    if (progress.rendered < wanted) stalledAt_ = progress.rendered;
    return progress;
}

int RenderedSequence::Mix(float* left, float* right, int frames,
                          const RenderedPiece::Progress& progress, bool& ended) {
    const std::int64_t count = std::min<std::int64_t>(frames, kMixFrames);
    // The piece's own frames, up to its end.
    std::int64_t play =
        playing_ ? std::clamp<std::int64_t>(progress.rendered - position_, 0, count) : 0;
    ended = playing_ && progress.end >= 0 && position_ + play >= progress.end;
    if (ended) play = progress.end - position_;
    const std::int64_t mixed = ended ? play : count;
    // The release of the last play's notes, under them.
    const std::int64_t release =
        release_ >= 0 ? std::clamp<std::int64_t>(progress.rendered - release_, 0, mixed) : 0;
    if (play > 0) piece_->Read(position_, play, pieceFrames_.data());
    if (release > 0) piece_->Read(release_, release, releaseFrames_.data());
    for (std::int64_t i = 0; i < mixed; ++i) {
        float l = 0.0f;
        float r = 0.0f;
        if (i < play) {
            l = pieceFrames_[2 * i];
            r = pieceFrames_[2 * i + 1];
        }
        if (i < release) {
            l += releaseFrames_[2 * i];
            r += releaseFrames_[2 * i + 1];
        }
        left[i] = l / kFullScale;
        right[i] = r / kFullScale;
    }
    position_ += play;
    if (release_ >= 0) {
        // A release that has caught up with a rendering still under way goes on with it; one
        // that has sounded to the end of a whole piece is over.
        release_ = release < mixed && progress.whole ? -1 : release_ + mixed;
    }
    if (ended) {
        playing_ = false;
        release_ = progress.end;
    }
    return static_cast<int>(mixed);
}

} // namespace qtt
