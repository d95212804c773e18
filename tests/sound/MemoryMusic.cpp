// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MemoryMusic.h"

#include "sound/player/Mci.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace qtt::test {

// Runs the music on a clock counted in rendered frames instead of real time. Each step renders 10
// ms of stereo sound, appends it to one growing buffer and then runs the test's hook, so a step
// number is both a time and a place in the buffer, which the peak queries rely on. Both event
// calls report false once the planned steps are spent. The fixture gives the player a memory
// output and an empty cache and undoes this after the test, while the capture holds standard error
// in a temporary file for as long as it lives.
void FakeHost::Step() {
    const auto block = output_.Render(StepFrames());
    audio_.insert(audio_.end(), block.begin(), block.end());
    ++taken_;
    if (onStep) onStep(taken_);
}

bool FakeHost::ProcessEvents() {
    if (taken_ == steps_) return false;
    ++passes_;
    Step();
    return true;
}

bool FakeHost::ProcessEventsUntilWoken() {
    if (taken_ == steps_) return false;
    ++passes_;
    // At least one step is taken even if the wake came before the call, and the exchange clears
    // it, so that one wake ends one wait. With a hook set, each call takes a single step.
    do {
        Step();
    } while (!woken_.exchange(false) && !onStep && taken_ < steps_);
    return true;
}

void FakeHost::ReportTrouble(const std::string& text, MusicTrouble trouble) {
    boxes.emplace_back(text, trouble);
    if (whileBoxOpen) whileBoxOpen();
}

float FakeHost::Peak(int step) const {
    // Two samples a frame: at 44100 Hz a step is 441 frames or 882 samples, so step 30 begins at
    // sample 26460. The step must already have been taken.
    const auto samplesPerStep = static_cast<std::size_t>(StepFrames()) * 2;
    const auto begin = audio_.begin() + static_cast<long>(samplesPerStep * step);
    float peak = 0.0f;
    std::for_each(begin, begin + static_cast<long>(samplesPerStep),
                  [&peak](float sample) { peak = std::max(peak, std::fabs(sample)); });
    return peak;
}

int FakeHost::FirstStepLouderThan(float level, int from) const {
    for (int step = from; step < taken_; ++step) {
        if (Peak(step) > level) return step;
    }
    return -1;
}

void MemoryMusicTest::SetUp() {
    // Renderings are kept in a cache of the test's own, which starts empty.
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // Copied, because the setenv below may invalidate the pointer; nullopt tells an unset variable
    // from an empty one.
    savedCache_ = cache ? std::optional<std::string>(cache) : std::nullopt;
    ::setenv("XDG_CACHE_HOME", (folder_.Path() / "cache").c_str(), 1);
    ForgetMusicRendering();
    SetAudioOutputForTesting(memory_);
    SetMciCommandObserverForTesting(
        [this](const std::string& command) { commands_.push_back(command); });
}

void MemoryMusicTest::TearDown() {
    // The observer holds `this`, so it goes first, and the close below is not recorded.
    SetMciCommandObserverForTesting({});
    std::string reply;
    MciSendString("close yada", reply);
    SetAudioOutputForTesting(nullptr);
    ForgetMusicRendering();
    savedCache_ ? ::setenv("XDG_CACHE_HOME", savedCache_->c_str(), 1)
                : ::unsetenv("XDG_CACHE_HOME");
}

std::string MemoryMusicTest::WriteTune(const std::string& name,
                                       const std::vector<std::uint8_t>& bytes) {
    const auto path = folder_.Path() / name;
    WriteFile(path, bytes);
    return path.string();
}

std::string MemoryMusicTest::OpenCommand(const std::string& path) const {
    return "open \"" + path + "\" type sequencer alias yada";
}

StderrCapture::StderrCapture() : saved_(dup(STDERR_FILENO)), file_(std::tmpfile()) {
    // Text still buffered belongs to the old target, so it is flushed before the descriptor is
    // switched.
    std::fflush(stderr);
    dup2(fileno(file_), STDERR_FILENO);
}

StderrCapture::~StderrCapture() {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    std::fclose(file_);
}

std::string StderrCapture::Text() {
    std::fflush(stderr);
    std::string text;
    // Read back from the start; a capture that cannot be read must not pass for a quiet one.
    if (std::fseek(file_, 0, SEEK_SET) != 0) {
        ADD_FAILURE() << "the captured standard error cannot be read back";
        return text;
    }
    for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) {
        text.push_back(static_cast<char>(c));
    }
    return text;
}

} // namespace qtt::test
