// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/output/PulseAudioOutput.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace qtt {

namespace {

// 16-bit samples: half the server's shared memory of floats, for the same CPU time.
using Sample = std::int16_t;
constexpr pa_sample_format_t kSampleFormat = PA_SAMPLE_S16NE;
constexpr std::size_t kFrameBytes = 2 * sizeof(Sample);

// The server asks for sound a request of 93 ms at a time (2048 frames at the music's 22050 Hz),
// so the client's thread wakes about 11 times a second. The whole latency asked for is three
// requests: the server keeps about two of them queued for the stream and gives the sink the
// rest, so Stop is heard about 200 ms late at most. With only two requests in all, the server
// would run its sink at the shortest latency it can, which costs it several percent of a core.
constexpr unsigned kRequestMilliseconds = 93;
constexpr unsigned kRequestsInLatency = 3;

// While the server is away it is asked again once a second: a server that is back is heard
// within about two seconds, and an absent one costs the game no CPU to speak of.
constexpr pa_usec_t kRetryInterval = PA_USEC_PER_SEC;

// Open waits this long for the server, on the game's own thread. A server that is there but does
// not answer in time (stopped, or stuck on a device) is waited for on the client's thread
// instead, as one that has gone away is, so that Start, Stop and Exit never freeze: the client
// library's own limit is 30 s, and ALSA's PulseAudio plugin would add its 30 s to that.
constexpr pa_usec_t kAnswerTime = PA_USEC_PER_SEC / 2;

std::uint32_t Bytes(int sampleRate, unsigned milliseconds) {
    const auto frames = static_cast<std::uint32_t>(sampleRate) * milliseconds / 1000;
    return frames * static_cast<std::uint32_t>(kFrameBytes);
}

pa_buffer_attr Buffering(int sampleRate) {
    const std::uint32_t request = Bytes(sampleRate, kRequestMilliseconds);
    constexpr auto kServersChoice = static_cast<std::uint32_t>(-1);
    pa_buffer_attr buffering{};
    buffering.maxlength = kServersChoice;
    buffering.tlength = request * kRequestsInLatency;
    // Playback starts, and starts again after an underrun, once one request has come.
    buffering.prebuf = request;
    buffering.minreq = request;
    buffering.fragsize = kServersChoice;
    return buffering;
}

struct ProplistDeleter {
    void operator()(pa_proplist* list) const { pa_proplist_free(list); }
};
using Proplist = std::unique_ptr<pa_proplist, ProplistDeleter>;

Proplist Properties(const char* name, const char* value) {
    Proplist list(pa_proplist_new());
    pa_proplist_sets(list.get(), name, value);
    return list;
}

bool IsSettled(pa_context_state_t state) {
    return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
}

bool IsSettled(pa_stream_state_t state) {
    return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
}

// Locks the main loop while alive.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) {
        pa_threaded_mainloop_lock(loop_);
    }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

} // namespace

PulseAudioOutput::PulseAudioOutput(std::string server) : server_(std::move(server)) {}

PulseAudioOutput::~PulseAudioOutput() { Close(); }

bool PulseAudioOutput::Open(SoundSource& source, int sampleRate, std::string& error) {
    Close();
    source_.emplace(source);
    sampleRate_ = sampleRate;
    loop_ = pa_threaded_mainloop_new();
    std::optional<std::string> failure = "out of memory";
    if (loop_ != nullptr) {
        LoopLock lock(loop_);
        failure = pa_threaded_mainloop_start(loop_) < 0 ? std::optional("no thread for its client")
                                                        : Connect();
        // A server that is late with its answer is given the stream once it answers.
        if (!failure && pa_context_get_state(context_) == PA_CONTEXT_READY) failure = StartStream();
        reconnects_ = !failure;
    }
    if (failure) {
        error = "PulseAudio" + (server_.empty() ? "" : " server " + server_) + ": " + *failure;
        Close();
        return false;
    }
    return true;
}

std::optional<std::string> PulseAudioOutput::Connect() {
    // The client configuration says whether a server may be started for the game.
    if (!BeginConnect(true)) return context_ == nullptr ? "out of memory" : Reason();
    if (!AwaitAnswer([this] { return IsSettled(pa_context_get_state(context_)); }))
        return std::nullopt;
    if (pa_context_get_state(context_) != PA_CONTEXT_READY) return Reason();
    return std::nullopt;
}

std::optional<std::string> PulseAudioOutput::StartStream() {
    if (!BeginStream()) return Reason();
    if (!AwaitAnswer([this] { return IsSettled(pa_stream_get_state(stream_)); }))
        return std::nullopt;
    if (pa_stream_get_state(stream_) != PA_STREAM_READY) return Reason();
    return std::nullopt;
}

bool PulseAudioOutput::AwaitAnswer(const std::function<bool()>& settled) {
    late_ = false;
    pa_time_event* deadline =
        pa_context_rttime_new(context_, pa_rtclock_now() + kAnswerTime, Late, this);
    while (!settled() && (deadline == nullptr || !late_)) pa_threaded_mainloop_wait(loop_);
    // A deadline that has passed freed itself.
    if (deadline != nullptr && !late_) pa_threaded_mainloop_get_api(loop_)->time_free(deadline);
    return settled();
}

void PulseAudioOutput::Late(pa_mainloop_api* api, pa_time_event* event, const timeval*,
                            void* output) {
    auto& self = *static_cast<PulseAudioOutput*>(output);
    api->time_free(event);
    self.late_ = true;
    pa_threaded_mainloop_signal(self.loop_, 0);
}

bool PulseAudioOutput::BeginConnect(bool mayStartServer) {
    const auto properties = Properties(PA_PROP_APPLICATION_ICON_NAME, "quarn-tac-toe");
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "quarn tac toe",
                                            properties.get());
    if (context_ == nullptr) return false;
    pa_context_set_state_callback(context_, ContextChanged, this);
    const auto flags = mayStartServer ? PA_CONTEXT_NOFLAGS : PA_CONTEXT_NOAUTOSPAWN;
    return pa_context_connect(context_, server_.empty() ? nullptr : server_.c_str(), flags,
                              nullptr) >= 0;
}

bool PulseAudioOutput::BeginStream() {
    const pa_sample_spec format{kSampleFormat, static_cast<std::uint32_t>(sampleRate_), 2};
    const auto properties = Properties(PA_PROP_MEDIA_ROLE, "game");
    stream_ = pa_stream_new_with_proplist(context_, "Music", &format, nullptr, properties.get());
    if (stream_ == nullptr) return false;
    pa_stream_set_state_callback(stream_, StreamChanged, this);
    pa_stream_set_write_callback(stream_, Write, this);
    const pa_buffer_attr buffering = Buffering(sampleRate_);
    startBytes_ = buffering.prebuf;
    started_ = false;
    // The latency asked for is the whole one, the sink's included, so that Stop is heard soon.
    return pa_stream_connect_playback(stream_, nullptr, &buffering, PA_STREAM_ADJUST_LATENCY,
                                      nullptr, nullptr) >= 0;
}

std::string PulseAudioOutput::Reason() const { return pa_strerror(pa_context_errno(context_)); }

void PulseAudioOutput::Disconnect() {
    // The callbacks run with the loop locked: once they are unset here, the source is not asked
    // again.
    if (stream_ != nullptr) {
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    if (context_ != nullptr) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    stream_ = nullptr;
    context_ = nullptr;
}

void PulseAudioOutput::Close() {
    if (loop_ == nullptr) return;
    {
        LoopLock lock(loop_);
        reconnects_ = false;
        if (retry_ != nullptr) pa_threaded_mainloop_get_api(loop_)->time_free(retry_);
        retry_ = nullptr;
        Disconnect();
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
    source_.reset();
}

void PulseAudioOutput::Lost() {
    // The failed connection stays until the attempt: it is not freed inside its own callback.
    if (!reconnects_ || retry_ != nullptr || context_ == nullptr) return;
    retry_ = pa_context_rttime_new(context_, pa_rtclock_now() + kRetryInterval, Retry, this);
}

void PulseAudioOutput::Retry(pa_mainloop_api* api, pa_time_event* event, const timeval*,
                             void* output) {
    auto& self = *static_cast<PulseAudioOutput*>(output);
    api->time_free(event);
    self.retry_ = nullptr;
    self.Disconnect();
    // The desktop brings its server back; the game does not start one of its own each second.
    if (!self.BeginConnect(false)) self.Lost();
}

void PulseAudioOutput::ContextChanged(pa_context* context, void* output) {
    auto& self = *static_cast<PulseAudioOutput*>(output);
    pa_threaded_mainloop_signal(self.loop_, 0);
    if (!self.reconnects_) return; // Open is waiting for the outcome
    const auto state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY && self.stream_ == nullptr) {
        if (!self.BeginStream()) self.Lost();
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        self.Lost();
    }
}

void PulseAudioOutput::StreamChanged(pa_stream* stream, void* output) {
    auto& self = *static_cast<PulseAudioOutput*>(output);
    pa_threaded_mainloop_signal(self.loop_, 0);
    if (self.reconnects_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) self.Lost();
}

void PulseAudioOutput::Write(pa_stream* stream, std::size_t bytes, void* output) {
    auto& self = *static_cast<PulseAudioOutput*>(output);
    // The server's first request is for the whole queue, asked for while the piece has not begun
    // to play: that much silence ahead would hold the music back as long. Only what starts the
    // playback is given then; the rest comes with the next request, once that much has played.
    if (!self.started_) bytes = std::min<std::size_t>(bytes, self.startBytes_);
    self.started_ = true;
    while (bytes >= kFrameBytes) {
        // The server's own memory where it allows, which saves a copy.
        void* buffer = nullptr;
        std::size_t size = bytes;
        if (pa_stream_begin_write(stream, &buffer, &size) < 0 || buffer == nullptr) return;
        const std::size_t frames = std::min(size, bytes) / kFrameBytes;
        if (frames == 0) {
            pa_stream_cancel_write(stream);
            return;
        }
        self.source_->Fill(static_cast<Sample*>(buffer), static_cast<int>(frames));
        if (pa_stream_write(stream, buffer, frames * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE) <
            0) {
            return;
        }
        bytes -= frames * kFrameBytes;
    }
}

} // namespace qtt
