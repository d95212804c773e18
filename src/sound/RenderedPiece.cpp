// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/RenderedPiece.h"

#include <algorithm>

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
    : store_(std::move(cached.store)),
      sampleRate_(cached.sampleRate), progress_{cached.frames, cached.end, true}, over_(true) {}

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
        if (event == RenderReader::Event::Frames && frames > 0 && store_->Append(chunk, frames)) {
            // Frames are told to the playback only once the next ones come: an end mark after
            // them is told together with them, so playback never runs past the piece's end.
            Publish(progress, false);
            progress.rendered += frames;
        } else if (event == RenderReader::Event::EndMark && progress.end < 0) {
            progress.end = progress.rendered;
            Publish(progress, false);
        } else {
            // Over, or cut short: a program that died or was ended, a program that sent more
            // than there is room for, or a store that could not keep what came.
            progress.whole = event == RenderReader::Event::Over && progress.end >= 0;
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

} // namespace qtt
