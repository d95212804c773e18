// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/render/SynthLog.h"

#include "sound/common/AudioLog.h"

#include <fluidsynth.h>

#include <mutex>

namespace qtt {

namespace {

// Passes FluidSynth's panic and error messages to the active AudioLogCapture and drops the rest,
// through one callback that is installed a single time per process.
void TakeSynthMessage(int level, const char* message, void*) {
    AudioLogCapture* capture = AudioLogCapture::Active();
    if (capture == nullptr || message == nullptr) return;
    if (level == FLUID_PANIC || level == FLUID_ERR) {
        capture->Add(AudioLogCapture::Source::Synth, message);
    }
}

} // namespace

void RouteSynthLogs() {
    static std::once_flag routed;
    std::call_once(routed, [] {
        // LAST_LOG_LEVEL marks the end of the levels and is not one itself, hence the strict
        // comparison.
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
            fluid_set_log_function(level, TakeSynthMessage, nullptr);
        }
    });
}

} // namespace qtt
