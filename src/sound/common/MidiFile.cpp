// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/common/MidiFile.h"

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
    std::vector<std::uint8_t> Copy() const { return {data_, data_ + size_}; }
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

constexpr std::uint8_t kMeta = 0xFF;
constexpr std::uint8_t kEndOfTrack = 0x2F;
constexpr std::uint8_t kSetTempo = 0x51;
constexpr std::size_t kTempoLength = 3;
constexpr double kDefaultMicrosecondsPerBeat = 500000.0;

// One track's events up to its End of Track, or empty when one of them is malformed.
std::optional<std::vector<MidiEvent>> ReadTrack(Bytes track) {
    std::vector<MidiEvent> events;
    std::int64_t tick = 0;
    std::uint32_t runningStatus = 0;
    while (!track.AtEnd()) {
        MidiEvent event;
        tick += track.VariableLength();
        event.tick = tick;
        const std::uint32_t status = track.Byte();
        if (status == kMeta || status == 0xF0 || status == 0xF7) {
            event.status = static_cast<std::uint8_t>(status);
            if (status == kMeta) event.metaType = static_cast<std::uint8_t>(track.Byte());
            event.data = track.Take(track.VariableLength()).Copy();
        } else {
            // Under running status this byte is already the first data byte.
            if (status < 0x80 && runningStatus == 0) return std::nullopt;
            if (status >= 0x80) runningStatus = status;
            event.status = static_cast<std::uint8_t>(runningStatus);
            event.data.push_back(static_cast<std::uint8_t>(status < 0x80 ? status : track.Byte()));
            if (ChannelDataBytes(runningStatus) == 2)
                event.data.push_back(static_cast<std::uint8_t>(track.Byte()));
        }
        if (track.Failed()) return std::nullopt;
        events.push_back(std::move(event));
        if (events.back().IsMeta(kEndOfTrack)) break;
    }
    return events;
}

// Where the piece ends: the last event of its longest track.
std::int64_t EndTickOf(const MidiFile& file) {
    std::int64_t end = 0;
    for (const auto& track : file.tracks) {
        if (!track.empty()) end = std::max(end, track.back().tick);
    }
    return end;
}

// The file, when it is well formed and holds at least one tick of music.
std::optional<MidiFile> ReadPiece(const std::vector<std::uint8_t>& bytes) {
    auto file = ReadMidiFile(bytes);
    if (!file || EndTickOf(*file) <= 0) return std::nullopt;
    return file;
}

constexpr int kDrumChannel = 9;
constexpr int kDrumBank = 128;
constexpr std::uint8_t kBankSelect = 0;

} // namespace

std::optional<MidiFile> ReadMidiFile(const std::vector<std::uint8_t>& bytes) {
    Bytes file(bytes.data(), bytes.size());
    const auto header = ReadHeader(file);
    if (!header) return std::nullopt;
    MidiFile midi{static_cast<int>(header->format), static_cast<int>(header->division), {}};
    while (midi.tracks.size() < header->tracks) {
        const bool isTrack = file.Tag("MTrk");
        Bytes chunk = file.Take(file.BigEndian(4));
        if (file.Failed()) return std::nullopt;
        if (!isTrack) continue; // unknown chunks are skipped, as players do
        auto track = ReadTrack(chunk);
        if (!track) return std::nullopt;
        midi.tracks.push_back(std::move(*track));
    }
    return midi;
}

std::optional<std::int64_t> MidiEndTick(const std::vector<std::uint8_t>& bytes) {
    const auto piece = ReadPiece(bytes);
    if (!piece) return std::nullopt;
    return EndTickOf(*piece);
}

std::optional<double> MidiEndSeconds(const std::vector<std::uint8_t>& bytes) {
    const auto piece = ReadPiece(bytes);
    if (!piece) return std::nullopt;
    const std::int64_t end = EndTickOf(*piece);
    std::vector<std::pair<std::int64_t, double>> tempos;
    for (const auto& track : piece->tracks) {
        for (const MidiEvent& e : track) {
            if (e.IsMeta(kSetTempo) && e.data.size() == kTempoLength)
                tempos.emplace_back(e.tick, (e.data[0] << 16) | (e.data[1] << 8) | e.data[2]);
        }
    }
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const double division = piece->ticksPerQuarter;
    double seconds = 0.0;
    std::int64_t tick = 0;
    double microsecondsPerBeat = kDefaultMicrosecondsPerBeat;
    for (const auto& [at, tempo] : tempos) {
        if (at >= end) break;
        seconds += static_cast<double>(at - tick) * microsecondsPerBeat / division / 1e6;
        tick = at;
        microsecondsPerBeat = tempo;
    }
    return seconds + static_cast<double>(end - tick) * microsecondsPerBeat / division / 1e6;
}

std::set<MidiPreset> MidiPresets(const std::vector<std::uint8_t>& bytes) {
    const auto piece = ReadPiece(bytes);
    if (!piece) return {};
    struct Timed {
        const MidiEvent* event;
        std::size_t track;
    };
    std::vector<Timed> events;
    for (std::size_t track = 0; track < piece->tracks.size(); ++track) {
        for (const MidiEvent& e : piece->tracks[track]) {
            const bool bankSelect = e.Kind() == 0xB0 && e.data[0] == kBankSelect;
            if (e.IsNoteOn() || bankSelect || e.Kind() == 0xC0) events.push_back({&e, track});
        }
    }
    // In time order; at the same tick a choice of instrument comes before the notes it is for.
    auto order = [](const Timed& t) {
        return std::tuple(t.event->tick, t.event->Kind() == 0x90, t.track);
    };
    std::stable_sort(events.begin(), events.end(),
                     [&](const Timed& a, const Timed& b) { return order(a) < order(b); });

    std::array<int, 16> bank{};
    std::array<int, 16> program{};
    std::set<MidiPreset> used;
    for (const auto& [e, track] : events) {
        const int channel = e->Channel();
        switch (e->Kind()) {
        case 0xB0: bank[channel] = e->data[1]; break;
        case 0xC0: program[channel] = e->data[0]; break;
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
