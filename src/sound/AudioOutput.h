#pragma once

#include <fluidsynth.h>

#include <memory>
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

struct AudioSetting {
    std::string name;
    std::string value;
};

// The computer's sound device, through FluidSynth's audio driver. `settings` override the
// driver's defaults, e.g. {"audio.driver", "pulseaudio"}.
class DeviceAudioOutput final : public AudioOutput {
public:
    explicit DeviceAudioOutput(std::vector<AudioSetting> settings = {});
    ~DeviceAudioOutput() override;
    DeviceAudioOutput(const DeviceAudioOutput&) = delete;
    DeviceAudioOutput& operator=(const DeviceAudioOutput&) = delete;

    bool Open(SoundSource& source, int sampleRate, std::string& error) override;
    void Close() override;
    bool TakesSoundOnItsOwn() const override { return true; }

private:
    std::vector<AudioSetting> overrides_;
    fluid_settings_t* settings_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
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
    bool IsOpen() const { return source_ != nullptr; }

private:
    SoundSource* source_ = nullptr;
    int sampleRate_ = 44100;
};

// Sends the music somewhere else than the sound device from the next open on, for tests and
// measurements; nullptr brings the sound device back.
void SetAudioOutputForTesting(std::shared_ptr<AudioOutput> output);

// The output the next open uses.
std::shared_ptr<AudioOutput> NewAudioOutput();

} // namespace qtt
