#include "sound/AudioOutput.h"

#include "sound/AudioLog.h"
#include "sound/SynthLog.h"

#include <algorithm>
#include <array>
#include <exception>

namespace qtt {

namespace {

// FluidSynth's own 64-frame periods wake the audio thread 690 times a second, which costs a
// sound server many times the CPU. Two periods of 2048 frames (93 ms at the music's 22050 Hz)
// keep the same 186 ms of sound queued as four of 1024 did, with half the wake-ups of the audio
// thread and of the sound server's client. Stop is heard that late at most, and the loop's
// restart is not held up by the period: the music waits for it at its end (RenderedSequence).
struct DefaultSetting {
    const char* name;
    const char* value;
};
constexpr std::array kDeviceDefaults{DefaultSetting{"audio.period-size", "2048"},
                                     DefaultSetting{"audio.periods", "2"}};

std::shared_ptr<AudioOutput>& OutputOverride() {
    static std::shared_ptr<AudioOutput> output;
    return output;
}

// Hands the driver's buffers to the source.
int FillFromSource(void* source, int frames, int, float*[], int channels, float* out[]) {
    if (channels < 2) return FLUID_FAILED;
    static_cast<SoundSource*>(source)->Fill(out[0], out[1], frames);
    return FLUID_OK;
}

bool Apply(fluid_settings_t* settings, const AudioSetting& setting) {
    const char* name = setting.name.c_str();
    try {
        switch (fluid_settings_get_type(settings, name)) {
        case FLUID_STR_TYPE:
            return fluid_settings_setstr(settings, name, setting.value.c_str()) == FLUID_OK;
        case FLUID_INT_TYPE:
            return fluid_settings_setint(settings, name, std::stoi(setting.value)) == FLUID_OK;
        case FLUID_NUM_TYPE:
            return fluid_settings_setnum(settings, name, std::stod(setting.value)) == FLUID_OK;
        default: return false;
        }
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

DeviceAudioOutput::DeviceAudioOutput(std::vector<AudioSetting> settings)
    : overrides_(std::move(settings)) {}

DeviceAudioOutput::~DeviceAudioOutput() { Close(); }

bool DeviceAudioOutput::Open(SoundSource& source, int sampleRate, std::string& error) {
    Close();
    RouteSynthLogs();
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) {
        error = "out of memory";
        return false;
    }
    fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
    std::vector<AudioSetting> settings;
    settings.reserve(std::size(kDeviceDefaults) + overrides_.size());
    for (const auto& setting : kDeviceDefaults) {
        settings.push_back({setting.name, setting.value});
    }
    settings.insert(settings.end(), overrides_.begin(), overrides_.end());
    for (const auto& setting : settings) {
        if (!Apply(settings_, setting)) {
            error = "the audio setting " + setting.name + "=" + setting.value + " is not valid";
            Close();
            return false;
        }
    }
    AudioLogCapture capture;
    driver_ = new_fluid_audio_driver2(settings_, FillFromSource, &source);
    if (driver_ == nullptr) {
        error = capture.Text();
        if (error.empty()) error = "the audio driver gave no reason";
        Close();
        return false;
    }
    return true;
}

void DeviceAudioOutput::Close() {
    // The driver's thread takes sound from the source: it must be gone before anything else is.
    if (driver_ != nullptr) delete_fluid_audio_driver(driver_);
    if (settings_ != nullptr) delete_fluid_settings(settings_);
    driver_ = nullptr;
    settings_ = nullptr;
}

bool MemoryAudioOutput::Open(SoundSource& source, int sampleRate, std::string&) {
    source_ = &source;
    sampleRate_ = sampleRate;
    return true;
}

void MemoryAudioOutput::Close() { source_ = nullptr; }

std::vector<float> MemoryAudioOutput::Render(int frames) {
    std::vector<float> samples(static_cast<std::size_t>(std::max(frames, 0)) * 2, 0.0f);
    if (source_ == nullptr || frames <= 0) return samples;
    std::vector<float> left(static_cast<std::size_t>(frames));
    std::vector<float> right(left.size());
    source_->Fill(left.data(), right.data(), frames);
    for (std::size_t i = 0; i < left.size(); ++i) {
        samples[2 * i] = left[i];
        samples[2 * i + 1] = right[i];
    }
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
