// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/FrameLink.h"

#include <algorithm>
#include <utility>

namespace qtt::net {

// Carries whole messages over a byte stream and notices when the other side falls silent. Incoming
// bytes pass through Take into the reader, and DeliverWaiting hands each finished message to
// OnMessage, while outgoing ones are framed and written at once. Two timers that replan themselves
// send heartbeats and watch for silence. A failure closes the stream through Hangup and then goes
// to Report, which calls OnClosed at most once and not after the caller's own Close. Callbacks and
// timers hold a weak pointer to alive_, so they do nothing once the link is destroyed.
ByteStream::~ByteStream() = default;

FrameLink::FrameLink(std::unique_ptr<ByteStream> stream, FrameReader reader, Scheduler& scheduler)
    : stream_(std::move(stream)), reader_(std::move(reader)), scheduler_(scheduler) {
    // The reader checks its limit when it cuts a message, so the new one also governs bytes
    // already buffered.
    reader_.SetLimit(kMaxMessage);
    lastSent_ = lastHeard_ = scheduler_.NowMs();
    std::weak_ptr<int> guard = alive_;
    stream_->OnBytes = [guard, this](std::string_view bytes) {
        if (!guard.expired()) Take(bytes);
    };
    stream_->OnEnded = [guard, this](const std::string& why) {
        if (!guard.expired()) Break(why);
    };
    // What came with the end of the handshake waits until the caller has the link in hand.
    if (reader_.Buffered() > 0) {
        stream_->Soon([guard, this] {
            if (!guard.expired()) DeliverWaiting();
        });
    }
    Plan(kHeartbeatMs, &FrameLink::KeepTalking);
    Plan(kSilenceMs, &FrameLink::KeepListening);
}

FrameLink::~FrameLink() {
    hungUp_ = true;
    Hangup();
}

void FrameLink::Send(std::string_view message) {
    if (closed_) return;
    if (message.size() > kMaxMessage) {
        return BreakSoon("a message larger than 64 KiB cannot be sent");
    }
    stream_->Write(Frame(message));
    lastSent_ = scheduler_.NowMs();
    // Checked after the write, since only then does the count include this message.
    if (stream_->Unsent() > kMostUnsent) BreakSoon("the other seat reads nothing of what is sent");
}

void FrameLink::LimitIncoming(std::size_t perSecond, std::size_t burst) {
    perSecond_ = perSecond;
    burst_ = burst;
    credit_ = static_cast<double>(burst);
    credited_ = scheduler_.NowMs();
}

// A bucket of credit that fills at the rate allowed and holds a burst.
bool FrameLink::WithinBudget(std::size_t bytes) {
    if (perSecond_ == 0) return true;
    const std::int64_t now = scheduler_.NowMs();
    // With 1000 bytes a second and a burst of 5000, a credit of 2000 grows to 2500 after 500 ms; a
    // chunk of 3000 then leaves -500 and breaks the link.
    credit_ = std::min(static_cast<double>(burst_), credit_ + static_cast<double>(now - credited_) *
                                                                  static_cast<double>(perSecond_) /
                                                                  1000.0);
    credited_ = now;
    credit_ -= static_cast<double>(bytes);
    return credit_ >= 0;
}

void FrameLink::Close() {
    // Set even when the link is already closed, so a report that BreakSoon has queued stays
    // silent.
    hungUp_ = true;
    Hangup();
}

bool FrameLink::Flush(int ms) { return closed_ || stream_->Flush(ms); }

std::string FrameLink::PeerAddress() const { return stream_->PeerAddress(); }

std::uint64_t FrameLink::BytesOnWire() const { return stream_->BytesOnWire(); }

void FrameLink::Take(std::string_view bytes) {
    if (closed_) return;
    lastHeard_ = scheduler_.NowMs();
    // Raw bytes are charged before any are cut, so headers and heartbeats use up credit too.
    if (!WithinBudget(bytes.size())) return Break("the other seat sent more than a player does");
    reader_.Feed(bytes);
    DeliverWaiting();
}

// One message at a time off the reader, so a handler that waits in an event loop, where this
// runs again, still sees every message once and in order.
void FrameLink::DeliverWaiting() {
    const std::weak_ptr<int> guard = alive_;
    while (!closed_) {
        std::optional<std::string> message = reader_.Next();
        if (!message) {
            if (reader_.Broken()) Break("the other seat sent " + reader_.Fault());
            return;
        }
        if (message->empty()) continue; // a heartbeat
        // A copy, so the function stays alive while it runs even if it replaces OnMessage or
        // destroys the link.
        const auto handler = OnMessage;
        if (handler) handler(*message);
        // The handler may have destroyed the link; closed_ must not be read before this check.
        if (guard.expired()) return;
    }
}

void FrameLink::KeepTalking() {
    if (closed_) return;
    const std::int64_t now = scheduler_.NowMs();
    if (now - lastSent_ >= kHeartbeatMs) {
        stream_->Write(Frame({}));
        lastSent_ = now;
        if (stream_->Unsent() > kMostUnsent)
            return Break("the other seat reads nothing of what is sent");
    }
    // If the last send was at 1500 and this runs at 2000, the next look comes 1500 ms later, at
    // 3500.
    Plan(lastSent_ + kHeartbeatMs - now, &FrameLink::KeepTalking);
}

void FrameLink::KeepListening() {
    if (closed_) return;
    const std::int64_t now = scheduler_.NowMs();
    if (now - lastHeard_ >= kSilenceMs) {
        Break("the other seat is gone");
        return;
    }
    Plan(lastHeard_ + kSilenceMs - now, &FrameLink::KeepListening);
}

void FrameLink::Plan(std::int64_t ms, void (FrameLink::*step)()) {
    const std::weak_ptr<int> guard = alive_;
    scheduler_.After(static_cast<int>(ms), [guard, this, step] {
        if (!guard.expired()) (this->*step)();
    });
}

void FrameLink::Hangup() {
    if (closed_) return;
    // Set before the stream closes, so a call that comes back in here returns at once.
    closed_ = true;
    stream_->Close();
}

void FrameLink::Break(const std::string& why) {
    if (closed_) return;
    Hangup();
    // Comes last, because OnClosed may destroy the link.
    Report(why);
}

// From the event loop, so that a caller inside Send sees its link still standing.
void FrameLink::BreakSoon(std::string why) {
    Hangup();
    std::weak_ptr<int> guard = alive_;
    stream_->Soon([guard, this, why = std::move(why)] {
        if (!guard.expired()) Report(why);
    });
}

void FrameLink::Report(const std::string& why) {
    if (hungUp_ || reported_) return;
    reported_ = true;
    const auto handler = OnClosed;
    if (handler) handler(why);
}

} // namespace qtt::net
