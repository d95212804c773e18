// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qtt::net {

// A byte stream to the other seat, already secured: what a link is made of. TLS in the game,
// a pipe in memory in tests.
class ByteStream {
public:
    virtual ~ByteStream();
    virtual void Write(std::string_view bytes) = 0;
    // Hangs up once what was written has gone out; no callbacks after this.
    virtual void Close() = 0;
    // Waits, at most `ms`, until what was written has gone out: for a last word before the
    // program ends, when no event loop will send it. True when it has.
    virtual bool Flush(int ms) = 0;
    virtual std::string PeerAddress() const = 0;
    virtual std::uint64_t BytesOnWire() const = 0;
    // Bytes written that have not gone out yet: they pile up while the other side reads nothing.
    virtual std::size_t Unsent() const = 0;
    // Runs `task` from the event loop soon after the current event, unless the stream is gone.
    virtual void Soon(std::function<void()> task) = 0;

    // Bytes in the order they came, as many as are there.
    std::function<void(std::string_view bytes)> OnBytes;
    // The other side hung up or the line broke; `why` is for the player.
    std::function<void(const std::string& why)> OnEnded;
};

} // namespace qtt::net
