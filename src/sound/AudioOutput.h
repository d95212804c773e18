#pragma once

#include <fluidsynth.h>

#include <memory>
#include <string>
#include <vector>

namespace qtt {

// Where the synthesizer's sound goes while a piece is open.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts taking sound from `synth`; false with a readable reason when that is impossible.
    virtual bool Open(fluid_synth_t* synth, std::string& error) = 0;
    // Stops taking sound; `synth` is not touched any more afterwards.
    virtual void Close() = 0;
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

    bool Open(fluid_synth_t* synth, std::string& error) override;
    void Close() override;

private:
    std::vector<AudioSetting> overrides_;
    fluid_settings_t* settings_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
};

// Sound rendered into memory on request: the music's time moves only as Render is called.
class MemoryAudioOutput final : public AudioOutput {
public:
    bool Open(fluid_synth_t* synth, std::string& error) override;
    void Close() override;

    // The next `frames` stereo frames, left and right interleaved; silence while closed.
    std::vector<float> Render(int frames);
    // Frames per second of Render's output.
    int SampleRate() const;
    bool IsOpen() const { return synth_ != nullptr; }

private:
    fluid_synth_t* synth_ = nullptr;
};

// Sends the music somewhere else than the sound device from the next open on, for tests and
// measurements; nullptr brings the sound device back.
void SetAudioOutputForTesting(std::shared_ptr<AudioOutput> output);

// The output the next open uses.
std::shared_ptr<AudioOutput> NewAudioOutput();

} // namespace qtt
