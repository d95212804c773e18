// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders a MIDI file to a WAV file with a General MIDI sound font, so the tune can be heard and
// measured without a sound card.
#include <fluidsynth.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

const char* const kDefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

template <auto Deleter> struct Releaser {
    template <typename T> void operator()(T* object) const { Deleter(object); }
};
using Settings = std::unique_ptr<fluid_settings_t, Releaser<delete_fluid_settings>>;
using Synth = std::unique_ptr<fluid_synth_t, Releaser<delete_fluid_synth>>;
using Player = std::unique_ptr<fluid_player_t, Releaser<delete_fluid_player>>;
using Renderer = std::unique_ptr<fluid_file_renderer_t, Releaser<delete_fluid_file_renderer>>;

// The player loads the file on its first block, so the total is 0 until then.
bool reachedLastTick(fluid_player_t* player) {
    const int total = fluid_player_get_total_ticks(player);
    return total > 0 && fluid_player_get_current_tick(player) >= total;
}

int render(const char* midiPath, const char* wavPath, const char* soundFont) {
    Settings settings(new_fluid_settings());
    fluid_settings_setstr(settings.get(), "audio.file.name", wavPath);
    fluid_settings_setstr(settings.get(), "audio.file.type", "wav");
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", 44100.0);

    Synth synth(new_fluid_synth(settings.get()));
    if (fluid_synth_sfload(synth.get(), soundFont, 1) == FLUID_FAILED) {
        std::fprintf(stderr, "cannot load the sound font %s\n", soundFont);
        return 1;
    }
    Player player(new_fluid_player(synth.get()));
    if (fluid_player_add(player.get(), midiPath) != FLUID_OK) {
        std::fprintf(stderr, "cannot read %s\n", midiPath);
        return 1;
    }
    Renderer renderer(new_fluid_file_renderer(synth.get()));
    if (!renderer) {
        std::fprintf(stderr, "cannot write %s\n", wavPath);
        return 1;
    }
    fluid_player_play(player.get());
    // Stop at the piece's last tick: the file then lasts exactly one pass of the loop, without
    // the player's silent wait after the end.
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING &&
           !reachedLastTick(player.get())) {
        if (fluid_file_renderer_process_block(renderer.get()) != FLUID_OK) {
            break;
        }
    }
    fluid_player_stop(player.get());
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: tune_to_wav INPUT.mid OUTPUT.wav [SOUNDFONT.sf2]\n");
        return 2;
    }
    return render(argv[1], argv[2], argc == 4 ? argv[3] : kDefaultSoundFont);
}
