// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/output/AudioOutput.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

struct pa_context;
struct pa_mainloop_api;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;
struct timeval;

namespace qtt {

// One stream to a PulseAudio server, filled on its client library's own thread as the server
// asks for sound. A server that goes away once the stream has played (a desktop restarting its
// sound server) is asked again once a second until it is back, and the stream goes on from
// where the source is. One that takes the connection but does not answer within half a second
// (stopped, or stuck on a device) is waited for on that thread: Open succeeds, and the stream
// begins once the server answers.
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
    // With the main loop running and locked: the server's reason when it cannot be done. A
    // server that has not answered within a moment is left to answer on the loop's thread.
    std::optional<std::string> Connect();
    std::optional<std::string> StartStream();
    // With the main loop locked: waits until `settled` or the server is late; false when late.
    bool AwaitAnswer(const std::function<bool()>& settled);
    std::string Reason() const;
    // With the main loop locked: begin to connect, or to start the stream; false when that
    // failed at once. Either settles later through ContextChanged and StreamChanged.
    bool BeginConnect(bool mayStartServer);
    bool BeginStream();
    // With the main loop locked: the connection goes, and its callbacks with it.
    void Disconnect();
    // On the main loop's thread: asks the server again a second from now.
    void Lost();

    static void ContextChanged(pa_context* context, void* output);
    static void StreamChanged(pa_stream* stream, void* output);
    static void Retry(pa_mainloop_api* api, pa_time_event* event, const timeval* when,
                      void* output);
    static void Late(pa_mainloop_api* api, pa_time_event* event, const timeval* when, void* output);
    static void Write(pa_stream* stream, std::size_t bytes, void* output);

    std::string server_;
    int sampleRate_ = 0;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_time_event* retry_ = nullptr; // the next attempt, while the server is away
    bool reconnects_ = false;        // from a successful Open until Close
    bool late_ = false;              // the server has not answered in the time Open waits
    std::optional<InterleavedSource> source_;
    std::size_t startBytes_ = 0; // what the first request gets
    bool started_ = false;
};

} // namespace qtt
