// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/render/Synthesizer.h"

#include <malloc.h>

#include "sound/common/AudioLog.h"
#include "sound/common/MusicErrors.h"
#include "sound/render/SoundFontLoader.h"
#include "sound/render/SynthLog.h"

#include <string>

namespace qtt {

namespace {

std::string OrUnknown(const std::string& reason) {
    return reason.empty() ? "FluidSynth gave no reason" : reason;
}

} // namespace

int SampleRateOf(fluid_synth_t* synth) {
    double rate = 0.0;
    fluid_settings_getnum(fluid_synth_get_settings(synth), "synth.sample-rate", &rate);
    return static_cast<int>(rate);
}

Synthesizer::~Synthesizer() { Release(); }

int Synthesizer::Load(const std::string& soundFont, const std::set<MidiPreset>& presets) {
    RouteSynthLogs();
    AudioLogCapture capture;
    if (const int result = Create(capture); result != kMusicOk) return result;
    const int id = LoadSoundFontPresets(synth_, soundFont, presets);
    if (id == FLUID_FAILED) {
        Release();
        return FailWith(kMusicSoundFontFailed, soundFont + ": " + OrUnknown(capture.Text()));
    }
    // The samples are read now, before the first block is rendered. Fallbacks the SoundFont
    // does not have are simply not there to pin.
    for (const MidiPreset& preset : presets)
        fluid_synth_pin_preset(synth_, id, preset.bank, preset.program);
    // Loading leaves freed memory behind; give it back.
    ::malloc_trim(0);
    return kMusicOk;
}

int Synthesizer::Create(AudioLogCapture& capture) {
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) return FailWith(kMusicSynthFailed, "out of memory");
    // Only the instruments a piece selects are read into memory, not the whole SoundFont.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    // The player follows the rendered sound, so its position is the one heard (or rendered).
    fluid_settings_setstr(settings_, "player.timing-source", "sample");
    // A light background tune: half the usual rate halves the synthesis, and the game's tune
    // never sounds more than 26 voices at once, release tails included.
    fluid_settings_setnum(settings_, "synth.sample-rate", 22050.0);
    fluid_settings_setint(settings_, "synth.polyphony", 32);
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) {
        Release();
        return FailWith(kMusicSynthFailed, OrUnknown(capture.Text()));
    }
    AddPresetSubsetLoader(settings_, synth_);
    return kMusicOk;
}

void Synthesizer::Release() {
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    if (settings_ != nullptr) delete_fluid_settings(settings_);
    synth_ = nullptr;
    settings_ = nullptr;
}

} // namespace qtt
