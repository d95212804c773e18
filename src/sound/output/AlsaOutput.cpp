// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/output/AlsaOutput.h"

#include "sound/common/AlsaLibrary.h"
#include "sound/common/AudioLog.h"

#include <pthread.h>

#include <functional>
#include <vector>

namespace qtt {

namespace {

// As much sound queued as through PulseAudio: Stop is heard that late at most.
constexpr unsigned kLatencyMicroseconds = 186'000;

} // namespace

AlsaOutput::AlsaOutput(std::string device) : device_(std::move(device)) {}

AlsaOutput::~AlsaOutput() { Close(); }

bool AlsaOutput::Open(SoundSource& source, int sampleRate, std::string& error) {
    // Ends an earlier writer thread before the members it uses are replaced.
    Close();
    std::string loadError;
    alsa_ = LoadAlsa(loadError);
    const auto failure = alsa_ == nullptr ? std::optional(loadError) : OpenDevice(sampleRate);
    if (failure) {
        error = "ALSA device \"" + device_ + "\": " + *failure;
        // Also releases a device that opened but failed a later setup step; no writer is running
        // yet.
        Close();
        return false;
    }
    // Started last, since the thread uses pcm_, periodFrames_ and source_ at once. std::ref hands
    // it the object inside source_, which has to outlive the thread.
    writer_ = std::thread(&AlsaOutput::Play, this, std::ref(source_.emplace(source)));
    return true;
}

std::optional<std::string> AlsaOutput::OpenDevice(int sampleRate) {
    AudioLogCapture capture;
    // Opened without blocking, so that a device in use by another program fails at once.
    int result = alsa_->pcmOpen(&pcm_, device_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    // Back to blocking: pcmWritei then waits for room in the queue, which paces the writer thread.
    if (result >= 0) result = alsa_->pcmNonblock(pcm_, 0);
    if (result >= 0) {
        result = alsa_->pcmSetParams(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 2,
                                     static_cast<unsigned>(sampleRate), 1, kLatencyMicroseconds);
    }
    snd_pcm_uframes_t bufferFrames = 0;
    snd_pcm_uframes_t periodFrames = 0;
    if (result >= 0) result = alsa_->pcmGetParams(pcm_, &bufferFrames, &periodFrames);
    // With a period of zero frames, Play would loop without ever writing or waiting.
    if (result >= 0 && periodFrames == 0) result = -EINVAL;
    if (result >= 0) {
        periodFrames_ = static_cast<long>(periodFrames);
        return std::nullopt;
    }
    // ALSA's own messages usually say more than the error code, so they come first, with the
    // code's text in brackets unless both are the same.
    const std::string told = capture.Text();
    const std::string reason = alsa_->strerror(result);
    return told.empty() || told == reason ? reason : told + " (" + reason + ")";
}

// The order matters: the flag ends the loops, the join waits for the writer, and only then do the
// device and the source go away, as the writer uses both. Clearing the flag lets the next Open's
// writer run. With nothing open, each step does nothing.
void AlsaOutput::Close() {
    closing_ = true;
    if (writer_.joinable()) writer_.join();
    if (pcm_ != nullptr) {
        alsa_->pcmDrop(pcm_);
        alsa_->pcmClose(pcm_);
    }
    pcm_ = nullptr;
    source_.reset();
    closing_ = false;
}

void AlsaOutput::Play(InterleavedSource& source) {
    ::pthread_setname_np(::pthread_self(), "alsa-output");
    // ALSA's complaints while playing stay off the terminal.
    AudioLogCapture capture;
    std::vector<std::int16_t> period(static_cast<std::size_t>(periodFrames_) * 2);
    while (!closing_) {
        source.Fill(period.data(), static_cast<int>(periodFrames_));
        if (!Write(period.data(), periodFrames_)) return;
    }
}

bool AlsaOutput::Write(const std::int16_t* frames, long count) {
    // A write may take only part: of 1024 frames with 600 written, the pointer moves 1200 samples
    // and 424 frames remain.
    while (count > 0 && !closing_) {
        auto written = alsa_->pcmWritei(pcm_, frames, static_cast<snd_pcm_uframes_t>(count));
        // A successful recovery returns 0, so nothing advances and the same frames are written
        // again.
        if (written < 0) written = alsa_->pcmRecover(pcm_, static_cast<int>(written), 1);
        if (written < 0) return false;
        frames += written * 2;
        count -= written;
    }
    return true;
}

} // namespace qtt
