// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "midi_reader.h"

#include <cstring>

namespace {

// Parses a MIDI file held in memory into tracks of events, throwing MidiError as soon as the bytes
// break the format. A bounds-checked cursor does the reading: parseMidi takes the header and walks
// the track chunks with one cursor, then gives parseTrack a second one limited to that track's
// bytes, so an event cannot run on into the next chunk.
class Cursor {
public:
    Cursor(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to)
        : bytes_(bytes), at_(from), end_(to) {}

    bool done() const { return at_ >= end_; }
    std::uint8_t peek() const {
        need(1);
        return bytes_[at_];
    }
    std::uint8_t byte() {
        need(1);
        return bytes_[at_++];
    }
    std::uint32_t bigEndian(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value = (value << 8) | byte();
        }
        return value;
    }
    // Seven bits a byte, highest group first, with the top bit set on all but the last: 0x81 0x48
    // gives (1 << 7) | 0x48 = 200.
    std::uint32_t variableLength() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = byte();
            value = (value << 7) | (b & 0x7f);
            if ((b & 0x80) == 0) {
                return value;
            }
        }
        throw MidiError("variable-length number longer than four bytes");
    }
    std::vector<std::uint8_t> take(std::size_t count) {
        need(count);
        std::vector<std::uint8_t> out(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                                      bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + count));
        at_ += count;
        return out;
    }
    // Moves past the four bytes whether or not they match, so an id can be tested once. With fewer
    // than four left it throws instead of returning false.
    bool chunkId(const char* id) {
        need(4);
        const bool match = std::memcmp(&bytes_[at_], id, 4) == 0;
        at_ += 4;
        return match;
    }
    std::size_t position() const { return at_; }

private:
    void need(std::size_t count) const {
        if (at_ + count > end_) {
            throw MidiError("file cut short");
        }
    }
    // Borrowed, not copied: the vector must outlive the cursor.
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_;
    std::size_t end_;
};

// The low four bits are the channel and do not affect the length: 0xc5 masks to 0xc0 and has one
// data byte, 0x93 masks to 0x90 and has two.
int channelDataBytes(std::uint8_t status) {
    const int kind = status & 0xf0;
    return kind == 0xc0 || kind == 0xd0 ? 1 : 2;
}

std::vector<MidiEvent> parseTrack(Cursor in) {
    std::vector<MidiEvent> events;
    std::uint32_t tick = 0;
    std::uint8_t runningStatus = 0;
    while (!in.done()) {
        MidiEvent event;
        tick += in.variableLength();
        event.tick = tick;
        // Peeks because a byte below 0x80 is already the first data byte under running status and
        // must stay for take(). After 90 3c 40, an event of 3e 40 is another 0x90.
        if (in.peek() & 0x80) {
            event.status = in.byte();
        } else if (runningStatus != 0) {
            event.status = runningStatus;
        } else {
            throw MidiError("data byte without a status");
        }
        if (event.status == 0xff) {
            event.metaType = in.byte();
            event.data = in.take(in.variableLength());
            // Meta and system exclusive events end running status, so the next event must bring
            // its own.
            runningStatus = 0;
        } else if (event.status == 0xf0 || event.status == 0xf7) {
            event.data = in.take(in.variableLength());
            runningStatus = 0;
        } else {
            runningStatus = event.status;
            event.data = in.take(static_cast<std::size_t>(channelDataBytes(event.status)));
        }
        events.push_back(std::move(event));
    }
    return events;
}

} // namespace

MidiFile parseMidi(const std::vector<std::uint8_t>& bytes) {
    Cursor in(bytes, 0, bytes.size());
    if (!in.chunkId("MThd") || in.bigEndian(4) != 6) {
        throw MidiError("no MThd header");
    }
    MidiFile file;
    file.format = static_cast<int>(in.bigEndian(2));
    const std::uint32_t trackCount = in.bigEndian(2);
    file.ticksPerQuarter = static_cast<int>(in.bigEndian(2));
    // A set bit 15 means the division counts SMPTE frames, which cannot be read as ticks per
    // quarter.
    if (file.ticksPerQuarter == 0 || (file.ticksPerQuarter & 0x8000) != 0) {
        throw MidiError("time division is not in ticks per quarter note");
    }
    for (std::uint32_t i = 0; i < trackCount; ++i) {
        if (!in.chunkId("MTrk")) {
            throw MidiError("expected an MTrk chunk");
        }
        const std::uint32_t length = in.bigEndian(4);
        const std::size_t start = in.position();
        // The copy is dropped; the call checks that the whole chunk is there and moves on to the
        // next one, before parseTrack gets the same range.
        in.take(length);
        file.tracks.push_back(parseTrack(Cursor(bytes, start, start + length)));
    }
    if (!in.done()) {
        throw MidiError("bytes after the last track");
    }
    return file;
}
