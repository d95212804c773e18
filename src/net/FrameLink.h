// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "net/ByteStream.h"
#include "net/FrameReader.h"
#include "net/Link.h"
#include "net/Scheduler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qtt::net {

inline constexpr int kHeartbeatMs = 2000; // a side silent this long sends a heartbeat
inline constexpr int kSilenceMs = 8000;   // a side not heard from this long is gone

// A link over any byte stream: frames, heartbeats, and a close that is safe from any callback.
class FrameLink final : public Link {
public:
    // Takes over `stream` and whatever `reader` has read of it already.
    FrameLink(std::unique_ptr<ByteStream> stream, FrameReader reader, Scheduler& scheduler);
    ~FrameLink() override;

    void Send(std::string_view message) override;
    void Close() override;
    bool Flush(int ms) override;
    std::string PeerAddress() const override;
    std::uint64_t BytesOnWire() const override;

private:
    void Take(std::string_view bytes);
    void DeliverWaiting();
    void KeepTalking();
    void KeepListening();
    void Plan(std::int64_t ms, void (FrameLink::*step)());
    void Hangup();
    void Break(const std::string& why);
    void Report(const std::string& why);

    std::unique_ptr<ByteStream> stream_;
    FrameReader reader_;
    Scheduler& scheduler_;
    std::int64_t lastSent_ = 0;
    std::int64_t lastHeard_ = 0;
    bool closed_ = false;   // nothing goes out or comes in any more
    bool hungUp_ = false;   // the caller closed it: no OnClosed
    bool reported_ = false; // OnClosed was called
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace qtt::net
