#include "sound/RenderedPiece.h"

namespace qtt {

RenderedPiece::RenderedPiece(double seconds, std::unique_ptr<RenderProcess> process)
    : process_(std::move(process)), sampleRate_(process_->SampleRate()),
      capacity_(RenderedFramesBound(seconds, sampleRate_)),
      // Left uninitialised: pages that the rendering never reaches are never made resident.
      samples_(new std::int16_t[static_cast<std::size_t>(capacity_) * 2]),
      thread_([this] { Read(); }) {}

RenderedPiece::~RenderedPiece() {
    process_->End();
    thread_.join();
}

void RenderedPiece::Read() {
    RenderReader& reader = process_->Reader();
    Progress progress;
    for (;;) {
        std::int64_t frames = 0;
        const auto event = reader.Next(samples_.get() + 2 * progress.rendered,
                                       capacity_ - progress.rendered, frames);
        if (event == RenderReader::Event::Frames && frames > 0) {
            progress.rendered += frames;
        } else if (event == RenderReader::Event::EndMark && progress.end < 0) {
            progress.end = progress.rendered;
        } else {
            // Over, or cut short: a program that died, was ended, or sent more than there is
            // room for.
            progress.whole = event == RenderReader::Event::Over;
            break;
        }
        Publish(progress, false);
    }
    if (progress.end < 0) progress.end = progress.rendered;
    if (progress.whole) process_->Finish();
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

RenderedPiece::Progress RenderedPiece::WaitFor(std::int64_t frames) const {
    std::unique_lock lock(mutex_);
    published_.wait(lock, [&] { return over_ || progress_.rendered >= frames; });
    return progress_;
}

} // namespace qtt
