// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An animation's steps at the guest at the pace the host showed them, however the line bunches
// them: the host stamps each message of changes with its own clock and sends a few steps
// together; the guest shows each step at its stamp plus the line's longest recent lag. What
// answers the guest's own input is shown at once.

#include "net/Scheduler.h"
#include "seat/Wire.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qtt::seat {

// How long a step may wait at the host for the steps after it. A connection that has been quiet
// may send only about ten segments a round trip until acknowledgements come back; one segment per
// 10 ms step would stall any line slower than 100 ms there and back, and this many steps in one
// segment stall none under 400 ms. It also halves the segments, and their acknowledgements, on
// any line.
inline constexpr int kGatherMs = 40;
// Steps that fill this much go at once: one segment holds them.
inline constexpr std::size_t kGatherBytes = 1200;
// The guest remembers the line's lag over this much of the host's time.
inline constexpr int kLagMemoryMs = 5000;
// However a host stamps its steps, none waits longer than this at the guest.
inline constexpr int kLongestWaitMs = 1000;
// When the line gets faster, the guest's steps catch up by this much a step at most, which the
// eye does not see.
inline constexpr int kCatchUpMs = 1;

// The host's side: messages of changes gathered for a little while and sent together.
class Gathering {
public:
    Gathering(net::Scheduler& clock, std::function<void(std::string_view message)> send);
    ~Gathering();
    Gathering(const Gathering&) = delete;
    Gathering& operator=(const Gathering&) = delete;

    // The host's clock now, for a message of changes; an answer is sent at once.
    Stamp Now(bool answer);
    // A message of changes stamped with Now: it waits, unless it answers the guest or fills a
    // segment, and then it goes with whatever waits.
    void Add(std::string message, bool answer);
    // Sends what waits, now: before any other message.
    void SendWaiting();
    // Forgets what waits: the guest is gone.
    void Drop();

private:
    net::Scheduler& clock_;
    std::function<void(std::string_view)> send_;
    std::int64_t start_;
    std::deque<std::string> waiting_;
    std::size_t bytes_ = 0;
    std::uint64_t round_ = 0; // which gathering a planned send is for
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The guest's side: each message shown at its time, in the order it came.
class Playout {
public:
    Playout(net::Scheduler& clock, std::function<void(const Message& message)> show);
    ~Playout();
    Playout(const Playout&) = delete;
    Playout& operator=(const Playout&) = delete;

    // A message as it came. Changes wait for their time; an answer, a snapshot and a farewell
    // are shown at once, after everything that came before them.
    void Take(Message message);
    // Forgets what waits and what the line was like: a new link starts afresh.
    void Clear();
    std::size_t Waiting() const { return waiting_.size(); }
    // How much later than the host the guest shows a step now, on the two clocks; none before
    // the first step.
    std::optional<std::int64_t> Lag() const { return lag_; }

private:
    struct Step {
        std::int64_t due;
        Message message;
    };
    std::int64_t HostTime(std::uint32_t stamp);
    // The lag a step stamped `host` is shown with, now that one came `lag` after its stamp.
    std::int64_t Learn(std::int64_t host, std::int64_t lag);
    void ShowDue();
    void Plan();

    net::Scheduler& clock_;
    std::function<void(const Message&)> show_;
    std::deque<Step> waiting_;
    std::optional<std::int64_t> lag_;
    std::deque<std::pair<std::int64_t, std::int64_t>> recent_; // (host time, lag)
    std::optional<std::uint32_t> lastStamp_;
    std::int64_t host_ = 0;
    std::optional<std::int64_t> planned_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace qtt::seat
