// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qtt {

struct AlsaLibrary;

// While alive, collects the error messages that FluidSynth and ALSA give on this thread, so
// that they end up in a message box instead of on the terminal.
class AudioLogCapture {
public:
    AudioLogCapture();
    ~AudioLogCapture();
    AudioLogCapture(const AudioLogCapture&) = delete;
    AudioLogCapture& operator=(const AudioLogCapture&) = delete;

    // The first and last message of each library, in the order given, joined by "; ".
    std::string Text() const;

    enum class Source : std::uint8_t { Synth, Alsa };
    void Add(Source source, std::string message);
    // The innermost capture alive on this thread, or nullptr.
    static AudioLogCapture* Active();

private:
    struct Message {
        Source source;
        std::string text;
    };
    std::vector<Message> messages_;
    using AnyFunction = void (*)();
    AudioLogCapture* outer_;
    const AlsaLibrary* alsa_;
    AnyFunction outerAlsaHandler_ = nullptr;
};

} // namespace qtt
