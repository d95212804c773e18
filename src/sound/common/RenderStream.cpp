// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/common/RenderStream.h"

#include "paths/FileHandle.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

namespace qtt {

namespace {

// Carries a rendered piece through a pipe as one header followed by blocks, each led by a 32-bit
// count whose values -1 and 0 serve as marks. The Write functions produce that sequence, and
// RenderReader must take it in the same order: ReadHeader once, under a deadline, then Next until
// it returns Over or Broken. Between calls of Next, pending_ holds what is left of the current
// block. A failed read can stop inside a record, so the stream cannot be read further after it.
constexpr std::uint32_t kMagic = 0x52545451; // "QTTR"
constexpr std::uint32_t kVersion = 1;
// A block's frame count, or one of these marks in its place.
constexpr std::int32_t kEndMark = -1;
constexpr std::int32_t kOver = 0;
// Far more than the program writes at once; anything larger is a broken stream.
constexpr std::int32_t kLargestBlock = 1 << 20;
constexpr std::uint32_t kLongestDetail = 64 * 1024;

// Sent as raw memory, so the order and width of the fields are the format itself. Five 4-byte
// fields make 20 bytes without padding.
struct HeaderFields {
    std::uint32_t magic;
    std::uint32_t version;
    std::int32_t code;
    std::int32_t sampleRate;
    std::uint32_t detailBytes;
};

bool WriteBytes(int fd, const void* data, std::size_t bytes) {
    return WriteAll(fd, std::string_view(static_cast<const char*>(data), bytes));
}

bool WriteCount(int fd, std::int32_t count) { return WriteBytes(fd, &count, sizeof count); }

// Room beyond the piece's length as its tempo gives it, for the block the end falls in.
constexpr double kSpareSeconds = 0.5;

} // namespace

std::int64_t RenderedFramesBound(double seconds, int rate) {
    // Rounded up so that a part of a frame still gets room: 10 s at 22050 Hz gives 14.5 * 22050 =
    // 319725 frames.
    return static_cast<std::int64_t>(
        std::ceil((seconds + kSpareSeconds + kLongestReleaseSeconds) * rate));
}

bool WriteRenderHeader(int fd, const RenderHeader& header) {
    // Cut to the limit ReadHeader enforces; a longer detail would make it reject the whole header
    // as Broken.
    const auto detailBytes =
        static_cast<std::uint32_t>(std::min<std::size_t>(header.detail.size(), kLongestDetail));
    const HeaderFields fields{kMagic, kVersion, header.code, header.sampleRate, detailBytes};
    std::vector<char> bytes(sizeof fields + detailBytes);
    std::memcpy(bytes.data(), &fields, sizeof fields);
    std::memcpy(bytes.data() + sizeof fields, header.detail.data(), detailBytes);
    return WriteBytes(fd, bytes.data(), bytes.size());
}

bool WriteRenderFrames(int fd, const std::int16_t* frames, int count) {
    // An empty block would be sent as a count of 0, which Next reads as kOver.
    if (count <= 0) return true;
    return WriteCount(fd, count) &&
           WriteBytes(fd, frames, static_cast<std::size_t>(count) * 2 * sizeof(std::int16_t));
}

bool WriteRenderEndMark(int fd) { return WriteCount(fd, kEndMark); }

bool WriteRenderOver(int fd) { return WriteCount(fd, kOver); }

bool RenderReader::ReadExactly(void* to, std::size_t bytes) {
    return ReadAll(fd_, static_cast<char*>(to), bytes);
}

bool RenderReader::ReadExactlyBy(void* to, std::size_t bytes,
                                 std::chrono::steady_clock::time_point deadline, bool& late) {
    auto* at = static_cast<char*>(to);
    while (bytes > 0) {
        // Worked out anew on each pass, so data trickling in cannot stretch the deadline. Rounding
        // up keeps a remainder of 0.4 ms from counting as expired.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wanted{fd_, POLLIN, 0};
        const int ready = left.count() > 0 ? ::poll(&wanted, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        // Zero means poll timed out or no time was left before it. Errors and the end of the
        // stream leave late unset, which ReadHeader reports as Broken.
        if (ready == 0) late = true;
        if (ready <= 0) return false;
        const ssize_t n = ReadSome(fd_, at, bytes);
        if (n <= 0) return false;
        at += n;
        bytes -= static_cast<std::size_t>(n);
    }
    return true;
}

RenderReader::HeaderRead RenderReader::ReadHeader(RenderHeader& header,
                                                  std::chrono::milliseconds within) {
    // One deadline covers both reads, so the detail gets only the time the fixed fields left over.
    const auto deadline = std::chrono::steady_clock::now() + within;
    bool late = false;
    HeaderFields fields{};
    if (!ReadExactlyBy(&fields, sizeof fields, deadline, late))
        return late ? HeaderRead::Late : HeaderRead::Broken;
    // Checked before the string is allocated, so a broken length never decides its size.
    if (fields.magic != kMagic || fields.version != kVersion ||
        fields.detailBytes > kLongestDetail) {
        return HeaderRead::Broken;
    }
    std::string detail(fields.detailBytes, '\0');
    if (!ReadExactlyBy(detail.data(), detail.size(), deadline, late))
        return late ? HeaderRead::Late : HeaderRead::Broken;
    header = {fields.code, fields.sampleRate, std::move(detail)};
    return HeaderRead::Read;
}

RenderReader::Event RenderReader::Next(std::int16_t* to, std::int64_t room, std::int64_t& frames) {
    frames = 0;
    // A new count is read only once the last block is used up. A block of 1000 frames with room
    // for 600 gives 600, then 400 on the next call.
    if (pending_ == 0) {
        std::int32_t count = 0;
        if (!ReadExactly(&count, sizeof count)) return Event::Broken;
        if (count == kEndMark) return Event::EndMark;
        if (count == kOver) return Event::Over;
        if (count < 0 || count > kLargestBlock) return Event::Broken;
        pending_ = count;
    }
    const std::int64_t wanted = std::min(pending_, room);
    // Without room the result is Frames with zero frames, and the block stays pending.
    if (wanted <= 0) return Event::Frames;
    if (!ReadExactly(to, static_cast<std::size_t>(wanted) * 2 * sizeof(std::int16_t)))
        return Event::Broken;
    pending_ -= wanted;
    frames = wanted;
    return Event::Frames;
}

} // namespace qtt
