#include "sound/RenderedPiece.h"

#include <malloc.h>

#include "sound/AudioLog.h"
#include "sound/MciErrors.h"
#include "sound/Synthesizer.h"

#include <cmath>

namespace qtt {

namespace {

// FluidSynth's own block: the player moves on between blocks, so the end is found to within one.
constexpr int kBlockFrames = 64;
// Waiting playback hears of new frames every so many blocks.
constexpr int kBlocksPerPublish = 16;
// The release of the last notes is kept until the synthesizer falls silent, at most this long.
constexpr double kLongestReleaseSeconds = 4.0;
// Room beyond the piece's length as its tempo gives it, for the block the end falls in.
constexpr double kSpareSeconds = 0.5;

} // namespace

RenderedPiece::RenderedPiece(double seconds, int sampleRate)
    : sampleRate_(sampleRate),
      capacity_(static_cast<std::int64_t>(
          std::ceil((seconds + kSpareSeconds + kLongestReleaseSeconds) * sampleRate))),
      // Left uninitialised: pages that the rendering never reaches are never made resident.
      samples_(new std::int16_t[static_cast<std::size_t>(capacity_) * 2]) {}

RenderedPiece::~RenderedPiece() {
    cancel_ = true;
    if (thread_.joinable()) thread_.join();
}

int RenderedPiece::Start(Synthesizer& synthesizer, const std::vector<std::uint8_t>& midi,
                         std::int64_t endTick) {
    AudioLogCapture capture;
    fluid_player_t* player = new_fluid_player(synthesizer.Get());
    if (player == nullptr || fluid_player_add_mem(player, midi.data(), midi.size()) != FLUID_OK ||
        fluid_player_play(player) != FLUID_OK) {
        if (player != nullptr) delete_fluid_player(player);
        std::lock_guard lock(mutex_);
        over_ = true;
        return FailWith(kMciPlayFailed, capture.Text());
    }
    thread_ = std::thread(
        [this, &synthesizer, player, endTick] { Render(synthesizer, player, endTick); });
    return kMciOk;
}

void RenderedPiece::Render(Synthesizer& synthesizer, fluid_player_t* player, std::int64_t endTick) {
    fluid_synth_t* synth = synthesizer.Get();
    const auto longestRelease = static_cast<std::int64_t>(kLongestReleaseSeconds * sampleRate_);
    Progress progress;
    int blocks = 0;
    while (!cancel_ && progress.rendered + kBlockFrames <= capacity_) {
        std::int16_t* at = samples_.get() + 2 * progress.rendered;
        fluid_synth_write_s16(synth, kBlockFrames, at, 0, 2, at, 1, 2);
        progress.rendered += kBlockFrames;
        if (progress.end < 0 && fluid_player_get_current_tick(player) >= endTick) {
            progress.end = progress.rendered;
        }
        progress.whole = progress.end >= 0 && (fluid_synth_get_active_voice_count(synth) == 0 ||
                                               progress.rendered - progress.end >= longestRelease);
        if (progress.whole) break;
        if (++blocks % kBlocksPerPublish == 0) Publish(progress);
    }
    // A piece longer than its tempo said ends where the room does.
    if (!cancel_ && progress.end < 0) {
        progress.end = progress.rendered;
        progress.whole = true;
    }
    delete_fluid_player(player);
    if (progress.whole) {
        synthesizer.Release();
        // The synthesizer and its instruments leave freed memory behind; give it back.
        ::malloc_trim(0);
    }
    std::lock_guard lock(mutex_);
    progress_ = progress;
    over_ = true;
    published_.notify_all();
}

void RenderedPiece::Publish(const Progress& progress) {
    std::lock_guard lock(mutex_);
    progress_ = progress;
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
