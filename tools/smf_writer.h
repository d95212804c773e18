// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One event as it stands in a track: the ticks since the event before it and its bytes exactly
// as written (under running status, without the status byte).
struct SmfEvent {
    std::uint32_t delta;
    std::vector<std::uint8_t> bytes;
};

// A chunk: its four-letter id, the length of `body`, then `body`.
std::vector<std::uint8_t> encodeChunk(const char (&id)[5], const std::vector<std::uint8_t>& body);

// A track chunk holding `events` as they are, nothing added: an End of Track only if given.
std::vector<std::uint8_t> encodeTrack(const std::vector<SmfEvent>& events);

// A Standard MIDI File of the given format: its header, then the track chunks as they are.
std::vector<std::uint8_t> encodeSmfFile(int format, std::uint16_t ticksPerQuarter,
                                        const std::vector<std::vector<std::uint8_t>>& trackChunks);

// Builds the bytes of a Standard MIDI File (format 1). Events are given at absolute ticks in any
// order; a track is written sorted by time, with note-offs before note-ons at the same tick so a
// repeated note is never cut short, channel messages in running status and note-offs sent as
// note-ons of velocity zero.
class SmfTrack {
public:
    void addName(const std::string& name);
    void addTempo(std::uint32_t microsecondsPerQuarter);
    void addTimeSignature(int beatsPerBar, int beatUnitPowerOfTwo);
    void addProgram(int channel, int program);
    void addController(int channel, int controller, int value);
    // Adds a note-on at start and its note-off at start + length.
    void addNote(int channel, int key, int velocity, std::uint32_t start, std::uint32_t length);

    // The track chunk, with its End of Track at endTick (never before the last event).
    std::vector<std::uint8_t> encode(std::uint32_t endTick) const;

private:
    enum class Order : std::uint8_t { Meta, Setup, NoteOff, NoteOn };
    struct Event {
        std::uint32_t tick;
        Order order;
        std::vector<std::uint8_t> bytes;
    };
    void add(std::uint32_t tick, Order order, std::vector<std::uint8_t> bytes);

    std::vector<Event> events_;
};

// A format 1 file of `tracks`, each ending at endTick.
std::vector<std::uint8_t> encodeSmf(std::uint16_t ticksPerQuarter,
                                    const std::vector<SmfTrack>& tracks, std::uint32_t endTick);
