// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seat/Playout.h"

#include <algorithm>
#include <utility>

namespace qtt::seat {

Gathering::Gathering(net::Scheduler& clock, std::function<void(std::string_view)> send)
    : clock_(clock), send_(std::move(send)), start_(clock.NowMs()) {}

Gathering::~Gathering() = default;

Stamp Gathering::Now(bool answer) {
    return Stamp{.ms = static_cast<std::uint32_t>(clock_.NowMs() - start_), .answer = answer};
}

void Gathering::Add(std::string message, bool answer) {
    bytes_ += message.size();
    waiting_.push_back(std::move(message));
    if (answer || bytes_ >= kGatherBytes) {
        SendWaiting();
        return;
    }
    if (waiting_.size() > 1) return; // the first one's send is planned
    const std::weak_ptr<int> guard = alive_;
    clock_.After(kGatherMs, [this, guard, round = round_] {
        if (!guard.expired() && round == round_) SendWaiting();
    });
}

void Gathering::SendWaiting() {
    ++round_;
    // The link may call back into the host's seat: what goes is off the list first.
    std::deque<std::string> going = std::exchange(waiting_, {});
    bytes_ = 0;
    for (const std::string& message : going) send_(message);
}

void Gathering::Drop() {
    ++round_;
    waiting_.clear();
    bytes_ = 0;
}

Playout::Playout(net::Scheduler& clock, std::function<void(const Message&)> show)
    : clock_(clock), show_(std::move(show)) {}

Playout::~Playout() = default;

void Playout::Take(Message message) {
    const std::int64_t now = clock_.NowMs();
    std::int64_t due = now;
    if (message.kind == Message::Kind::Changes) {
        const std::int64_t host = HostTime(message.stamp.ms);
        const std::int64_t lag = Learn(host, now - host);
        if (!message.stamp.answer) due = std::min(host + lag, now + kLongestWaitMs);
    }
    if (due <= now) {
        // Whatever came before goes first, at once.
        for (Step& step : waiting_) step.due = now;
    } else if (!waiting_.empty()) {
        due = std::max(due, waiting_.back().due); // in the order they came
    }
    waiting_.push_back(Step{due, std::move(message)});
    ShowDue();
}

void Playout::Clear() {
    waiting_.clear();
    lag_.reset();
    recent_.clear();
    lastStamp_.reset();
}

// The host's clock wraps after 49 days; the steps between two messages never come near that.
std::int64_t Playout::HostTime(std::uint32_t stamp) {
    if (lastStamp_)
        host_ += static_cast<std::int32_t>(stamp - *lastStamp_);
    else
        host_ = stamp;
    lastStamp_ = stamp;
    return host_;
}

// The lag rises at once to the longest the line has shown (the step that came late is shown at
// once, the ones after it at the pace again) and falls only slowly once the line is faster.
std::int64_t Playout::Learn(std::int64_t host, std::int64_t lag) {
    recent_.emplace_back(host, lag);
    while (recent_.front().first < host - kLagMemoryMs) recent_.pop_front();
    std::int64_t longest = lag;
    for (const auto& [when, seen] : recent_) longest = std::max(longest, seen);
    const std::int64_t learnt =
        lag_ && longest <= *lag_ ? std::max(longest, *lag_ - kCatchUpMs) : longest;
    lag_ = learnt;
    return learnt;
}

void Playout::ShowDue() {
    const std::weak_ptr<int> guard = alive_;
    while (!waiting_.empty() && waiting_.front().due <= clock_.NowMs()) {
        // Showing may wait in an event loop, where the next one's time may come.
        const Message message = std::move(waiting_.front().message);
        waiting_.pop_front();
        show_(message);
        if (guard.expired()) return;
    }
    Plan();
}

void Playout::Plan() {
    if (waiting_.empty()) return;
    const std::int64_t due = waiting_.front().due;
    if (planned_ && *planned_ <= due) return; // that one's timer comes first
    planned_ = due;
    const std::weak_ptr<int> guard = alive_;
    clock_.After(static_cast<int>(due - clock_.NowMs()), [this, guard, due] {
        if (guard.expired()) return;
        if (planned_ == due) planned_.reset();
        ShowDue();
    });
}

} // namespace qtt::seat
