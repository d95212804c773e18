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

// One event of a track. A channel message keeps its status byte (also under running status) and
// its data bytes; a meta event has the status 0xFF, its type and its payload; a system exclusive
// message its status 0xF0 or 0xF7 and its payload.
struct MidiEvent {
    std::int64_t tick = 0; // from the start of the track
    std::uint8_t status = 0;
    std::uint8_t metaType = 0;
    std::vector<std::uint8_t> data;

    int Channel() const { return status & 0x0F; }
    int Kind() const { return status & 0xF0; }
    bool IsNoteOn() const { return Kind() == 0x90 && data.at(1) > 0; }
    bool IsNoteOff() const { return Kind() == 0x80 || (Kind() == 0x90 && data.at(1) == 0); }
    bool IsMeta(std::uint8_t type) const { return status == 0xFF && metaType == type; }
};

// A Standard MIDI File as players read it: every track up to its End of Track, chunks of other
// kinds passed over.
struct MidiFile {
    int format = 0;
    int ticksPerQuarter = 0;
    std::vector<std::vector<MidiEvent>> tracks;
};

// Empty when the bytes are not a well-formed file.
std::optional<MidiFile> ReadMidiFile(const std::vector<std::uint8_t>& bytes);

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
