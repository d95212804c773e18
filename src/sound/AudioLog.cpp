/*
 * Gathers the audio libraries' error messages on one thread while an AudioLogCapture lives, and
 * condenses them into a line of text for the player of the sound to report. Constructing a capture
 * makes it the thread's active one and routes ALSA's errors to it; destroying it puts the previous
 * capture and handler back. Captures can therefore nest, but must end in reverse order on the
 * thread that made them.
 */
#include "sound/AudioLog.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

// alsa/error.h of ALSA 1.2.8 declares this one outside its extern "C" block; bind the C symbol
// by name so that the C++ declaration cannot send the linker to a mangled one.
extern "C" snd_local_error_handler_t
AlsaSetThreadErrorHandler(snd_local_error_handler_t handler) __asm__("snd_lib_error_set_local");

namespace qtt {

namespace {

thread_local AudioLogCapture* activeCapture = nullptr;

void TakeAlsaMessage(const char*, int, const char*, int error, const char* format,
                     va_list arguments) {
    if (activeCapture == nullptr || format == nullptr) return;
    // A longer message is cut to 511 characters; the error's description is appended afterwards
    // and is not cut.
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    std::string message = text;
    if (error != 0) message += std::string(": ") + snd_strerror(error);
    activeCapture->Add(AudioLogCapture::Source::Alsa, std::move(message));
}

// The reverse search counts from the end, so it is turned back into a forward index: with three
// messages and a match at the very end, 3 - 0 - 1 = 2.
bool IsFirstOrLastOfItsSource(const auto& messages, std::size_t index) {
    const auto source = messages[index].source;
    const auto same = [source](const auto& m) { return m.source == source; };
    const auto first = std::find_if(messages.begin(), messages.end(), same);
    const auto last = std::find_if(messages.rbegin(), messages.rend(), same);
    return index == static_cast<std::size_t>(first - messages.begin()) ||
           index == static_cast<std::size_t>(messages.rend() - last - 1);
}

} // namespace

AudioLogCapture::AudioLogCapture()
    : outer_(activeCapture),
      outerAlsaHandler_(reinterpret_cast<AnyFunction>(AlsaSetThreadErrorHandler(TakeAlsaMessage))) {
    activeCapture = this;
}

AudioLogCapture::~AudioLogCapture() {
    AlsaSetThreadErrorHandler(reinterpret_cast<snd_local_error_handler_t>(outerAlsaHandler_));
    activeCapture = outer_;
}

void AudioLogCapture::Add(Source source, std::string message) {
    // Trailing newlines and spaces would break up the joined line; a message made only of them is
    // dropped.
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
        message.pop_back();
    }
    if (!message.empty()) messages_.push_back({source, std::move(message)});
}

// Keeps the first and last message of each source, and equal texts once: "a", "b", "c" from one
// source gives "a; c", and "a", "b", "a" gives "a". No messages give an empty string.
std::string AudioLogCapture::Text() const {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < messages_.size(); ++i) {
        const auto& text = messages_[i].text;
        if (!IsFirstOrLastOfItsSource(messages_, i)) continue;
        if (std::find(kept.begin(), kept.end(), text) == kept.end()) kept.push_back(text);
    }
    std::string joined;
    for (const auto& text : kept) {
        joined += (joined.empty() ? "" : "; ") + text;
    }
    return joined;
}

// Null when this thread has no capture; the pointer is good only while that capture lives.
AudioLogCapture* AudioLogCapture::Active() { return activeCapture; }

} // namespace qtt
