// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestTune.h"

#include <fstream>
#include <random>

namespace qtt::test {

// Builds small MIDI files in memory for the sound tests and gives them a place on disk.
// OneSecondTune passes its events through MidiFileOf, WriteFile stores the bytes unchanged, and
// TempFolder owns the directory for as long as it is in scope.
std::vector<std::uint8_t> MidiFileOf(const std::vector<TimedEvent>& events) {
    return encodeSmfFile(0, 480, {encodeTrack(events)});
}

std::vector<std::uint8_t> OneSecondTune() {
    // Each event starts with its delay in ticks after the one before: 288 + 288 + 384 = 960 ticks,
    // one second.
    return MidiFileOf({
        {0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}}, // 500000 us a beat
        {0, {0xC0, 0x00}},                         // acoustic grand piano
        {288, {0x90, 72, 110}},
        {288, {0x80, 72, 0}},
        {384, {0xFF, 0x2F, 0x00}},
    });
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

TempFolder::TempFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("qtt-sound-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

} // namespace qtt::test
