// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Just enough of a Standard MIDI File reader to check the game's music file.
struct MidiEvent {
    std::uint32_t tick = 0;  // absolute, from the start of the track
    std::uint8_t status = 0; // 0xff for meta events, 0xf0/0xf7 for system exclusive
    std::uint8_t metaType = 0;
    std::vector<std::uint8_t> data; // the data bytes (for meta and sysex: the payload)

    int channel() const { return status & 0x0f; }
    int kind() const { return status & 0xf0; }
    bool isNoteOn() const { return kind() == 0x90 && data.at(1) > 0; }
    bool isNoteOff() const { return kind() == 0x80 || (kind() == 0x90 && data.at(1) == 0); }
    bool isMeta(std::uint8_t type) const { return status == 0xff && metaType == type; }
};

struct MidiFile {
    int format = 0;
    int ticksPerQuarter = 0;
    std::vector<std::vector<MidiEvent>> tracks;
};

struct MidiError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws MidiError on anything malformed or cut short.
MidiFile parseMidi(const std::vector<std::uint8_t>& bytes);
