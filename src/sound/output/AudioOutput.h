// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qtt {

// What an output plays: asked for the next frames, on the output's own thread when it has one.
class SoundSource {
public:
    virtual ~SoundSource() = default;
    // Writes the next `frames` frames, left and right, over whatever the buffers hold.
    virtual void Fill(float* left, float* right, int frames) = 0;
};

// Where the music's sound goes while a piece is open.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts taking sound from `source` at `sampleRate` frames a second; false with a readable
    // reason when that is impossible.
    virtual bool Open(SoundSource& source, int sampleRate, std::string& error) = 0;
    // Stops taking sound; `source` is not asked any more afterwards.
    virtual void Close() = 0;
    // Whether sound is taken in real time on a thread of the output's own, which a source may
    // keep waiting for a moment, rather than on the caller's.
    virtual bool TakesSoundOnItsOwn() const = 0;
};

// Which sound device DeviceAudioOutput plays into: by default the PulseAudio server that the
// environment and the client configuration name, else ALSA's default device.
struct AudioDevice {
    bool pulse = true;
    std::string pulseServer; // empty: as the environment and the client configuration say
    bool alsa = true;
    std::string alsaDevice = "default";
};

// The computer's sound device: a PulseAudio server when one is reachable, else ALSA, which is
// loaded only then.
class DeviceAudioOutput final : public AudioOutput {
public:
    explicit DeviceAudioOutput(AudioDevice device = {});
    ~DeviceAudioOutput() override;
    DeviceAudioOutput(const DeviceAudioOutput&) = delete;
    DeviceAudioOutput& operator=(const DeviceAudioOutput&) = delete;

    bool Open(SoundSource& source, int sampleRate, std::string& error) override;
    void Close() override;
    bool TakesSoundOnItsOwn() const override { return true; }

private:
    AudioDevice device_;
    std::unique_ptr<AudioOutput> open_; // the output that took the sound, while open
};

// Asks a source for planar frames and hands them on interleaved, as sound devices take them.
class InterleavedSource {
public:
    explicit InterleavedSource(SoundSource& source);

    // The next `frames` (at least 1) frames, left and right interleaved, into `out`.
    void Fill(float* out, int frames);
    // The same as 16-bit samples, clipped at full scale.
    void Fill(std::int16_t* out, int frames);

private:
    template <typename Sample, typename Convert>
    void FillAs(Sample* out, int frames, Convert convert);

    SoundSource& source_;
    std::vector<float> left_;
    std::vector<float> right_;
};

// Sound rendered into memory on request: the music's time moves only as Render is called.
class MemoryAudioOutput final : public AudioOutput {
public:
    bool Open(SoundSource& source, int sampleRate, std::string& error) override;
    void Close() override;
    bool TakesSoundOnItsOwn() const override { return false; }

    // The next `frames` stereo frames, left and right interleaved; silence while closed.
    std::vector<float> Render(int frames);
    // Frames per second of Render's output, as last opened.
    int SampleRate() const { return sampleRate_; }
    bool IsOpen() const { return source_.has_value(); }

private:
    std::optional<InterleavedSource> source_;
    int sampleRate_ = 44100;
};

// Sends the music somewhere else than the sound device from the next open on, for tests and
// measurements; nullptr brings the sound device back.
void SetAudioOutputForTesting(std::shared_ptr<AudioOutput> output);

// The output the next open uses.
std::shared_ptr<AudioOutput> NewAudioOutput();

} // namespace qtt
