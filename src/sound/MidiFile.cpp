#include "MidiFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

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

// Sums the delta times of one track up to its end, checking each event's shape on the way.
std::optional<std::int64_t> TrackEndTick(Bytes track) {
    std::int64_t tick = 0;
    std::uint32_t runningStatus = 0;
    while (!track.AtEnd()) {
        tick += track.VariableLength();
        std::uint32_t status = track.Byte();
        if (status == kMeta) {
            const std::uint32_t type = track.Byte();
            track.Skip(track.VariableLength());
            if (type == kEndOfTrack) break;
        } else if (status == 0xF0 || status == 0xF7) {
            track.Skip(track.VariableLength());
        } else {
            std::uint32_t dataBytes = 0;
            if (status < 0x80) {
                if (runningStatus == 0) return std::nullopt;
                dataBytes = ChannelDataBytes(runningStatus) - 1;
            } else {
                runningStatus = status;
                dataBytes = ChannelDataBytes(status);
            }
            track.Skip(dataBytes);
        }
        if (track.Failed()) return std::nullopt;
    }
    if (track.Failed()) return std::nullopt;
    return tick;
}

} // namespace

std::optional<std::int64_t> MidiEndTick(const std::vector<std::uint8_t>& bytes) {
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
        const auto trackEnd = TrackEndTick(chunk);
        if (!trackEnd) return std::nullopt;
        endTick = std::max(endTick, *trackEnd);
        ++tracksRead;
    }
    if (endTick <= 0) return std::nullopt;
    return endTick;
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

} // namespace qtt
