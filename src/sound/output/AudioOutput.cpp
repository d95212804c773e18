// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/output/AudioOutput.h"

#include <algorithm>
#include <cmath>

namespace qtt {

namespace {

// Turns a source's separate left and right floats into interleaved samples and decides which
// output the music gets. InterleavedSource does the conversion, and MemoryAudioOutput pulls
// through it on the caller's thread whenever Render is called. NewAudioOutput hands out the
// override kept here while one is set, otherwise a new DeviceAudioOutput on each call.
std::shared_ptr<AudioOutput>& OutputOverride() {
    static std::shared_ptr<AudioOutput> output;
    return output;
}

std::int16_t ToInt16(float sample) {
    // Clamped before scaling, so loud samples cannot overflow: 1.5 becomes 32767 and -1.5 becomes
    // -32767.
    return static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

} // namespace

InterleavedSource::InterleavedSource(SoundSource& source) : source_(source) {}

template <typename Sample, typename Convert>
void InterleavedSource::FillAs(Sample* out, int frames, Convert convert) {
    // Grows to the largest request once; devices ask for about the same each time.
    const auto size = static_cast<std::size_t>(frames);
    if (left_.size() < size) {
        left_.resize(size);
        right_.resize(size);
    }
    source_.Fill(left_.data(), right_.data(), frames);
    // Runs to size, not left_.size(), which may be larger after an earlier request; the excess
    // holds old samples.
    for (std::size_t i = 0; i < size; ++i) {
        *out++ = convert(left_[i]);
        *out++ = convert(right_[i]);
    }
}

void InterleavedSource::Fill(float* out, int frames) {
    FillAs(out, frames, [](float sample) { return sample; });
}

void InterleavedSource::Fill(std::int16_t* out, int frames) { FillAs(out, frames, ToInt16); }

bool MemoryAudioOutput::Open(SoundSource& source, int sampleRate, std::string&) {
    source_.emplace(source);
    sampleRate_ = sampleRate;
    return true;
}

void MemoryAudioOutput::Close() { source_.reset(); }

std::vector<float> MemoryAudioOutput::Render(int frames) {
    // A negative count is raised to 0 first, as the cast would turn it into a huge size.
    std::vector<float> samples(static_cast<std::size_t>(std::max(frames, 0)) * 2, 0.0f);
    if (source_ && frames > 0) source_->Fill(samples.data(), frames);
    return samples;
}

void SetAudioOutputForTesting(std::shared_ptr<AudioOutput> output) {
    OutputOverride() = std::move(output);
}

std::shared_ptr<AudioOutput> NewAudioOutput() {
    if (OutputOverride()) return OutputOverride();
    return std::make_shared<DeviceAudioOutput>();
}

} // namespace qtt
