/*
 * Carries out text commands that open, play, query, stop and close one piece of MIDI music.
 * MciSendString parses a command and Carry runs it against the single SequencerState, where Open
 * reads the file, finds a SoundFont and picks between a piece rendered into memory and one
 * synthesized live. Later commands reach that sequence only under the alias it was opened with.
 * Failures travel back as codes from FailWith. Only the end listener has a lock, so everything
 * else here must be called from one thread at a time.
 */
#include "sound/Mci.h"

#include "sound/AudioOutput.h"
#include "sound/LiveSequence.h"
#include "sound/MciCommand.h"
#include "sound/MidiFile.h"
#include "sound/RenderStream.h"
#include "sound/RenderedSequence.h"
#include "sound/SoundFont.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

namespace qtt {

namespace {

// A piece is rendered into memory whole and played from there unless it is longer than this;
// ten minutes take 53 MB. A longer one is synthesized as it plays.
constexpr double kLongestRenderedSeconds = 600.0;

// Compared inclusively in Open: at the default, a piece of exactly 600 seconds is rendered whole
// and one of 600.5 is played live.
double& LongestRenderedSeconds() {
    static double seconds = kLongestRenderedSeconds;
    return seconds;
}

// What a rendering was made from: the same file with the same SoundFont sounds the same.
struct RenderingKey {
    std::vector<std::uint8_t> midi;
    std::string soundFont;
    std::uintmax_t soundFontSize = 0;
    std::filesystem::file_time_type soundFontTime;
    bool operator==(const RenderingKey&) const = default;
};

// Size and write time stand in for the SoundFont's contents, so replacing the file under the same
// path gives a different key. Without a key the piece can still be rendered, but a later open
// won't reuse it.
std::optional<RenderingKey> KeyFor(const std::vector<std::uint8_t>& midi,
                                   const std::string& soundFont) {
    std::error_code error;
    RenderingKey key{midi, soundFont, std::filesystem::file_size(soundFont, error),
                     std::filesystem::last_write_time(soundFont, error)};
    if (error) return std::nullopt;
    return key;
}

// Told from the sound's own thread, so kept apart under its own lock.
class EndListener {
public:
    void Set(std::function<void()> listener) {
        std::lock_guard lock(mutex_);
        listener_ = std::move(listener);
    }
    std::function<void()> Get() {
        std::lock_guard lock(mutex_);
        return listener_;
    }
    // The listener runs with the lock held, so it must not call Set or Get itself. In return, once
    // Set has come back, the previous listener is no longer running.
    void Tell() {
        std::lock_guard lock(mutex_);
        if (listener_) listener_();
    }

private:
    std::mutex mutex_;
    std::function<void()> listener_;
};

// The one MIDI sequencer, held by at most one alias at a time; the last piece rendered whole is
// kept for the next game.
struct SequencerState {
    std::optional<RenderingKey> renderedKey;
    std::shared_ptr<RenderedPiece> rendered;
    std::string alias;
    std::unique_ptr<Sequence> sequence;
    std::function<void(const std::string&)> observer;
    EndListener endListener;
};

SequencerState& State() {
    static SequencerState state;
    return state;
}

// The size is checked before reading so that an oversized file is never loaded. `bytes` changes
// only on success.
int ReadMidi(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || !std::filesystem::is_regular_file(path, error)) {
        return FailWith(kMciFileUnreadable, path);
    }
    if (size > kLargestRenderedMidi) return FailWith(kMciNotMidi);
    auto read = ReadFileBytes(path);
    if (!read) return FailWith(kMciFileUnreadable, path);
    if (!MidiEndTick(*read)) return FailWith(kMciNotMidi);
    bytes = std::move(*read);
    return kMciOk;
}

int FindSoundFont(std::string& soundFont) {
    const auto found = FindGeneralMidiSoundFont();
    if (!found) return FailWith(kMciNoSoundFont, SoundFontSearchDescription());
    soundFont = *found;
    return kMciOk;
}

// The rendering of `midi`, kept from an earlier game or started now.
int Rendering(SequencerState& state, const std::vector<std::uint8_t>& midi,
              const std::string& soundFont, double seconds, std::shared_ptr<RenderedPiece>& piece) {
    auto key = KeyFor(midi, soundFont);
    // Both are tested because a failed start below leaves the old key behind with no piece.
    if (key && state.rendered && state.renderedKey == key) {
        piece = state.rendered;
        return kMciOk;
    }
    // The old piece is let go before the new one starts, so the cache doesn't hold two pieces'
    // samples at once.
    state.rendered.reset();
    auto process = std::make_unique<RenderProcess>();
    if (const int result = process->Start(midi, soundFont, true); result != kMciOk) return result;
    piece = std::make_shared<RenderedPiece>(seconds, std::move(process));
    state.rendered = piece;
    state.renderedKey = std::move(key);
    return kMciOk;
}

int OpenRendered(SequencerState& state, const std::vector<std::uint8_t>& midi,
                 const std::string& soundFont, double seconds) {
    std::shared_ptr<RenderedPiece> piece;
    if (const int result = Rendering(state, midi, soundFont, seconds, piece); result != kMciOk)
        return result;
    // The callback looks the listener up when the end comes, so one set after the open is still
    // told.
    auto sequence = std::make_unique<RenderedSequence>(piece, NewAudioOutput(),
                                                       [] { State().endListener.Tell(); });
    if (const int result = sequence->Start(); result != kMciOk) return result;
    // Stored only once started; on failure the sequence is destroyed here and the state still
    // counts as closed.
    state.sequence = std::move(sequence);
    return kMciOk;
}

int OpenLive(SequencerState& state, std::vector<std::uint8_t> midi, std::string soundFont) {
    auto sequence =
        std::make_unique<LiveSequence>(std::move(midi), std::move(soundFont), NewAudioOutput());
    if (const int result = sequence->Start(); result != kMciOk) return result;
    state.sequence = std::move(sequence);
    return kMciOk;
}

// A rendering that was not finished is not kept: the next open starts it afresh.
void DropUnfinishedRendering(SequencerState& state) {
    // A use count of 1 means only the cache still holds the piece, so no sequence is playing from
    // it.
    if (state.rendered && state.rendered.use_count() == 1 && !state.rendered->Now().whole) {
        state.rendered.reset();
        state.renderedKey.reset();
    }
}

// An open never replaces what is open: the same alias gives kMciAliasInUse, another one
// kMciSequencerBusy. The alias is recorded last, so it is set only alongside a started sequence.
int Open(SequencerState& state, const MciCommand& command) {
    if (state.sequence) {
        return state.alias == command.alias ? FailWith(kMciAliasInUse)
                                            : FailWith(kMciSequencerBusy);
    }
    std::vector<std::uint8_t> midi;
    if (const int result = ReadMidi(command.path, midi); result != kMciOk) return result;
    std::string soundFont;
    if (const int result = FindSoundFont(soundFont); result != kMciOk) return result;
    const auto seconds = MidiEndSeconds(midi);
    const int result = seconds && *seconds <= LongestRenderedSeconds()
                           ? OpenRendered(state, midi, soundFont, *seconds)
                           : OpenLive(state, std::move(midi), std::move(soundFont));
    if (result != kMciOk) {
        // OpenRendered caches the piece before its sequence starts, so a failed start can leave a
        // partial rendering to clear away.
        DropUnfinishedRendering(state);
        return result;
    }
    state.alias = command.alias;
    return kMciOk;
}

void Close(SequencerState& state) {
    // The sequence goes first: while it shares the piece, the use count would keep an unfinished
    // rendering in the cache.
    state.sequence.reset();
    state.alias.clear();
    DropUnfinishedRendering(state);
}

int Carry(SequencerState& state, const MciCommand& command, std::string& reply) {
    // Open is the one verb that needs no matching alias, so it is handled before the check.
    if (command.verb == MciVerb::Open) return Open(state, command);
    if (!state.sequence || state.alias != command.alias) return FailWith(kMciAliasNotOpen);
    switch (command.verb) {
    case MciVerb::Play: return state.sequence->Play(command.fromStart);
    case MciVerb::Status:
        reply = state.sequence->IsPlaying() ? "playing" : "stopped";
        return kMciOk;
    case MciVerb::Stop: state.sequence->Stop(); return kMciOk;
    case MciVerb::Close: Close(state); return kMciOk;
    case MciVerb::Open: break;
    }
    return FailWith(kMciUnknownCommand);
}

} // namespace

int MciSendString(const std::string& command, std::string& reply) {
    auto& state = State();
    // Told before parsing, so malformed commands are seen too.
    if (state.observer) state.observer(command);
    MciCommand parsed;
    if (const int result = ParseMciCommand(command, parsed); result != kMciOk) return result;
    std::string answer;
    const int result = Carry(state, parsed, answer);
    // A successful command other than status empties `reply`, since `answer` is then still empty.
    if (result == kMciOk) reply = answer;
    return result;
}

void SetMciCommandObserverForTesting(std::function<void(const std::string&)> observer) {
    State().observer = std::move(observer);
}

// Close alone keeps a finished rendering for reuse; this drops it as well. Harmless when nothing
// is open.
void ForgetMusicRendering() {
    auto& state = State();
    Close(state);
    state.rendered.reset();
    state.renderedKey.reset();
}

void SetLongestRenderedPieceForTesting(double seconds) {
    // A negative value restores the default, while 0 is taken as a real limit. Only later opens
    // are affected.
    LongestRenderedSeconds() = seconds < 0 ? kLongestRenderedSeconds : seconds;
}

void SetMusicEndListener(std::function<void()> listener) {
    State().endListener.Set(std::move(listener));
}

std::function<void()> MusicEndListener() { return State().endListener.Get(); }

// False when nothing is open. OpenLive passes its sequence no end callback, so callers ask here
// before relying on the listener.
bool MusicEndIsTold() {
    const auto& sequence = State().sequence;
    return sequence && sequence->TellsItsEnd();
}

} // namespace qtt
