// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FrameChecks.h"

#include "net/FrameReader.h"

#include <cstdint>
#include <vector>

namespace qtt::net::fuzz {

namespace {

// What one way of reading a stream yields. CheckFrames fills one from the plain parser and one
// from each pass through FrameReader, and Compare demands that they agree.
struct Reading {
    std::vector<std::string> messages;
    bool broken = false;
    std::size_t left = 0; // bytes read but not yet a message
};

// The stream read the obvious way, all at once.
Reading Expected(std::string_view stream, std::size_t limit) {
    Reading reading;
    std::size_t at = 0;
    while (stream.size() - at >= kFrameHeaderBytes) {
        std::uint64_t length = 0;
        for (std::size_t i = 0; i < kFrameHeaderBytes; ++i) {
            // The header is big-endian: bytes ending in 01 02 give 1 * 256 + 2 = 258. The cast
            // keeps bytes above 0x7F from being sign-extended.
            length = (length << 8) | static_cast<unsigned char>(stream[at + i]);
        }
        // Tested before asking whether the body is there, so an oversized header breaks the stream
        // on its own. Messages already read stay in the result.
        if (length > limit) {
            reading.broken = true;
            return reading;
        }
        // The loop condition guarantees a whole header, so this subtraction cannot wrap below
        // zero.
        if (stream.size() - at - kFrameHeaderBytes < length) break;
        reading.messages.emplace_back(stream.substr(at + kFrameHeaderBytes, length));
        at += kFrameHeaderBytes + length;
    }
    reading.left = stream.size() - at;
    return reading;
}

// The stream fed in pieces whose sizes follow `cut`, every message taken as soon as it is whole.
Reading Read(std::string_view stream, std::size_t limit, unsigned cut) {
    FrameReader reader(limit);
    Reading reading;
    std::uint32_t state = cut * 2654435761u + 1;
    for (std::size_t at = 0; at < stream.size();) {
        state = state * 1103515245u + 12345u;
        // A cut of 0 feeds everything in one piece; otherwise pieces run from 1 to 23 bytes, the
        // same for the same cut, so a fault can be replayed.
        const std::size_t piece = cut == 0 ? stream.size() : 1 + (state >> 16) % 23;
        reader.Feed(stream.substr(at, piece));
        at += piece;
        while (auto message = reader.Next()) reading.messages.push_back(std::move(*message));
    }
    reading.broken = reader.Broken();
    reading.left = reader.Buffered();
    return reading;
}

std::string Compare(const Reading& expected, const Reading& got, const char* how) {
    if (got.broken != expected.broken) {
        return std::string(how) + (expected.broken ? ": missed a frame over the limit"
                                                   : ": broke on a well-formed stream");
    }
    if (got.messages != expected.messages) return std::string(how) + ": other messages";
    // Leftover bytes count only on an unbroken stream, since Expected leaves them at 0 when it
    // breaks off.
    if (!expected.broken && got.left != expected.left) {
        return std::string(how) + ": kept " + std::to_string(got.left) + " bytes, not " +
               std::to_string(expected.left);
    }
    return {};
}

} // namespace

std::string CheckFrames(std::string_view input) {
    if (input.size() < 2) return {};
    // Limits run from 0 to 765 in steps of 3: a first byte of 2 allows 6 bytes.
    const std::size_t limit = static_cast<unsigned char>(input[0]) * std::size_t{3};
    const unsigned cut = static_cast<unsigned char>(input[1]);
    const std::string_view stream = input.substr(2);
    const Reading expected = Expected(stream, limit);
    for (const std::string& message : expected.messages) {
        if (message.size() > limit) return "a message over the limit";
    }
    std::string fault = Compare(expected, Read(stream, limit, 0), "whole");
    // Setting the low bit keeps the cut from being 0, which would repeat the whole reading.
    if (fault.empty()) fault = Compare(expected, Read(stream, limit, cut | 1u), "in pieces");
    return fault;
}

} // namespace qtt::net::fuzz
