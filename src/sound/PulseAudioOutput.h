// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/AudioOutput.h"

#include <cstddef>
#include <optional>
#include <string>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace qtt {

// One stream to a PulseAudio server, filled on its client library's own thread as the server
// asks for sound.
class PulseAudioOutput final : public AudioOutput {
public:
    // `server` empty: the one the environment and the client configuration name.
    explicit PulseAudioOutput(std::string server);
    ~PulseAudioOutput() override;
    PulseAudioOutput(const PulseAudioOutput&) = delete;
    PulseAudioOutput& operator=(const PulseAudioOutput&) = delete;

    bool Open(SoundSource& source, int sampleRate, std::string& error) override;
    void Close() override;
    bool TakesSoundOnItsOwn() const override { return true; }

private:
    // With the main loop running and locked: the server's reason when it cannot be done.
    std::optional<std::string> Connect();
    std::optional<std::string> StartStream(int sampleRate);
    std::string Reason() const;

    static void Signal(pa_context* context, void* loop);
    static void SignalStream(pa_stream* stream, void* loop);
    static void Write(pa_stream* stream, std::size_t bytes, void* output);

    std::string server_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::optional<InterleavedSource> source_;
    std::size_t startBytes_ = 0; // what the first request gets
    bool started_ = false;
};

} // namespace qtt
