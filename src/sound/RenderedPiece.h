#pragma once

#include <fluidsynth.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace qtt {

class Synthesizer;

// A piece rendered once into memory, on a thread of its own that runs ahead of the playback,
// together with the release of the notes still sounding at its end. Once it is whole the
// synthesizer is released: every later play of the piece reads the samples.
class RenderedPiece {
public:
    // Room for a piece of `seconds` at `sampleRate` frames a second, and its release.
    RenderedPiece(double seconds, int sampleRate);
    // Stops a rendering under way.
    ~RenderedPiece();
    RenderedPiece(const RenderedPiece&) = delete;
    RenderedPiece& operator=(const RenderedPiece&) = delete;

    // Starts rendering `midi` with `synthesizer`, which is the rendering's alone until it is
    // whole (then released) or this piece is gone; kMciOk or an MciError.
    int Start(Synthesizer& synthesizer, const std::vector<std::uint8_t>& midi,
              std::int64_t endTick);

    // What is rendered so far. `end` is the frame just after the piece's last event, -1 until
    // the rendering has reached it; the frames from there to `rendered` are its release.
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
    void Render(Synthesizer& synthesizer, fluid_player_t* player, std::int64_t endTick);
    void Publish(const Progress& progress);

    int sampleRate_;
    std::int64_t capacity_;
    // Written only by the rendering thread, below the frames it has not yet published.
    std::unique_ptr<std::int16_t[]> samples_;
    mutable std::mutex mutex_;
    mutable std::condition_variable published_;
    Progress progress_;
    bool over_ = false; // no more frames will come
    std::atomic<bool> cancel_{false};
    std::thread thread_;
};

} // namespace qtt
