// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tictac-render: renders a MIDI piece with FluidSynth for the game, which plays the samples.
// The synthesizer and its many libraries live in this short-lived program instead of the game,
// so that none of their memory stays in the game once the tune is rendered.
//
//   tictac-render SOUNDFONT [--whole]  < piece.mid  > stream (see RenderStream.h)
//
// With --whole the piece is rendered as fast as the game reads it, at most as long as the game
// has room for; without, it is rendered as the game reads it for playing, however long.
#include "paths/FileHandle.h"
#include "sound/common/AudioLog.h"
#include "sound/common/MidiFile.h"
#include "sound/common/MusicErrors.h"
#include "sound/common/RenderStream.h"
#include "sound/render/Synthesizer.h"

#include <fluidsynth.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace qtt {
namespace {

// FluidSynth's own block: the player moves on between blocks, so the end is found to within one.
constexpr int kBlockFrames = 64;
// Frames sent to the game at once.
constexpr int kBlocksPerWrite = 16;

int Refuse(int code) {
    WriteRenderHeader(STDOUT_FILENO, {code, 0, MusicErrorDetail(code)});
    return 1;
}

class Renderer {
public:
    Renderer(fluid_synth_t* synth, fluid_player_t* player, std::int64_t endTick, std::int64_t room)
        : synth_(synth), player_(player), endTick_(endTick), room_(room) {}

    // False once the game has gone away.
    bool Run() {
        const auto longestRelease =
            static_cast<std::int64_t>(kLongestReleaseSeconds * SampleRateOf(synth_));
        std::int64_t end = -1;
        while (rendered_ < room_) {
            if (!RenderBlock()) return false;
            if (end < 0 && fluid_player_get_current_tick(player_) >= endTick_) {
                end = rendered_;
                if (!Flush() || !WriteRenderEndMark(STDOUT_FILENO)) return false;
            }
            if (end >= 0 && (fluid_synth_get_active_voice_count(synth_) == 0 ||
                             rendered_ - end >= longestRelease))
                break;
        }
        // A piece longer than its tempo said ends where the room does.
        if (!Flush() || (end < 0 && !WriteRenderEndMark(STDOUT_FILENO))) return false;
        return WriteRenderOver(STDOUT_FILENO);
    }

private:
    bool RenderBlock() {
        const int frames =
            static_cast<int>(std::min<std::int64_t>(kBlockFrames, room_ - rendered_));
        std::int16_t* at = buffer_ + std::ptrdiff_t{2} * buffered_;
        fluid_synth_write_s16(synth_, frames, at, 0, 2, at, 1, 2);
        buffered_ += frames;
        rendered_ += frames;
        return buffered_ + kBlockFrames <= kBlocksPerWrite * kBlockFrames || Flush();
    }

    bool Flush() {
        const bool written = WriteRenderFrames(STDOUT_FILENO, buffer_, buffered_);
        buffered_ = 0;
        return written;
    }

    fluid_synth_t* synth_;
    fluid_player_t* player_;
    std::int64_t endTick_;
    std::int64_t room_;
    std::int64_t rendered_ = 0;
    int buffered_ = 0;
    std::int16_t buffer_[2 * kBlocksPerWrite * kBlockFrames] = {};
};

int Render(const std::string& soundFont, bool whole) {
    const auto midi =
        ReadToEnd(STDIN_FILENO, kLargestRenderedMidi).value_or(std::vector<std::uint8_t>{});
    const auto endTick = MidiEndTick(midi);
    const auto seconds = MidiEndSeconds(midi);
    if (!endTick || !seconds) return Refuse(FailWith(kMusicNotMidi));
    Synthesizer synthesizer;
    if (const int result = synthesizer.Load(soundFont, MidiPresets(midi)); result != kMusicOk)
        return Refuse(result);
    fluid_synth_t* synth = synthesizer.Get();
    AudioLogCapture capture;
    fluid_player_t* player = new_fluid_player(synth);
    if (player == nullptr || fluid_player_add_mem(player, midi.data(), midi.size()) != FLUID_OK ||
        fluid_player_play(player) != FLUID_OK) {
        return Refuse(FailWith(kMusicPlayFailed, capture.Text()));
    }
    const int rate = SampleRateOf(synth);
    if (!WriteRenderHeader(STDOUT_FILENO, {kMusicOk, rate, {}})) return 1;
    const std::int64_t room = whole ? RenderedFramesBound(*seconds, rate) : INT64_MAX;
    const bool done = Renderer(synth, player, *endTick, room).Run();
    delete_fluid_player(player);
    return done ? 0 : 1;
}

} // namespace
} // namespace qtt

int main(int argc, char** argv) {
    // The game closing its end of the pipe ends this program.
    std::signal(SIGPIPE, SIG_DFL);
    const bool whole = argc == 3 && std::string(argv[2]) == "--whole";
    if (argc != 2 && !whole) {
        std::fprintf(stderr, "usage: %s SOUNDFONT [--whole] < piece.mid\n", argv[0]);
        return 2;
    }
    return qtt::Render(argv[1], whole);
}
