// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TestTune.h"
#include "sound/face/MusicHost.h"
#include "sound/output/AudioOutput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qtt::test {

// The program around the music loop: each call to ProcessEvents is one 10 ms clock step that
// renders the music into memory and then runs whatever the test has planned for that step.
// ProcessEventsUntilWoken takes steps until the music's end wakes it; planned steps count as
// events and end it too.
class FakeHost : public MusicHost {
public:
    FakeHost(MemoryAudioOutput& output, int steps) : output_(output), steps_(steps) {}

    bool ProcessEvents() override;
    bool ProcessEventsUntilWoken() override;
    void Wake() override { woken_ = true; }
    using MusicHost::ReportTrouble;
    void ReportTrouble(const std::string& text, MusicTrouble trouble) override;

    int StepFrames() const { return output_.SampleRate() / 100; }
    int StepsTaken() const { return taken_; }
    // Calls of either ProcessEvents, that is passes of the music loop.
    int Passes() const { return passes_; }
    long FramesRendered() const { return static_cast<long>(taken_) * StepFrames(); }
    // Everything rendered, left and right interleaved.
    const std::vector<float>& Audio() const { return audio_; }
    // The loudest sample of a step, 0-based.
    float Peak(int step) const;
    // The first step at or after `from` whose peak exceeds `level`, or -1.
    int FirstStepLouderThan(float level, int from) const;

    std::function<void(int step)> onStep;
    // Runs while a trouble's box is open, as the events the box handles would.
    std::function<void()> whileBoxOpen;
    std::vector<std::pair<std::string, MusicTrouble>> boxes;

private:
    MemoryAudioOutput& output_;
    int steps_;
    void Step();

    int taken_ = 0;
    int passes_ = 0;
    std::atomic<bool> woken_{false};
    std::vector<float> audio_;
};

// Music tests render into memory and watch the commands sent.
class MemoryMusicTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string WriteTune(const std::string& name,
                          const std::vector<std::uint8_t>& bytes = OneSecondTune());
    std::string OpenCommand(const std::string& path) const;

    std::shared_ptr<MemoryAudioOutput> memory_ = std::make_shared<MemoryAudioOutput>();
    std::vector<std::string> commands_;
    TempFolder folder_;
    std::optional<std::string> savedCache_;
};

// Whatever the process writes to its standard error while alive.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    std::string Text();

private:
    int saved_;
    std::FILE* file_;
};

} // namespace qtt::test
