// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/player/RenderedPiece.h"

#include "sound/common/MusicErrors.h"

#include <algorithm>
#include <string>

namespace qtt {

namespace {

// Frames taken from the program at once.
constexpr std::int64_t kChunkFrames = 1024;

} // namespace

RenderedPiece::RenderedPiece(double seconds, std::unique_ptr<RenderProcess> process,
                             std::unique_ptr<PieceStore> store)
    : process_(std::move(process)), store_(std::move(store)), sampleRate_(process_->SampleRate()),
      thread_([this, capacity = RenderedFramesBound(seconds, sampleRate_)] { Render(capacity); }) {}

RenderedPiece::RenderedPiece(CachedPiece cached)
    : store_(std::move(cached.store)), sampleRate_(cached.sampleRate),
      progress_{cached.frames, cached.end, true}, over_(true) {}

RenderedPiece::~RenderedPiece() {
    if (process_) process_->End();
    if (thread_.joinable()) thread_.join();
}

void RenderedPiece::Render(std::int64_t capacity) {
    RenderReader& reader = process_->Reader();
    Progress progress;
    std::int16_t chunk[2 * kChunkFrames];
    for (;;) {
        std::int64_t frames = 0;
        const auto room = std::min(kChunkFrames, capacity - progress.rendered);
        const auto event = reader.Next(chunk, room, frames);
        if (event == RenderReader::Event::Frames && frames > 0 &&
            Keep(chunk, frames, progress.rendered, capacity)) {
            // Frames are told to the playback only once the next ones come: an end mark after
            // them is told together with them, so playback never runs past the piece's end.
            Publish(progress, false);
            progress.rendered += frames;
        } else if (event == RenderReader::Event::EndMark && progress.end < 0) {
            progress.end = progress.rendered;
            Publish(progress, false);
        } else {
            // Over, or cut short: a program that died or was ended, a program that sent more
            // than there is room for, or no room left for what came. A piece of no frames at
            // all is not a piece.
            progress.whole =
                event == RenderReader::Event::Over && progress.end >= 0 && progress.rendered > 0;
            break;
        }
    }
    if (progress.whole) {
        process_->Finish();
        store_->Complete(progress.end);
    } else {
        process_->End();
        if (progress.end < 0) progress.end = progress.rendered;
    }
    Publish(progress, true);
}

// A cache that cannot take the piece (a full disk, a quota) hands the frames it has to the
// game's memory, which keeps the rest: the tune is played whole all the same.
bool RenderedPiece::Keep(const std::int16_t* frames, std::int64_t count, std::int64_t rendered,
                         std::int64_t capacity) {
    if (store_->Append(frames, count)) return true;
    return !inMemory_ && MoveToMemory(rendered, capacity) && store_->Append(frames, count);
}

bool RenderedPiece::MoveToMemory(std::int64_t rendered, std::int64_t capacity) {
    inMemory_ = true;
    std::shared_ptr<PieceStore> memory = NewMemoryPieceStore(capacity);
    std::int16_t chunk[2 * kChunkFrames];
    for (std::int64_t frame = 0; frame < rendered; frame += kChunkFrames) {
        const auto count = std::min(kChunkFrames, rendered - frame);
        store_->Read(frame, count, chunk);
        if (!memory->Append(chunk, count)) return false;
    }
    // The cache's file goes, unfinished, once no playback reads from it any more.
    std::lock_guard lock(mutex_);
    store_ = std::move(memory);
    return true;
}

void RenderedPiece::Read(std::int64_t frame, std::int64_t count, std::int16_t* to) const {
    std::shared_ptr<PieceStore> store;
    {
        std::lock_guard lock(mutex_);
        store = store_;
    }
    store->Read(frame, count, to);
}

void RenderedPiece::Publish(const Progress& progress, bool over) {
    std::lock_guard lock(mutex_);
    progress_ = progress;
    over_ = over;
    published_.notify_all();
}

RenderedPiece::Progress RenderedPiece::Now() const {
    std::lock_guard lock(mutex_);
    return progress_;
}

bool RenderedPiece::CutShort() const {
    std::lock_guard lock(mutex_);
    return over_ && !progress_.whole;
}

RenderedPiece::Progress RenderedPiece::WaitFor(std::int64_t frames) const {
    std::unique_lock lock(mutex_);
    published_.wait(lock, [&] { return over_ || progress_.rendered >= frames; });
    return progress_;
}

RenderedPiece::Progress RenderedPiece::WaitFor(std::int64_t frames,
                                               std::chrono::milliseconds within) const {
    std::unique_lock lock(mutex_);
    published_.wait_for(lock, within, [&] { return over_ || progress_.rendered >= frames; });
    return progress_;
}

int RenderedPiece::AwaitFirstFrames() {
    if (WaitFor(1, kRenderAnswerWait).rendered > 0) return kMusicOk;
    const bool ended = CutShort();
    // A program that stalled is ended; the rendering is then over, and not kept.
    if (process_) process_->End();
    WaitFor(1, kRenderAnswerWait);
    return FailWith(kMusicSynthFailed,
                    (process_ ? process_->Program() : std::string(kRenderProgramFile)) +
                        (ended ? " ended without rendering anything"
                               : " rendered nothing within " +
                                     std::to_string(kRenderAnswerWait.count()) + " seconds"));
}

} // namespace qtt
