// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The seats speak in frames: a 4-byte big-endian length, then that many bytes. An empty frame is
// a heartbeat. The reader only cuts the stream; it knows no sockets, so it can be fuzzed alone.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qtt::net {

inline constexpr std::size_t kFrameHeaderBytes = 4;

// `message` with its length in front, ready for the wire. The length must fit in 32 bits.
std::string Frame(std::string_view message);

class FrameReader {
public:
    // Frames longer than `limit` bytes break the stream.
    explicit FrameReader(std::size_t limit) : limit_(limit) {}

    // A reader may take over a stream another reader has begun, with a new limit.
    void SetLimit(std::size_t limit) { limit_ = limit; }

    // Bytes as they came; after a fault they are dropped.
    void Feed(std::string_view bytes);

    // The next whole message ("" is a heartbeat); nothing while more bytes are needed, and
    // nothing ever again once the stream is broken.
    std::optional<std::string> Next();

    bool Broken() const { return !fault_.empty(); }
    // Why the stream broke, for the player: empty while it is not.
    const std::string& Fault() const { return fault_; }
    // Bytes fed but not yet handed out as messages.
    std::size_t Buffered() const { return buffer_.size() - start_; }

private:
    std::string buffer_;
    std::size_t start_ = 0; // where the first unread byte of buffer_ is
    std::size_t limit_;
    std::string fault_;
};

} // namespace qtt::net
