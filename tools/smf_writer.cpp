// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "smf_writer.h"

#include <algorithm>

namespace {

// Turns events given at absolute ticks into the bytes of a Standard MIDI File. The add methods of
// SmfTrack only collect events, tagged with the rank that settles ties; encode then sorts a copy,
// turns ticks into deltas and drops repeated status bytes. The result is wrapped into a chunk per
// track, and encodeSmf sets the header chunk in front of them.
constexpr std::uint8_t kMeta = 0xff;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kController = 0xb0;
constexpr std::uint8_t kProgram = 0xc0;

// Seven bits go into each byte, highest group first, with the top bit set on all but the last: 480
// is 3 * 128 + 96 and becomes 0x83 0x60. The do loop makes zero come out as one byte.
void putVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7f);
        value >>= 7;
    } while (value != 0);
    while (count > 1) {
        out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    }
    out.push_back(groups[0]);
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xff));
    }
}

std::uint8_t statusByte(std::uint8_t kind, int channel) {
    return static_cast<std::uint8_t>(kind | (channel & 0x0f));
}

// The top bit marks a status byte, so it must stay clear in data; a value of 128 wraps to 0.
std::uint8_t dataByte(int value) { return static_cast<std::uint8_t>(value & 0x7f); }

} // namespace

void SmfTrack::add(std::uint32_t tick, Order order, std::vector<std::uint8_t> bytes) {
    events_.push_back({tick, order, std::move(bytes)});
}

void SmfTrack::addName(const std::string& name) {
    std::vector<std::uint8_t> bytes{kMeta, 0x03};
    putVariableLength(bytes, static_cast<std::uint32_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    add(0, Order::Meta, std::move(bytes));
}

void SmfTrack::addTempo(std::uint32_t microsecondsPerQuarter) {
    // The tempo has exactly three bytes, so bits above 0xffffff are dropped. 441176 microseconds
    // is written as 06 BB 58.
    std::vector<std::uint8_t> bytes{kMeta, 0x51, 0x03};
    putBigEndian(bytes, microsecondsPerQuarter, 3);
    add(0, Order::Meta, std::move(bytes));
}

void SmfTrack::addTimeSignature(int beatsPerBar, int beatUnitPowerOfTwo) {
    // The beat unit is an exponent: 4 and 2 mean 4/4, since 2 to the power 2 is 4.
    add(0, Order::Meta,
        {kMeta, 0x58, 0x04, dataByte(beatsPerBar), dataByte(beatUnitPowerOfTwo), 24, 8});
}

void SmfTrack::addProgram(int channel, int program) {
    // Setup ranks before the notes, so a note at tick 0 already sounds with this program.
    add(0, Order::Setup, {statusByte(kProgram, channel), dataByte(program)});
}

void SmfTrack::addController(int channel, int controller, int value) {
    add(0, Order::Setup, {statusByte(kController, channel), dataByte(controller), dataByte(value)});
}

void SmfTrack::addNote(int channel, int key, int velocity, std::uint32_t start,
                       std::uint32_t length) {
    const std::uint8_t status = statusByte(kNoteOn, channel);
    add(start, Order::NoteOn, {status, dataByte(key), dataByte(velocity)});
    // Sharing the note-on's status lets encode leave the status byte out through a whole run of
    // notes.
    add(start + length, Order::NoteOff, {status, dataByte(key), 0});
}

std::vector<std::uint8_t> SmfTrack::encode(std::uint32_t endTick) const {
    std::vector<Event> sorted = events_;
    // Events equal in tick and rank keep the order in which they were added, which the stable sort
    // guarantees.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    std::vector<SmfEvent> track;
    std::uint32_t now = 0;
    std::uint8_t runningStatus = 0;
    for (const Event& event : sorted) {
        const std::uint8_t status = event.bytes.front();
        // A reset to 0 matches no channel status, so the first channel message after a meta event
        // is written in full.
        const bool sameStatus = status != kMeta && status == runningStatus;
        runningStatus = status == kMeta ? 0 : status; // meta events end running status
        track.push_back(
            {event.tick - now, {event.bytes.begin() + (sameStatus ? 1 : 0), event.bytes.end()}});
        // Notes at 0 to 210 and from 240 give deltas of 0, 210 and 30.
        now = event.tick;
    }
    // Taking the later of the two ticks keeps the unsigned subtraction from wrapping when a note
    // outlasts endTick.
    track.push_back({std::max(endTick, now) - now, {kMeta, 0x2f, 0x00}});
    return encodeTrack(track);
}

std::vector<std::uint8_t> encodeChunk(const char (&id)[5], const std::vector<std::uint8_t>& body) {
    // The array's fifth character is the terminating zero and stays out of the chunk.
    std::vector<std::uint8_t> chunk(id, id + 4);
    putBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<std::uint8_t> encodeTrack(const std::vector<SmfEvent>& events) {
    std::vector<std::uint8_t> body;
    for (const SmfEvent& event : events) {
        putVariableLength(body, event.delta);
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
    }
    return encodeChunk("MTrk", body);
}

std::vector<std::uint8_t> encodeSmfFile(int format, std::uint16_t ticksPerQuarter,
                                        const std::vector<std::vector<std::uint8_t>>& trackChunks) {
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(format), 2);
    putBigEndian(header, static_cast<std::uint32_t>(trackChunks.size()), 2);
    putBigEndian(header, ticksPerQuarter, 2);

    std::vector<std::uint8_t> file = encodeChunk("MThd", header);
    for (const std::vector<std::uint8_t>& chunk : trackChunks) {
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

std::vector<std::uint8_t> encodeSmf(std::uint16_t ticksPerQuarter,
                                    const std::vector<SmfTrack>& tracks, std::uint32_t endTick) {
    std::vector<std::vector<std::uint8_t>> chunks;
    chunks.reserve(tracks.size());
    for (const SmfTrack& track : tracks) {
        chunks.push_back(track.encode(endTick));
    }
    // format 1: a conductor track and one track per instrument
    return encodeSmfFile(1, ticksPerQuarter, chunks);
}
