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
// A side not heard from this long is gone. TCP doubles its wait before each retransmission, so
// after an outage of d seconds the first bytes come as late as about 2d plus a heartbeat: 15 s
// rides out an outage of 5 s, where 8 s broke the link at about its eighth second.
inline constexpr int kSilenceMs = 15000;
// Bytes sent that may wait for a side that reads nothing, about ten seconds of the busiest
// animation and a snapshot; past them the link breaks.
inline constexpr std::size_t kMostUnsent = std::size_t{256} * 1024;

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

    // From now on the other side may send `perSecond` bytes a second on average, and `burst` at
    // once; past that the link breaks.
    void LimitIncoming(std::size_t perSecond, std::size_t burst);

private:
    void Take(std::string_view bytes);
    void DeliverWaiting();
    void KeepTalking();
    void KeepListening();
    void Plan(std::int64_t ms, void (FrameLink::*step)());
    void Hangup();
    void Break(const std::string& why);
    void BreakSoon(std::string why);
    bool WithinBudget(std::size_t bytes);
    void Report(const std::string& why);

    std::unique_ptr<ByteStream> stream_;
    FrameReader reader_;
    Scheduler& scheduler_;
    std::int64_t lastSent_ = 0;
    std::int64_t lastHeard_ = 0;
    std::size_t perSecond_ = 0; // 0: no limit
    std::size_t burst_ = 0;
    double credit_ = 0; // bytes the other side may still send now
    std::int64_t credited_ = 0;
    bool closed_ = false;   // nothing goes out or comes in any more
    bool hungUp_ = false;   // the caller closed it: no OnClosed
    bool reported_ = false; // OnClosed was called
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace qtt::net
