// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/player/PieceStore.h"
#include "sound/player/RenderProcess.h"
#include "sound/player/TuneCache.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace qtt {

// A piece rendered once by the render program, read on a thread of its own that runs ahead of
// the playback into a store, together with the release of the notes still sounding at its end.
// Once it is whole the program has ended: every later play of the piece reads the store.
class RenderedPiece {
public:
    // The piece `process` has started on, `seconds` long by its tempo, into `store`; reading
    // begins at once.
    RenderedPiece(double seconds, std::unique_ptr<RenderProcess> process,
                  std::unique_ptr<PieceStore> store);
    // A piece rendered whole by an earlier game.
    explicit RenderedPiece(CachedPiece cached);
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
    // The same, for at most `within`.
    Progress WaitFor(std::int64_t frames, std::chrono::milliseconds within) const;
    // Whether the rendering ended before the piece was whole.
    bool CutShort() const;
    // Waits, at most kRenderAnswerWait, for the first frames: kMusicOk, or the MusicError of a
    // program that ended or stalled before sending any, which is then ended for good.
    int AwaitFirstFrames();

    int SampleRate() const { return sampleRate_; }
    // Left and right of `count` frames from `frame` on, all below Now().rendered, into `to`.
    void Read(std::int64_t frame, std::int64_t count, std::int16_t* to) const;

private:
    void Render(std::int64_t capacity);
    bool Keep(const std::int16_t* frames, std::int64_t count, std::int64_t rendered,
              std::int64_t capacity);
    bool MoveToMemory(std::int64_t rendered, std::int64_t capacity);
    void Publish(const Progress& progress, bool over);

    std::unique_ptr<RenderProcess> process_;
    // Replaced only by the rendering's thread, under mutex_; a reader holds on to the one it took.
    std::shared_ptr<PieceStore> store_;
    bool inMemory_ = false; // the store has been moved to the game's memory
    int sampleRate_;
    mutable std::mutex mutex_;
    mutable std::condition_variable published_;
    Progress progress_;
    bool over_ = false; // no more frames will come
    std::thread thread_;
};

} // namespace qtt
