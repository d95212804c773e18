// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/MidiFile.h"

#include "paths/FileHandle.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <tuple>
#include <utility>

namespace qtt {

namespace {

constexpr std::uint32_t kHeaderLength = 6;
constexpr std::uint16_t kSmpteDivision = 0x8000;

// A bounded reader: every read past the end sets `failed` instead.
class Bytes {
public:
    Bytes(const std::uint8_t* begin, std::size_t size) : data_(begin), size_(size) {}

    std::uint32_t Byte() {
        if (at_ >= size_) return Fail();
        return data_[at_++];
    }
    std::uint32_t BigEndian(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value = (value << 8) | Byte();
        }
        return value;
    }
    // MIDI's variable-length numbers take at most four bytes.
    std::uint32_t VariableLength() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t byte = Byte();
            value = (value << 7) | (byte & 0x7F);
            if ((byte & 0x80) == 0) return value;
        }
        return Fail();
    }
    bool Tag(const char (&tag)[5]) {
        if (!Has(4)) return Fail() != 0;
        const bool same = std::equal(tag, tag + 4, data_ + at_);
        at_ += 4;
        return same;
    }
    void Skip(std::size_t count) {
        if (!Has(count)) Fail();
        at_ = std::min(size_, at_ + count);
    }
    Bytes Take(std::size_t count) {
        const std::size_t start = at_;
        Skip(count);
        return Bytes(data_ + start, at_ - start);
    }
    bool Has(std::size_t count) const { return size_ - at_ >= count; }
    bool AtEnd() const { return at_ >= size_; }
    bool Failed() const { return failed_; }

private:
    std::uint32_t Fail() {
        failed_ = true;
        return 0;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

struct Header {
    std::uint32_t format = 0;
    std::uint32_t tracks = 0;
    std::uint32_t division = 0;
};

std::optional<Header> ReadHeader(Bytes& file) {
    if (!file.Tag("MThd")) return std::nullopt;
    const std::uint32_t length = file.BigEndian(4);
    if (length < kHeaderLength || !file.Has(length)) return std::nullopt;
    Bytes fields = file.Take(length);
    Header header{fields.BigEndian(2), fields.BigEndian(2), fields.BigEndian(2)};
    const bool sane = header.format <= 2 && header.tracks >= 1 &&
                      (header.format != 0 || header.tracks == 1) && header.division > 0 &&
                      (header.division & kSmpteDivision) == 0;
    if (!sane || file.Failed()) return std::nullopt;
    return header;
}

// Data bytes of the channel messages 0x80 to 0xE0, by the high nibble of the status.
std::uint32_t ChannelDataBytes(std::uint32_t status) {
    const std::uint32_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

constexpr std::uint32_t kMeta = 0xFF;
constexpr std::uint32_t kEndOfTrack = 0x2F;
constexpr std::uint32_t kSetTempo = 0x51;
constexpr int kTempoLength = 3;
constexpr double kDefaultMicrosecondsPerBeat = 500000.0;

// A channel message as the player sees it: its tick, status byte and up to two data bytes.
struct ChannelEvent {
    std::int64_t tick = 0;
    std::uint32_t status = 0;
    std::uint32_t data1 = 0;
    std::uint32_t data2 = 0;
};

// Walks one track to its end, checking each event's shape on the way and handing every channel
// message to `onEvent`, and every change of tempo as an event of status kMeta with the
// microseconds a beat in data1; the tick of the track's end.
template <typename OnEvent> std::optional<std::int64_t> WalkTrack(Bytes track, OnEvent&& onEvent) {
    std::int64_t tick = 0;
    std::uint32_t runningStatus = 0;
    while (!track.AtEnd()) {
        tick += track.VariableLength();
        std::uint32_t status = track.Byte();
        if (status == kMeta) {
            const std::uint32_t type = track.Byte();
            const std::uint32_t length = track.VariableLength();
            if (type == kSetTempo && length == kTempoLength) {
                onEvent(ChannelEvent{tick, kMeta, track.BigEndian(kTempoLength)});
            } else {
                track.Skip(length);
            }
            if (type == kEndOfTrack) break;
        } else if (status == 0xF0 || status == 0xF7) {
            track.Skip(track.VariableLength());
        } else {
            // Under running status this byte is already the first data byte.
            if (status < 0x80 && runningStatus == 0) return std::nullopt;
            const std::uint32_t first = status < 0x80 ? status : track.Byte();
            if (status >= 0x80) runningStatus = status;
            ChannelEvent event{tick, runningStatus, first};
            if (ChannelDataBytes(runningStatus) == 2) event.data2 = track.Byte();
            if (track.Failed()) return std::nullopt;
            onEvent(event);
        }
        if (track.Failed()) return std::nullopt;
    }
    if (track.Failed()) return std::nullopt;
    return tick;
}

// Walks every track of a well-formed file; the tick of the piece's end, or empty.
template <typename OnEvent>
std::optional<std::int64_t> WalkFile(const std::vector<std::uint8_t>& bytes, OnEvent&& onEvent) {
    Bytes file(bytes.data(), bytes.size());
    const auto header = ReadHeader(file);
    if (!header) return std::nullopt;
    std::int64_t endTick = 0;
    std::uint32_t tracksRead = 0;
    while (tracksRead < header->tracks) {
        const bool isTrack = file.Tag("MTrk");
        Bytes chunk = file.Take(file.BigEndian(4));
        if (file.Failed()) return std::nullopt;
        if (!isTrack) continue; // unknown chunks are skipped, as players do
        const auto trackEnd =
            WalkTrack(chunk, [&](const ChannelEvent& e) { onEvent(tracksRead, e); });
        if (!trackEnd) return std::nullopt;
        endTick = std::max(endTick, *trackEnd);
        ++tracksRead;
    }
    if (endTick <= 0) return std::nullopt;
    return endTick;
}

constexpr std::uint32_t kDrumChannel = 9;
constexpr int kDrumBank = 128;
constexpr std::uint32_t kBankSelect = 0;

} // namespace

std::optional<std::int64_t> MidiEndTick(const std::vector<std::uint8_t>& bytes) {
    return WalkFile(bytes, [](std::uint32_t, const ChannelEvent&) {});
}

std::optional<double> MidiEndSeconds(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::pair<std::int64_t, std::uint32_t>> tempos;
    const auto end = WalkFile(bytes, [&](std::uint32_t, const ChannelEvent& e) {
        if (e.status == kMeta) tempos.emplace_back(e.tick, e.data1);
    });
    if (!end) return std::nullopt;
    Bytes file(bytes.data(), bytes.size());
    const double division = ReadHeader(file)->division;
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    double seconds = 0.0;
    std::int64_t tick = 0;
    double microsecondsPerBeat = kDefaultMicrosecondsPerBeat;
    for (const auto& [at, tempo] : tempos) {
        if (at >= *end) break;
        seconds += static_cast<double>(at - tick) * microsecondsPerBeat / division / 1e6;
        tick = at;
        microsecondsPerBeat = tempo;
    }
    return seconds + static_cast<double>(*end - tick) * microsecondsPerBeat / division / 1e6;
}

std::set<MidiPreset> MidiPresets(const std::vector<std::uint8_t>& bytes) {
    struct Timed {
        ChannelEvent event;
        std::uint32_t track;
    };
    std::vector<Timed> events;
    const auto end = WalkFile(bytes, [&](std::uint32_t track, const ChannelEvent& e) {
        const std::uint32_t kind = e.status & 0xF0;
        const bool noteOn = kind == 0x90 && e.data2 > 0;
        const bool bankSelect = kind == 0xB0 && e.data1 == kBankSelect;
        if (noteOn || bankSelect || kind == 0xC0) events.push_back({e, track});
    });
    if (!end) return {};
    // In time order; at the same tick a choice of instrument comes before the notes it is for.
    auto order = [](const Timed& t) {
        return std::tuple(t.event.tick, (t.event.status & 0xF0) == 0x90, t.track);
    };
    std::stable_sort(events.begin(), events.end(),
                     [&](const Timed& a, const Timed& b) { return order(a) < order(b); });

    std::array<int, 16> bank{};
    std::array<int, 16> program{};
    std::set<MidiPreset> used;
    for (const auto& [e, track] : events) {
        const std::uint32_t channel = e.status & 0x0F;
        switch (e.status & 0xF0) {
        case 0xB0: bank[channel] = static_cast<int>(e.data2); break;
        case 0xC0: program[channel] = static_cast<int>(e.data1); break;
        default:
            if (channel == kDrumChannel) {
                // Drums come from the percussion bank, falling back to its standard kit.
                used.insert({kDrumBank, program[channel]});
                used.insert({kDrumBank, 0});
            } else {
                // A bank without the instrument falls back to the same one in bank 0.
                used.insert({bank[channel], program[channel]});
                used.insert({0, program[channel]});
            }
        }
    }
    return used;
}

// Plain reads rather than a file stream: the first stream sets up every locale facet of the
// C++ library, 300 kB of it that nothing else in the game touches.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path) {
    const FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) return std::nullopt;
    return ReadToEnd(file.Get(), SIZE_MAX);
}

} // namespace qtt
