// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestTune.h"

#include <fstream>
#include <random>
#include <string_view>

namespace qtt::test {

std::vector<std::uint8_t> VariableLength(std::uint32_t value) {
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(value & 0x7F)};
    while ((value >>= 7) != 0) {
        bytes.insert(bytes.begin(), static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    }
    return bytes;
}

namespace {

void AppendText(std::vector<std::uint8_t>& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void AppendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

} // namespace

std::vector<std::uint8_t> MidiFileOf(const std::vector<TimedEvent>& events) {
    std::vector<std::uint8_t> track;
    for (const auto& event : events) {
        const auto delta = VariableLength(event.delta);
        track.insert(track.end(), delta.begin(), delta.end());
        track.insert(track.end(), event.bytes.begin(), event.bytes.end());
    }
    std::vector<std::uint8_t> file;
    AppendText(file, "MThd");
    AppendBigEndian(file, 6, 4);
    AppendBigEndian(file, 0, 2);   // format 0
    AppendBigEndian(file, 1, 2);   // one track
    AppendBigEndian(file, 480, 2); // ticks a beat
    AppendText(file, "MTrk");
    AppendBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

std::vector<std::uint8_t> OneSecondTune() {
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
    std::filesystem::remove_all(path_, ignored);
}

} // namespace qtt::test
