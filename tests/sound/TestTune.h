// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/smf_writer.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qtt::test {

// 120 beats a minute at 480 ticks a beat: 960 ticks make a second.
constexpr int kTicksPerSecond = 960;

using TimedEvent = SmfEvent;

// A Standard MIDI File of format 0 with one track made of `events`.
std::vector<std::uint8_t> MidiFileOf(const std::vector<TimedEvent>& events);

// One second: 0.3 s of rest, a piano note until 0.6 s, then rest until the end at 1.0 s, so
// that a restart shows as a new onset 0.3 s after it.
std::vector<std::uint8_t> OneSecondTune();

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// A fresh empty folder, removed with everything in it at the end of its scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace qtt::test
