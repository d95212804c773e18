#include "sound/Mci.h"

#include "sound/AudioOutput.h"
#include "sound/MciCommand.h"
#include "sound/MidiFile.h"
#include "sound/Sequence.h"
#include "sound/Synthesizer.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace qtt {

namespace {

// Far beyond any tune; keeps a wrong file from being read whole into memory.
constexpr std::uintmax_t kLargestMidiFile = 16u << 20;

// The one MIDI sequencer, held by at most one alias at a time. The synthesizer is declared
// first so that it outlives the sequence when the program ends.
struct SequencerState {
    Synthesizer synthesizer;
    std::string alias;
    std::unique_ptr<Sequence> sequence;
    std::function<void(const std::string&)> observer;
};

SequencerState& State() {
    static SequencerState state;
    return state;
}

int ReadMidi(const std::string& path, std::vector<std::uint8_t>& bytes, std::int64_t& endTick) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || !std::filesystem::is_regular_file(path, error)) {
        return FailWith(kMciFileUnreadable, path);
    }
    if (size > kLargestMidiFile) return FailWith(kMciNotMidi);
    auto read = ReadFileBytes(path);
    if (!read) return FailWith(kMciFileUnreadable, path);
    const auto end = MidiEndTick(*read);
    if (!end) return FailWith(kMciNotMidi);
    bytes = std::move(*read);
    endTick = *end;
    return kMciOk;
}

int Open(SequencerState& state, const MciCommand& command) {
    if (state.sequence) {
        return state.alias == command.alias ? FailWith(kMciAliasInUse)
                                            : FailWith(kMciSequencerBusy);
    }
    std::vector<std::uint8_t> midi;
    std::int64_t endTick = 0;
    if (const int result = ReadMidi(command.path, midi, endTick); result != kMciOk) return result;
    if (const int result = state.synthesizer.Ensure(MidiPresets(midi)); result != kMciOk)
        return result;
    auto sequence = std::make_unique<Sequence>(state.synthesizer.Get(), endTick, NewAudioOutput());
    if (const int result = sequence->Start(midi); result != kMciOk) return result;
    state.sequence = std::move(sequence);
    state.alias = command.alias;
    return kMciOk;
}

void Close(SequencerState& state) {
    state.sequence.reset();
    state.alias.clear();
    state.synthesizer.Quiet();
}

int Carry(SequencerState& state, const MciCommand& command, std::string& reply) {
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
    if (state.observer) state.observer(command);
    MciCommand parsed;
    if (const int result = ParseMciCommand(command, parsed); result != kMciOk) return result;
    std::string answer;
    const int result = Carry(state, parsed, answer);
    if (result == kMciOk) reply = answer;
    return result;
}

void SetMciCommandObserverForTesting(std::function<void(const std::string&)> observer) {
    State().observer = std::move(observer);
}

void ForgetMusicSynthesizer() {
    auto& state = State();
    Close(state);
    state.synthesizer.Release();
}

} // namespace qtt
