// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/output/AlsaOutput.h"
#include "sound/output/AudioOutput.h"
#include "sound/output/PulseAudioOutput.h"

namespace qtt {

DeviceAudioOutput::DeviceAudioOutput(AudioDevice device) : device_(std::move(device)) {}

DeviceAudioOutput::~DeviceAudioOutput() { Close(); }

bool DeviceAudioOutput::Open(SoundSource& source, int sampleRate, std::string& error) {
    Close();
    // PulseAudio first: through ALSA, sound for a desktop's server would take a detour through
    // ALSA's PulseAudio plugin, with two more libraries and another thread.
    std::vector<std::unique_ptr<AudioOutput>> choices;
    if (device_.pulse) choices.push_back(std::make_unique<PulseAudioOutput>(device_.pulseServer));
    if (device_.alsa) choices.push_back(std::make_unique<AlsaOutput>(device_.alsaDevice));
    std::string reasons;
    for (auto& choice : choices) {
        std::string reason;
        if (choice->Open(source, sampleRate, reason)) {
            open_ = std::move(choice);
            return true;
        }
        reasons += (reasons.empty() ? "" : "; ") + reason;
    }
    error = reasons.empty() ? "none is allowed" : reasons;
    return false;
}

void DeviceAudioOutput::Close() {
    if (open_ != nullptr) open_->Close();
    open_.reset();
}

} // namespace qtt
