#include "Synthesizer.h"

#include <malloc.h>

#include "AudioLog.h"
#include "MciErrors.h"
#include "SoundFont.h"

#include <string>

namespace qtt {

namespace {

std::string OrUnknown(std::string reason) {
    return reason.empty() ? "FluidSynth gave no reason" : reason;
}

} // namespace

Synthesizer::~Synthesizer() {
    Release();
}

int Synthesizer::Ensure() {
    if (synth_ != nullptr) return kMciOk;
    RouteSynthLogs();
    const auto soundFont = FindGeneralMidiSoundFont();
    if (!soundFont) return FailWith(kMciNoSoundFont, SoundFontSearchDescription());

    AudioLogCapture capture;
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) return FailWith(kMciSynthFailed, "out of memory");
    // Only the instruments a piece selects are read into memory, not the whole SoundFont.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    // The player follows the rendered sound, so its position is the one heard (or rendered).
    fluid_settings_setstr(settings_, "player.timing-source", "sample");
    // A light background tune: half the usual rate halves the synthesis, and it never sounds
    // more than a few dozen voices at once.
    fluid_settings_setnum(settings_, "synth.sample-rate", 22050.0);
    fluid_settings_setint(settings_, "synth.polyphony", 64);
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) {
        Release();
        return FailWith(kMciSynthFailed, OrUnknown(capture.Text()));
    }
    if (fluid_synth_sfload(synth_, soundFont->c_str(), 1) == FLUID_FAILED) {
        Release();
        return FailWith(kMciSoundFontFailed, *soundFont + ": " + OrUnknown(capture.Text()));
    }
    // Loading leaves freed memory behind; give it back.
    ::malloc_trim(0);
    return kMciOk;
}

void Synthesizer::Quiet() {
    if (synth_ != nullptr) fluid_synth_system_reset(synth_);
}

void Synthesizer::Release() {
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    if (settings_ != nullptr) delete_fluid_settings(settings_);
    synth_ = nullptr;
    settings_ = nullptr;
}

} // namespace qtt
