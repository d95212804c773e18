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

// A fingerprint longer than this cannot be sent.
inline constexpr std::size_t kMaxFingerprint = 64;

// Which game a seat plays: two seats play together only when their fingerprints are the same,
// byte for byte. Opaque here; the caller makes it (its version, its rules' options).
struct GameIdentity {
    std::string fingerprint;
};

// The largest message a link carries.
inline constexpr std::size_t kMaxMessage = std::size_t{64} * 1024;

// The two seats' line once the guest has proved the code: whole messages, in order, both ways.
// Each side sends a heartbeat after 2 s of its own silence and gives up on a side silent for
// 15 s (FrameLink.h); heartbeats never reach OnMessage. Destroying a link closes it.
class Link {
public:
    virtual ~Link() = default;
    // One whole message of at most kMaxMessage bytes. A longer one breaks the link (OnClosed
    // follows from the event loop); an empty one is what a heartbeat looks like and never
    // arrives. Nothing happens once the link is closed.
    virtual void Send(std::string_view message) = 0;
    // Hangs up; no OnClosed after this.
    virtual void Close() = 0;
    // Waits, at most `ms`, until what was sent has gone out: for a last word before the program
    // ends, when no event loop will send it. True when it has.
    virtual bool Flush(int ms) = 0;
    // The other seat's address, as shown to a player.
    virtual std::string PeerAddress() const = 0;
    // Bytes sent and received, TLS included, for measuring.
    virtual std::uint64_t BytesOnWire() const = 0;

    // Each message in the order it was sent. The handler may close or destroy the link, and it
    // may wait in an event loop: the next message may then start before it returns.
    std::function<void(std::string_view message)> OnMessage;
    // The other seat left or the line broke; `why` is for the player. Called at most once.
    std::function<void(const std::string& why)> OnClosed;
};

} // namespace qtt::net
