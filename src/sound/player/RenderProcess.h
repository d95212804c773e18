// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/common/RenderStream.h"

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace qtt {

// The name of the render program, beside the game's executable.
inline constexpr const char* kRenderProgramFile = "tictac-render";

// How long the game waits, on its user-interface thread, for the render program to answer
// (its synthesizer ready, its first frames); one that takes longer has failed, so that a hung
// program never hangs the game. It answers in a quarter of a second, but a loaded machine with
// a large SoundFont not yet read from disk can take seconds.
inline constexpr std::chrono::seconds kRenderAnswerWait{5};

// One run of the render program on one piece; the program is ended, if it still runs, and
// waited for when this goes.
class RenderProcess {
public:
    RenderProcess() = default;
    ~RenderProcess();
    RenderProcess(const RenderProcess&) = delete;
    RenderProcess& operator=(const RenderProcess&) = delete;

    // Starts the program on `midi` with `soundFont`, the piece rendered whole or as it is read,
    // and waits until its synthesizer is ready; kMusicOk or the MusicError that stopped it.
    int Start(const std::vector<std::uint8_t>& midi, const std::string& soundFont, bool whole);

    int SampleRate() const { return sampleRate_; }
    // The program, as its errors name it.
    const std::string& Program() const { return program_; }
    // The piece as the program sends it; reading it is for one thread at a time.
    RenderReader& Reader() { return reader_; }

    // Ends the program now: a read waiting on it returns. Callable from any thread.
    void End();
    // Waits for a program that has sent everything to exit.
    void Finish();

private:
    void Reap(int signal);

    std::mutex mutex_; // guards the process id against reuse after the wait
    pid_t pid_ = -1;
    int output_ = -1;
    int sampleRate_ = 0;
    std::string program_;
    RenderReader reader_{-1};
};

// Where the game looks for the render program; tests may point elsewhere, the empty text
// brings back the program beside the executable.
void SetRenderProgramForTesting(std::string path);

} // namespace qtt
