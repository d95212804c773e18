// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/common/AudioLog.h"

#include "sound/common/AlsaLibrary.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace qtt {

namespace {

thread_local AudioLogCapture* activeCapture = nullptr;

void TakeAlsaMessage(const char*, int, const char*, int error, const char* format,
                     va_list arguments) {
    if (activeCapture == nullptr || format == nullptr) return;
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    std::string message = text;
    // Only ALSA calls this, so it is loaded.
    if (error != 0) message += std::string(": ") + LoadedAlsa()->strerror(error);
    activeCapture->Add(AudioLogCapture::Source::Alsa, std::move(message));
}

} // namespace

AudioLogCapture* AudioLogCapture::Active() { return activeCapture; }

// ALSA is loaded only when something plays through it; until then it has nothing to say.
AudioLogCapture::AudioLogCapture() : outer_(activeCapture), alsa_(LoadedAlsa()) {
    if (alsa_ != nullptr) {
        outerAlsaHandler_ = reinterpret_cast<AnyFunction>(alsa_->errorSetLocal(TakeAlsaMessage));
    }
    activeCapture = this;
}

AudioLogCapture::~AudioLogCapture() {
    // An outer capture made before ALSA was loaded still wants its messages.
    if (alsa_ != nullptr) {
        alsa_->errorSetLocal(outer_ != nullptr
                                 ? TakeAlsaMessage
                                 : reinterpret_cast<snd_local_error_handler_t>(outerAlsaHandler_));
    }
    activeCapture = outer_;
}

void AudioLogCapture::Add(Source source, std::string message) {
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
        message.pop_back();
    }
    if (message.empty()) return;
    // Only the first and the last of each source are told, so a capture alive for as long as
    // the music plays keeps no more than those.
    const auto same = [source](const Message& m) { return m.source == source; };
    if (std::count_if(messages_.begin(), messages_.end(), same) >= 2) {
        messages_.erase(std::find_if(messages_.rbegin(), messages_.rend(), same).base() - 1);
    }
    messages_.push_back({source, std::move(message)});
}

std::string AudioLogCapture::Text() const {
    std::vector<std::string> kept;
    for (const auto& message : messages_) {
        if (std::find(kept.begin(), kept.end(), message.text) == kept.end()) {
            kept.push_back(message.text);
        }
    }
    std::string joined;
    for (const auto& text : kept) {
        joined += (joined.empty() ? "" : "; ") + text;
    }
    return joined;
}

} // namespace qtt
