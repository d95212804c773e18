// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qtt {

// The tick of the last event of a Standard MIDI File: where the piece ends. Empty when the
// bytes are not a well-formed file with at least one tick of music.
std::optional<std::int64_t> MidiEndTick(const std::vector<std::uint8_t>& bytes);

// How long the piece lasts from its start to its last event, in seconds, by its tempo changes.
// Empty when the bytes are not a well-formed file with at least one tick of music.
std::optional<double> MidiEndSeconds(const std::vector<std::uint8_t>& bytes);

// An instrument of a SoundFont: its bank (128 for drum kits) and program.
struct MidiPreset {
    int bank = 0;
    int program = 0;
    auto operator<=>(const MidiPreset&) const = default;
};

// The instruments a piece sounds its notes with, and those a player falls back to when the
// SoundFont lacks one: for each note, the bank and program its channel has chosen by then (the
// drum channel playing from the percussion bank). Empty when the file is not well formed.
std::set<MidiPreset> MidiPresets(const std::vector<std::uint8_t>& bytes);

// Reads a whole file; empty when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);

} // namespace qtt
