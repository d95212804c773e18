// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/player/Mci.h"

#include "sound/common/MidiFile.h"
#include "sound/common/RenderStream.h"
#include "sound/output/AudioOutput.h"
#include "sound/player/LiveSequence.h"
#include "sound/player/MciCommand.h"
#include "sound/player/RenderedSequence.h"
#include "sound/player/SoundFont.h"
#include "sound/player/TuneCache.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

namespace qtt {

namespace {

// Carries out text commands on a single sequencer: MciSendString has the text parsed, and Carry
// passes the result to Open or to the sequence already open. Open checks the file, finds a sound
// font and picks a rendered or a live sequence by the piece's length. All of them share one
// SequencerState, in which a set sequence means that a piece is open, while the rendering may
// outlive it for the next open. Apart from the end listener that state has no lock, so commands
// must come from one thread at a time.
double& LongestRenderedSeconds() {
    static double seconds = kLongestRenderedSeconds;
    return seconds;
}

// Told from the sound's own thread, so kept apart under its own lock.
class EndListener {
public:
    void Set(std::function<void()> listener) {
        std::lock_guard lock(mutex_);
        listener_ = std::move(listener);
    }
    // Hands out a copy, since the lock no longer guards the member once this returns.
    std::function<void()> Get() {
        std::lock_guard lock(mutex_);
        return listener_;
    }
    // The listener runs with the lock held, so once Set returns no call to the old listener is
    // under way, and what it referred to may go. For the same reason a listener must not call Set
    // or Get: the mutex is not recursive.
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
    // Tells which rendering is held; it counts only while `rendered` is set.
    std::string renderedKey;
    std::shared_ptr<RenderedPiece> rendered;
    // Lower-cased by the parser, so plain comparison is enough; it has meaning only while
    // `sequence` is set.
    std::string alias;
    std::unique_ptr<Sequence> sequence;
    std::function<void(const std::string&)> observer;
    EndListener endListener;
};

SequencerState& State() {
    static SequencerState state;
    return state;
}

// Checks the size before reading, so that an oversized file is never loaded, and fills `bytes`
// only on success. A directory or other special file counts as unreadable, a file without a MIDI
// end tick as not MIDI.
int ReadMidi(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || !std::filesystem::is_regular_file(path, error)) {
        return FailWith(kMusicFileUnreadable, path);
    }
    if (size > kLargestRenderedMidi) return FailWith(kMusicNotMidi);
    auto read = ReadFileBytes(path);
    if (!read) return FailWith(kMusicFileUnreadable, path);
    if (!MidiEndTick(*read)) return FailWith(kMusicNotMidi);
    bytes = std::move(*read);
    return kMusicOk;
}

int FindSoundFont(std::string& soundFont) {
    const auto found = FindGeneralMidiSoundFont();
    if (!found) return FailWith(kMusicNoSoundFont, SoundFontSearchDescription());
    soundFont = *found;
    return kMusicOk;
}

// The rendering of `midi`: kept from the last game, kept in the cache by an earlier run of the
// game, or started now.
int Rendering(SequencerState& state, const std::vector<std::uint8_t>& midi,
              const std::string& soundFont, double seconds, std::shared_ptr<RenderedPiece>& piece) {
    // An empty key rules out all reuse: the kept rendering is not matched, the cache is not
    // searched, and the new rendering goes to memory.
    std::string key = RenderingKey(midi, soundFont);
    if (!key.empty() && state.rendered && !state.rendered->CutShort() && state.renderedKey == key) {
        piece = state.rendered;
        return kMusicOk;
    }
    // Let go first, so that the old piece is not held here while the new one is made. If the
    // process then fails to start, renderedKey still has its old value, but without `rendered`
    // nothing matches it.
    state.rendered.reset();
    if (auto cached = key.empty() ? std::nullopt : FindCachedPiece(key)) {
        piece = std::make_shared<RenderedPiece>(std::move(*cached));
    } else {
        auto process = std::make_unique<RenderProcess>();
        if (const int result = process->Start(midi, soundFont, true); result != kMusicOk)
            return result;
        const int rate = process->SampleRate();
        auto store = key.empty() ? nullptr : NewCachedPieceStore(key, rate);
        // The fallback when there is no key or no cache store could be made. It is sized from the
        // piece's length and the rate, which is why the process must have started by now.
        if (!store) store = NewMemoryPieceStore(RenderedFramesBound(seconds, rate));
        piece = std::make_shared<RenderedPiece>(seconds, std::move(process), std::move(store));
    }
    state.rendered = piece;
    state.renderedKey = std::move(key);
    return kMusicOk;
}

int OpenRendered(SequencerState& state, const std::vector<std::uint8_t>& midi,
                 const std::string& soundFont, double seconds) {
    std::shared_ptr<RenderedPiece> piece;
    if (const int result = Rendering(state, midi, soundFont, seconds, piece); result != kMusicOk)
        return result;
    auto sequence = std::make_unique<RenderedSequence>(piece, NewAudioOutput(),
                                                       [] { State().endListener.Tell(); });
    // On failure the sequence goes but the piece stays in state.rendered, so another try, say
    // after the sound device was missing, can take up the same rendering.
    if (const int result = sequence->Start(); result != kMusicOk) return result;
    state.sequence = std::move(sequence);
    return kMusicOk;
}

int OpenLive(SequencerState& state, std::vector<std::uint8_t> midi, std::string soundFont) {
    auto sequence =
        std::make_unique<LiveSequence>(std::move(midi), std::move(soundFont), NewAudioOutput());
    if (const int result = sequence->Start(); result != kMusicOk) return result;
    state.sequence = std::move(sequence);
    return kMusicOk;
}

// A rendering cut short is not kept: the next open starts it afresh. One under way goes on
// while nothing plays, to be ready for the next game.
void DropCutShortRendering(SequencerState& state) {
    if (state.rendered && state.rendered->CutShort()) {
        state.rendered.reset();
        state.renderedKey.clear();
    }
}

int Open(SequencerState& state, const MciCommand& command) {
    // Even the same alias cannot be opened twice; it only gets a different error. The caller has
    // to close first.
    if (state.sequence) {
        return state.alias == command.alias ? FailWith(kMusicAliasInUse)
                                            : FailWith(kMusicSequencerBusy);
    }
    std::vector<std::uint8_t> midi;
    if (const int result = ReadMidi(command.path, midi); result != kMusicOk) return result;
    std::string soundFont;
    if (const int result = FindSoundFont(soundFont); result != kMusicOk) return result;
    const auto seconds = MidiEndSeconds(midi);
    // The limit itself still counts as rendered: with a limit of 5 seconds, a piece of 5.0 is
    // rendered and one of 5.1 plays live, as does one whose length cannot be told. Just one branch
    // runs, so moving `midi` and `soundFont` in the second takes nothing from the first.
    const int result = seconds && *seconds <= LongestRenderedSeconds()
                           ? OpenRendered(state, midi, soundFont, *seconds)
                           : OpenLive(state, std::move(midi), std::move(soundFont));
    if (result != kMusicOk) {
        DropCutShortRendering(state);
        return result;
    }
    state.alias = command.alias;
    return kMusicOk;
}

// The sequence shares ownership of its piece with state.rendered, so resetting it leaves a good
// rendering ready for the next open. Does no harm when nothing is open.
void Close(SequencerState& state) {
    state.sequence.reset();
    state.alias.clear();
    DropCutShortRendering(state);
}

int Carry(SequencerState& state, const MciCommand& command, std::string& reply) {
    // Open comes before the alias check, as it is the one verb that needs no open sequence.
    if (command.verb == MciVerb::Open) return Open(state, command);
    if (!state.sequence || state.alias != command.alias) return FailWith(kMusicAliasNotOpen);
    switch (command.verb) {
    case MciVerb::Play: return state.sequence->Play(command.fromStart);
    case MciVerb::Status:
        reply = state.sequence->IsPlaying() ? "playing" : "stopped";
        return kMusicOk;
    case MciVerb::Stop: state.sequence->Stop(); return kMusicOk;
    case MciVerb::Close: Close(state); return kMusicOk;
    // Already handled above; named here so that the switch covers the whole enum.
    case MciVerb::Open: break;
    }
    return FailWith(kMusicUnknownCommand);
}

} // namespace

// The observer runs before parsing, so it also sees commands that turn out malformed. The answer
// is collected apart and copied only on success; a successful command other than "status"
// therefore empties `reply`.
int MciSendString(const std::string& command, std::string& reply) {
    auto& state = State();
    if (state.observer) state.observer(command);
    MciCommand parsed;
    if (const int result = ParseMciCommand(command, parsed); result != kMusicOk) return result;
    std::string answer;
    const int result = Carry(state, parsed, answer);
    if (result == kMusicOk) reply = answer;
    return result;
}

void SetMciCommandObserverForTesting(std::function<void(const std::string&)> observer) {
    State().observer = std::move(observer);
}

void ForgetMusicRendering() {
    auto& state = State();
    // Closing first also drops a rendering that was cut short, so the wait below is only for one
    // that was still whole at that point.
    Close(state);
    // A rendering under way is let finish, and so is kept in the cache.
    if (state.rendered) state.rendered->WaitFor(INT64_MAX);
    state.rendered.reset();
    state.renderedKey.clear();
}

void SetLongestRenderedPieceForTesting(double seconds) {
    // Zero is a real limit, sending any piece of positive length to live play; only a negative
    // value restores the default. The piece already open is not affected.
    LongestRenderedSeconds() = seconds < 0 ? kLongestRenderedSeconds : seconds;
}

void SetMusicEndListener(std::function<void()> listener) {
    State().endListener.Set(std::move(listener));
}

std::function<void()> MusicEndListener() { return State().endListener.Get(); }

// False as well when nothing is open. The answer can change with each open or close, so it has to
// be asked afresh.
bool MusicEndIsTold() {
    const auto& sequence = State().sequence;
    return sequence && sequence->TellsItsEnd();
}

} // namespace qtt
