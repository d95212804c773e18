// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/output/AudioOutput.h"
#include "sound/player/RenderProcess.h"
#include "sound/player/Sequence.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qtt {

// A piece synthesized as it plays, for pieces too long to be kept in memory whole: the render
// program runs only as far ahead as its pipe holds, and starts afresh for a play from the start.
class LiveSequence final : public Sequence, public SoundSource {
public:
    LiveSequence(std::vector<std::uint8_t> midi, std::string soundFont,
                 std::shared_ptr<AudioOutput> output);
    ~LiveSequence() override;
    LiveSequence(const LiveSequence&) = delete;
    LiveSequence& operator=(const LiveSequence&) = delete;

    // Starts the render program and the sound output; kMusicOk or an MusicError.
    int Start();
    int Play(bool fromStart) override;
    void Stop() override;
    bool IsPlaying() override;
    bool TellsItsEnd() const override { return false; }

    void Fill(float* left, float* right, int frames) override;

private:
    // What is read from the program: the piece, then the release of its last notes.
    enum class Reading : std::uint8_t { Piece, Release, Nothing };
    // Reads up to `frames` frames; the frames read.
    int ReadFrames(float* left, float* right, int frames);

    std::vector<std::uint8_t> midi_;
    std::string soundFont_;
    std::shared_ptr<AudioOutput> output_;
    std::mutex mutex_;
    std::unique_ptr<RenderProcess> process_;
    Reading reading_ = Reading::Piece;
    bool playing_ = false;
};

} // namespace qtt
