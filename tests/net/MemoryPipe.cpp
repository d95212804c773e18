// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MemoryPipe.h"

#include <algorithm>

namespace qtt::net::test {

// Carries bytes between two in-memory stream ends; the pipe holds the shared state, and an end
// knows little more than its side number and the pipe. A write becomes a delivery queued for the
// opposite side, and no byte handler runs until Pump takes it out. The pipe finds its ends by raw
// pointer, and an end clears that pointer when destroyed, so ends may go first. The reverse order
// is not allowed: an end reaches into the pipe even in its destructor.
class MemoryPipe::End final : public ByteStream {
public:
    End(MemoryPipe& pipe, int side) : pipe_(pipe), side_(side) {}
    ~End() override {
        if (pipe_.ends_[side_] == this) pipe_.ends_[side_] = nullptr;
    }

    void Write(std::string_view bytes) override {
        if (pipe_.closed_[side_]) return;
        // Counted before Inject, so bytes lost to a cut still show in Written, while bytes a test
        // injects do not.
        pipe_.written_[side_] += bytes.size();
        pipe_.Inject(side_, std::string(bytes));
    }
    void Close() override { pipe_.closed_[side_] = true; }
    bool Flush(int) override { return true; }
    std::string PeerAddress() const override { return side_ == 0 ? "second end" : "first end"; }
    std::uint64_t BytesOnWire() const override { return 0; }
    std::size_t Unsent() const override {
        std::size_t unsent = 0;
        for (const Delivery& delivery : pipe_.inFlight_)
            if (delivery.to != side_) unsent += delivery.bytes.size();
        return unsent;
    }
    void Soon(std::function<void()> task) override {
        // The queue keeps only a weak reference to alive_, so Pump drops the task if this end is
        // destroyed before its turn.
        pipe_.tasks_.emplace_back(alive_, std::move(task));
    }

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

private:
    MemoryPipe& pipe_;
    int side_;
};

MemoryPipe::MemoryPipe() {
    for (int side = 0; side < 2; ++side) {
        owned_[side] = std::make_unique<End>(*this, side);
        ends_[side] = owned_[side].get();
    }
}

MemoryPipe::~MemoryPipe() = default;

std::unique_ptr<ByteStream> MemoryPipe::TakeFirst() { return std::move(owned_[0]); }
std::unique_ptr<ByteStream> MemoryPipe::TakeSecond() { return std::move(owned_[1]); }

void MemoryPipe::Inject(int from, std::string bytes) {
    if (!cut_[from]) inFlight_.push_back({1 - from, std::move(bytes)});
}

void MemoryPipe::Hangup(int to) {
    End* end = ends_[to];
    if (end == nullptr || closed_[to]) return;
    closed_[to] = true;
    // A copy, so the handler survives running even if it destroys the end or replaces OnEnded.
    const auto handler = end->OnEnded;
    if (handler) handler("the other seat left");
}

void MemoryPipe::Pump() {
    for (;;) {
        // Tasks go before deliveries, and the queue is looked at again each round, so a task
        // posted by a byte handler runs before the next delivery.
        if (!tasks_.empty()) {
            auto [alive, task] = std::move(tasks_.front());
            tasks_.pop_front();
            if (!alive.expired()) task();
            continue;
        }
        // The first delivery from an end not held; the held ones keep their order.
        const auto next = std::find_if(inFlight_.begin(), inFlight_.end(),
                                       [this](const Delivery& d) { return !held_[1 - d.to]; });
        if (next == inFlight_.end()) return;
        Delivery delivery = std::move(*next);
        // Taken out before the handler runs: a handler that writes grows the deque, which would
        // invalidate the iterator.
        inFlight_.erase(next);
        End* end = ends_[delivery.to];
        // A closed end reads nothing more, as a closed socket would.
        if (end == nullptr || closed_[delivery.to]) continue;
        const auto handler = end->OnBytes;
        if (handler) handler(delivery.bytes);
    }
}

} // namespace qtt::net::test
