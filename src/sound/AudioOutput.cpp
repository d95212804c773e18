#include "sound/AudioOutput.h"

#include "sound/AudioLog.h"

#include <array>
#include <exception>

namespace qtt {

namespace {

constexpr double kDefaultSampleRate = 44100.0;

// FluidSynth's own 64-frame periods wake the audio thread 690 times a second, which costs a
// sound server many times the CPU; background music can well be 46 ms late, and the loop's
// restart one period late.
struct DefaultSetting {
    const char* name;
    const char* value;
};
constexpr std::array kDeviceDefaults{DefaultSetting{"audio.period-size", "1024"},
                                     DefaultSetting{"audio.periods", "4"}};

std::shared_ptr<AudioOutput>& OutputOverride() {
    static std::shared_ptr<AudioOutput> output;
    return output;
}

double SampleRateOf(fluid_synth_t* synth) {
    double rate = kDefaultSampleRate;
    fluid_settings_getnum(fluid_synth_get_settings(synth), "synth.sample-rate", &rate);
    return rate;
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

bool DeviceAudioOutput::Open(fluid_synth_t* synth, std::string& error) {
    Close();
    RouteSynthLogs();
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) {
        error = "out of memory";
        return false;
    }
    fluid_settings_setnum(settings_, "synth.sample-rate", SampleRateOf(synth));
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
    driver_ = new_fluid_audio_driver(settings_, synth);
    if (driver_ == nullptr) {
        error = capture.Text();
        if (error.empty()) error = "the audio driver gave no reason";
        Close();
        return false;
    }
    return true;
}

void DeviceAudioOutput::Close() {
    // The driver's thread renders from the synth: it must be gone before anything else is.
    if (driver_ != nullptr) delete_fluid_audio_driver(driver_);
    if (settings_ != nullptr) delete_fluid_settings(settings_);
    driver_ = nullptr;
    settings_ = nullptr;
}

bool MemoryAudioOutput::Open(fluid_synth_t* synth, std::string&) {
    synth_ = synth;
    return true;
}

void MemoryAudioOutput::Close() { synth_ = nullptr; }

std::vector<float> MemoryAudioOutput::Render(int frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2, 0.0f);
    if (synth_ != nullptr && frames > 0) {
        fluid_synth_write_float(synth_, frames, samples.data(), 0, 2, samples.data(), 1, 2);
    }
    return samples;
}

int MemoryAudioOutput::SampleRate() const {
    return synth_ != nullptr ? static_cast<int>(SampleRateOf(synth_))
                             : static_cast<int>(kDefaultSampleRate);
}

void SetAudioOutputForTesting(std::shared_ptr<AudioOutput> output) {
    OutputOverride() = std::move(output);
}

std::shared_ptr<AudioOutput> NewAudioOutput() {
    if (OutputOverride()) return OutputOverride();
    return std::make_shared<DeviceAudioOutput>();
}

} // namespace qtt
