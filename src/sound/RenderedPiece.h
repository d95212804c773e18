#pragma once

#include "sound/RenderProcess.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace qtt {

// A piece rendered once into memory by the render program, read on a thread of its own that
// runs ahead of the playback, together with the release of the notes still sounding at its
// end. Once it is whole the program has ended: every later play of the piece reads the samples.
class RenderedPiece {
public:
    // Room for a piece of `seconds` at the rate of `process`, which has started on it, and its
    // release; reading begins at once.
    RenderedPiece(double seconds, std::unique_ptr<RenderProcess> process);
    // Stops a rendering under way.
    ~RenderedPiece();
    RenderedPiece(const RenderedPiece&) = delete;
    RenderedPiece& operator=(const RenderedPiece&) = delete;

    // What is rendered so far. `end` is the frame just after the piece's last event, -1 until
    // the rendering has reached it; the frames from there to `rendered` are its release.
    // `whole` once the program sent everything; a rendering cut short is over but not whole.
    struct Progress {
        std::int64_t rendered = 0;
        std::int64_t end = -1;
        bool whole = false;
    };
    Progress Now() const;
    // Blocks until `frames` frames are rendered or there will be no more.
    Progress WaitFor(std::int64_t frames) const;

    int SampleRate() const { return sampleRate_; }
    // Left and right of frame `frame`, which must be below Now().rendered.
    const std::int16_t* Frame(std::int64_t frame) const { return samples_.get() + 2 * frame; }

private:
    void Read();
    void Publish(const Progress& progress, bool over);

    std::unique_ptr<RenderProcess> process_;
    int sampleRate_;
    std::int64_t capacity_;
    // Written only by the reading thread, below the frames it has not yet published.
    std::unique_ptr<std::int16_t[]> samples_;
    mutable std::mutex mutex_;
    mutable std::condition_variable published_;
    Progress progress_;
    bool over_ = false; // no more frames will come
    std::thread thread_;
};

} // namespace qtt
