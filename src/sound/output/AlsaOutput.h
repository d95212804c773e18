// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/common/AlsaLibrary.h"
#include "sound/output/AudioOutput.h"

#include <atomic>
#include <optional>
#include <string>
#include <thread>

namespace qtt {

// An ALSA device, written by a thread of its own. ALSA is loaded on the first open.
class AlsaOutput final : public AudioOutput {
public:
    explicit AlsaOutput(std::string device);
    ~AlsaOutput() override;
    AlsaOutput(const AlsaOutput&) = delete;
    AlsaOutput& operator=(const AlsaOutput&) = delete;

    bool Open(SoundSource& source, int sampleRate, std::string& error) override;
    void Close() override;
    bool TakesSoundOnItsOwn() const override { return true; }

private:
    // Opens and sets up the device; ALSA's reason when it cannot.
    std::optional<std::string> OpenDevice(int sampleRate);
    // The writer thread: fills and writes one period after the other until Close.
    void Play(InterleavedSource& source);
    // Writes one period, recovering from underruns; false when the device is lost.
    bool Write(const std::int16_t* frames, long count);

    std::string device_;
    const AlsaLibrary* alsa_ = nullptr;
    snd_pcm_t* pcm_ = nullptr;
    long periodFrames_ = 0;
    std::optional<InterleavedSource> source_;
    std::atomic<bool> closing_{false};
    std::thread writer_;
};

} // namespace qtt
