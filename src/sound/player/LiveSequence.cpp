// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/player/LiveSequence.h"

#include "sound/common/MusicErrors.h"

#include <algorithm>
#include <string>

namespace qtt {

namespace {

// Plays a piece straight from a running render program. Start launches the program and opens the
// output, which then pulls sound through Fill; Fill drains the program's reader through
// ReadFrames. Play and Stop change, under mutex_, the state that Fill consults, so a stop leaves
// the reader where it is and a play not from the start goes on from there. At the end mark
// playing_ turns false while reading_ still lets the release through.
constexpr float kFullScale = 32768.0f;
constexpr int kChunkFrames = 1024;

} // namespace

LiveSequence::LiveSequence(std::vector<std::uint8_t> midi, std::string soundFont,
                           std::shared_ptr<AudioOutput> output)
    : midi_(std::move(midi)), soundFont_(std::move(soundFont)), output_(std::move(output)) {}

LiveSequence::~LiveSequence() {
    // The output may be reading from another thread: stop it before the program goes.
    output_->Close();
}

int LiveSequence::Start() {
    auto process = std::make_unique<RenderProcess>();
    if (const int result = process->Start(midi_, soundFont_, false); result != kMusicOk)
        return result;
    // The output is opened at the rate the program reports, so the program has to start first.
    // playing_ is still false here, so Fill gives silence until Play.
    const int rate = process->SampleRate();
    process_ = std::move(process);
    std::string error;
    if (!output_->Open(*this, rate, error)) return FailWith(kMusicNoAudioDevice, error);
    return kMusicOk;
}

int LiveSequence::Play(bool fromStart) {
    // Declared ahead of the lock because locals are destroyed in reverse order: below it, the old
    // program would be ended while Fill waits for mutex_. The new one is started before locking
    // for the same reason.
    std::unique_ptr<RenderProcess> fresh;
    if (fromStart) {
        fresh = std::make_unique<RenderProcess>();
        if (const int result = fresh->Start(midi_, soundFont_, false); result != kMusicOk) {
            std::lock_guard lock(mutex_);
            playing_ = false;
            return FailWith(kMusicPlayFailed, MciGetErrorString(result));
        }
    }
    std::lock_guard lock(mutex_);
    if (fresh) {
        // The old program is ended once the lock is let go.
        fresh.swap(process_);
        reading_ = Reading::Piece;
    }
    playing_ = true;
    return kMusicOk;
}

void LiveSequence::Stop() {
    std::lock_guard lock(mutex_);
    playing_ = false;
}

bool LiveSequence::IsPlaying() {
    std::lock_guard lock(mutex_);
    return playing_;
}

void LiveSequence::Fill(float* left, float* right, int frames) {
    std::lock_guard lock(mutex_);
    int done = 0;
    // Stop holds back the piece but not a release. An end mark midway through the buffer lets the
    // loop run on into the release within the same call.
    while (done < frames &&
           (reading_ == Reading::Release || (reading_ == Reading::Piece && playing_))) {
        done += ReadFrames(left + done, right + done, frames - done);
    }
    std::fill(left + done, left + frames, 0.0f);
    std::fill(right + done, right + frames, 0.0f);
}

int LiveSequence::ReadFrames(float* left, float* right, int frames) {
    std::int16_t chunk[2 * kChunkFrames];
    std::int64_t read = 0;
    // With full reads, a request for 2500 frames is met by 1024, 1024 and 452.
    const auto event = process_->Reader().Next(chunk, std::min(frames, kChunkFrames), read);
    for (std::int64_t i = 0; i < read; ++i) {
        // Samples come interleaved, left then right: -32768 becomes -1.0 and 16384 becomes 0.5.
        left[i] = chunk[2 * i] / kFullScale;
        right[i] = chunk[2 * i + 1] / kFullScale;
    }
    if (event == RenderReader::Event::EndMark) {
        // The piece's last event has sounded: its notes fade on while the mode says stopped.
        playing_ = false;
        reading_ = Reading::Release;
    } else if (event != RenderReader::Event::Frames) {
        playing_ = false;
        reading_ = Reading::Nothing;
    }
    return static_cast<int>(read);
}

} // namespace qtt
