// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/output/AudioOutput.h"
#include "sound/player/RenderedPiece.h"
#include "sound/player/Sequence.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace qtt {

// A piece played from its rendering. The mode changes to stopped when the piece's last frame
// has been taken by the output; the release of its last notes goes on sounding under whatever
// comes next, as it would from a synthesizer.
class RenderedSequence final : public Sequence, public SoundSource {
public:
    // `ended` is called, on the output's thread, each time the piece has played to its end.
    RenderedSequence(std::shared_ptr<RenderedPiece> piece, std::shared_ptr<AudioOutput> output,
                     std::function<void()> ended);
    ~RenderedSequence() override;
    RenderedSequence(const RenderedSequence&) = delete;
    RenderedSequence& operator=(const RenderedSequence&) = delete;

    // Starts the sound output once the piece has frames to play; kMusicOk or an MusicError.
    int Start();
    int Play(bool fromStart) override;
    void Stop() override;
    bool IsPlaying() override;
    bool TellsItsEnd() const override { return true; }

    void Fill(float* left, float* right, int frames) override;

    // Fills never wait for the rendering on an output of its own, whose thread may hold what
    // closing the music needs: frames not rendered yet sound as silence, and the piece goes on
    // where it was once they come.
    //
    // How long an output of its own waits at the end of the piece for the loop's "play from 1",
    // so that a loop that answers at once goes on without a gap: one step of the game's clock.
    static constexpr std::chrono::milliseconds kRestartWait{10};

private:
    // Fills up to `frames` frames (at most kMixFrames) from the current position; stops just
    // after the piece's end, telling so through `ended`. The frames filled.
    int Mix(float* left, float* right, int frames, const RenderedPiece::Progress& progress,
            bool& ended);
    // What is rendered for the next `frames` frames. An output whose time moves only as it asks
    // waits for them, as real time would, up to kLongestStall; a rendering stalled for longer
    // sounds as silence, with no further wait until it moves on.
    RenderedPiece::Progress Rendered(int frames);
    static constexpr std::chrono::seconds kLongestStall{10};

    std::shared_ptr<RenderedPiece> piece_;
    std::shared_ptr<AudioOutput> output_;
    std::function<void()> ended_;
    bool onItsOwnThread_;
    std::int64_t stalledAt_ = -1; // frames rendered when a wait for more last gave up
    std::mutex mutex_;
    std::condition_variable played_;
    bool playing_ = false;
    std::int64_t position_ = 0; // the next frame of the piece to play
    std::int64_t release_ = -1; // the next frame of the release sounding on, or -1
    // Frames read from the piece for one pass of Mix.
    static constexpr std::int64_t kMixFrames = 1024;
    std::array<std::int16_t, 2 * kMixFrames> pieceFrames_{};
    std::array<std::int16_t, 2 * kMixFrames> releaseFrames_{};
};

} // namespace qtt
