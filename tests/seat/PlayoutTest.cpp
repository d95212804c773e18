// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "net/ManualScheduler.h"
#include "seat/Playout.h"
#include "seat/Wire.h"

namespace qtt::seat {
namespace {

using net::test::ManualScheduler;

// The host's steps, through a line, to the guest's screen, on one clock: what the host sends
// arrives `lag(sent)` later, in order, as TCP delivers it.
struct Line {
    ManualScheduler clock;
    std::function<std::int64_t(std::int64_t)> lag = [](std::int64_t) { return 50; };
    std::int64_t lastArrival = 0;
    std::vector<std::string> sent;
    std::vector<std::pair<std::int64_t, std::int32_t>> shown; // (time, the step's number)
    std::vector<Message::Kind> kinds;
    Playout guest{clock, [this](const Message& m) {
                      kinds.push_back(m.kind);
                      shown.emplace_back(clock.NowMs(),
                                         m.changes.empty() ? -1 : m.changes[0].number);
                  }};
    Gathering host{clock, [this](std::string_view message) { Carry(std::string(message)); }};

    void Carry(const std::string& message) {
        sent.push_back(message);
        const std::int64_t now = clock.NowMs();
        lastArrival = std::max(lastArrival, now + lag(now));
        clock.After(static_cast<int>(lastArrival - now),
                    [this, message] { guest.Take(*Decode(message)); });
    }

    // The host's screen shows step `n` now.
    void Step(std::int32_t n, bool answer = false) {
        ChangesBuilder changes;
        changes.Add(Change{.op = Op::Height, .window = 0, .number = n});
        host.Add(changes.Take(Message::Kind::Changes, host.Now(answer)), answer);
    }

    // An animation of `count` steps `spacing` ms apart, then a second for everything to land.
    void Animate(int count, int spacing = 10, std::int32_t first = 0) {
        for (int i = 0; i < count; ++i) {
            Step(first + i);
            clock.Advance(spacing);
        }
        clock.Advance(1000);
    }

    std::vector<std::int64_t> Spacings() const {
        std::vector<std::int64_t> out;
        for (std::size_t i = 1; i < shown.size(); ++i)
            out.push_back(shown[i].first - shown[i - 1].first);
        return out;
    }

    std::vector<std::int32_t> Steps() const {
        std::vector<std::int32_t> out;
        out.reserve(shown.size());
        for (const auto& [when, step] : shown) out.push_back(step);
        return out;
    }
};

std::vector<std::int32_t> Numbers(int count, std::int32_t first = 0) {
    std::vector<std::int32_t> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out[static_cast<std::size_t>(i)] = first + i;
    return out;
}

// The share of spacings more than 1 ms off `spacing`.
double OffPace(const std::vector<std::int64_t>& spacings, std::int64_t spacing) {
    const auto off = std::count_if(spacings.begin(), spacings.end(),
                                   [&](std::int64_t s) { return std::abs(s - spacing) > 1; });
    return static_cast<double>(off) / static_cast<double>(spacings.size());
}

TEST(Gathering, StepsGoTogetherOnceTheFirstHasWaitedItsWhile) {
    Line line;
    line.lag = [](std::int64_t) { return 0; };
    for (int i = 0; i < 8; ++i) {
        line.Step(i);
        line.clock.Advance(10);
    }
    // Four steps a send: one segment each 40 ms rather than one each 10 ms.
    EXPECT_EQ(line.sent.size(), 8U);
    line.clock.Advance(1000);
    EXPECT_EQ(line.Steps(), Numbers(8));
    ManualScheduler clock;
    std::vector<std::int64_t> sends;
    Gathering host(clock, [&](std::string_view) { sends.push_back(clock.NowMs()); });
    for (int i = 0; i < 8; ++i) {
        host.Add("step", false);
        clock.Advance(10);
    }
    EXPECT_EQ(sends, (std::vector<std::int64_t>{40, 40, 40, 40, 80, 80, 80, 80}));
}

TEST(Gathering, AnAnswerGoesAtOnceWithWhatWaits) {
    ManualScheduler clock;
    std::vector<std::pair<std::int64_t, std::string>> sends;
    Gathering host(clock, [&](std::string_view m) { sends.emplace_back(clock.NowMs(), m); });
    host.Add("a", false);
    clock.Advance(5);
    host.Add("b", true);
    EXPECT_EQ(sends, (decltype(sends){{5, "a"}, {5, "b"}}));
    clock.Advance(100); // the first one's planned send finds nothing
    EXPECT_EQ(sends.size(), 2U);
}

TEST(Gathering, AFullSegmentGoesAtOnceAndWhatWaitsForAGoneGuestNever) {
    ManualScheduler clock;
    std::vector<std::int64_t> sends;
    Gathering host(clock, [&](std::string_view) { sends.push_back(clock.NowMs()); });
    host.Add(std::string(kGatherBytes - 1, 'x'), false);
    host.Add("x", false);
    EXPECT_EQ(sends, (std::vector<std::int64_t>{0, 0}));
    host.Add("gone", false);
    host.Drop();
    clock.Advance(100);
    EXPECT_EQ(sends.size(), 2U);
    host.Add("last", false);
    host.SendWaiting();
    EXPECT_EQ(sends.size(), 3U);
}

// Lines that bunch the host's steps in every way: the guest shows each at the host's pace all
// the same, once it has seen what the line does.
TEST(Playout, StepsAreShownAtTheHostsPaceHoweverTheLineBunchesThem) {
    std::mt19937 random(7);
    struct Case {
        const char* line;
        std::function<std::int64_t(std::int64_t)> lag;
        double offPace; // the share of steps allowed off the pace
    };
    const Case cases[] = {
        {"50 ms each way", [](std::int64_t) { return 50; }, 0.0},
        {"150 ms, give or take 20",
         [&](std::int64_t) { return 130 + std::uniform_int_distribution<int>(0, 40)(random); },
         0.05},
        // A congestion window that runs out: what follows waits a round trip, then comes at once.
        {"a stall of 300 ms at the start",
         [](std::int64_t sent) { return sent < 300 ? 300 - sent + 150 : 150; }, 0.02},
    };
    for (const Case& c : cases) {
        Line line;
        line.lag = c.lag;
        line.Animate(200);
        EXPECT_EQ(line.Steps(), Numbers(200)) << c.line;
        EXPECT_LE(OffPace(line.Spacings(), 10), c.offPace) << c.line;
    }
}

TEST(Playout, AnAnswerIsShownAtOnceAfterWhatCameBefore) {
    Line line;
    line.Step(0);
    line.clock.Advance(10);
    line.Step(1);
    line.clock.Advance(10);
    line.Step(2, true); // sent at once, with the two before it
    line.clock.Advance(50);
    EXPECT_EQ(line.Steps(), Numbers(3));
    for (const auto& [when, step] : line.shown) EXPECT_EQ(when, 70) << step;
}

TEST(Playout, ASnapshotOrAFarewellWaitsForNothingButWhatCameBefore) {
    const Message others[] = {{.kind = Message::Kind::Snapshot},
                              {.kind = Message::Kind::Farewell, .farewell = Farewell::HostQuit}};
    for (const Message& other : others) {
        Line line;
        line.Animate(20); // the lag is learnt
        line.shown.clear();
        line.kinds.clear();
        line.Step(100);
        line.host.SendWaiting();
        line.clock.Advance(55); // at the guest, waiting for its time
        ASSERT_EQ(line.guest.Waiting(), 1U);
        line.guest.Take(other);
        EXPECT_EQ(line.kinds, (std::vector<Message::Kind>{Message::Kind::Changes, other.kind}));
        EXPECT_EQ(line.guest.Waiting(), 0U);
    }
}

TEST(Playout, WhatWaitsIsForgottenWithTheLink) {
    ManualScheduler clock;
    std::vector<std::int32_t> shown;
    Playout* guest = nullptr;
    Playout playout(clock, [&](const Message& m) {
        shown.push_back(m.changes[0].number);
        if (m.changes[0].number == 1) guest->Clear(); // a step the guest refuses
    });
    guest = &playout;
    clock.Advance(100);
    for (std::uint32_t i = 0; i < 4; ++i) { // four steps in one segment
        playout.Take(Message{.changes = {{.op = Op::Height, .number = static_cast<int>(i)}},
                             .stamp = {.ms = 10 * i}});
    }
    clock.Advance(1000);
    EXPECT_EQ(shown, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(playout.Waiting(), 0U);
    EXPECT_FALSE(playout.Lag().has_value());
}

TEST(Playout, TheHostsClockWrappingKeepsThePace) {
    ManualScheduler clock;
    std::vector<std::int64_t> shown;
    Playout playout(clock, [&](const Message&) { shown.push_back(clock.NowMs()); });
    for (std::uint32_t i = 0; i < 6; ++i) {
        playout.Take(
            Message{.changes = {{.op = Op::Height}}, .stamp = {.ms = 0xffffffe0U + 10 * i}});
        clock.Advance(10);
    }
    clock.Advance(100);
    EXPECT_EQ(shown, (std::vector<std::int64_t>{0, 10, 20, 30, 40, 50}));
}

// A host whose clock leaps (or lies) holds no step at the guest for long, nor makes the steps
// pile up there.
TEST(Playout, NoStampHoldsAStepLongerThanASecond) {
    ManualScheduler clock;
    std::vector<std::int64_t> shown;
    Playout playout(clock, [&](const Message&) { shown.push_back(clock.NowMs()); });
    const std::uint32_t stamps[] = {0, 10, 0x7fffffffU, 0x7fffffffU + 10};
    for (std::uint32_t stamp : stamps) {
        playout.Take(Message{.changes = {{.op = Op::Height}}, .stamp = {.ms = stamp}});
        clock.Advance(10);
    }
    clock.Advance(kLongestWaitMs);
    EXPECT_EQ(shown.size(), std::size(stamps));
    EXPECT_LE(shown.back(), 30 + kLongestWaitMs);
}

} // namespace
} // namespace qtt::seat
