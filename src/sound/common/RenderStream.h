// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the render program tells the game through a pipe: first a header (whether the
// synthesizer is ready, at what rate, or why not), then the piece as blocks of 16-bit stereo
// frames, a mark where the piece's last event falls, and a mark when nothing more will come.
// Both ends run on the same machine from the same build, so numbers go in the machine's order.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace qtt {

// A MIDI file larger than this is not a tune; it is never read whole into memory.
inline constexpr std::size_t kLargestRenderedMidi = 16u << 20;
// A piece is rendered whole and played from there unless it is longer than this; ten minutes
// take 53 MB. A longer one is synthesized as it plays.
inline constexpr double kLongestRenderedSeconds = 600.0;
// The release of the last notes is kept until the synthesizer falls silent, at most this long.
inline constexpr double kLongestReleaseSeconds = 4.0;
// Frames of a piece of `seconds` rendered whole at `rate`: the piece, the block its end falls
// in, and its release.
std::int64_t RenderedFramesBound(double seconds, int rate);

struct RenderHeader {
    int code = 0; // kMusicOk, or the MusicError that stopped the synthesizer
    int sampleRate = 0;
    std::string detail; // what made it fail, for the error's description
};

// The writing end, in the render program. Each returns false once the game has gone away.
bool WriteRenderHeader(int fd, const RenderHeader& header);
bool WriteRenderFrames(int fd, const std::int16_t* frames, int count);
bool WriteRenderEndMark(int fd); // the piece's last event is just before the next frame
bool WriteRenderOver(int fd);    // everything is written: the piece and its release

// The reading end, in the game. Reads block until the program writes or ends.
class RenderReader {
public:
    explicit RenderReader(int fd) : fd_(fd) {}

    enum class HeaderRead : std::uint8_t { Read, Broken, Late };
    // Broken when the program ended or wrote something else first, Late when it has not
    // written it whole within `within`.
    HeaderRead ReadHeader(RenderHeader& header, std::chrono::milliseconds within);

    enum class Event : std::uint8_t { Frames, EndMark, Over, Broken };
    // Up to `room` frames into `to` (left and right interleaved), or the next mark. Broken when
    // the program ended before it said it was over.
    Event Next(std::int16_t* to, std::int64_t room, std::int64_t& frames);

private:
    bool ReadExactly(void* to, std::size_t bytes);
    // The same, given up when `deadline` passes first; `late` tells that.
    bool ReadExactlyBy(void* to, std::size_t bytes, std::chrono::steady_clock::time_point deadline,
                       bool& late);

    int fd_;
    std::int64_t pending_ = 0; // frames of the current block not yet read
};

} // namespace qtt
