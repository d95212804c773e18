// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Wait and the one-shot timers on virtual time: the pacing every sequence of the game rests on.
#include <gtest/gtest.h>

#include "forms/Clock.h"
#include "forms/Timer.h"
#include "forms/Wait.h"
#include "support/TestKit.h"

namespace qtt::test {
namespace {

// Checks how seconds become clock steps, then what handlers do when a wait processes events in the
// middle of another piece of work. Each test of Wait or Timer builds its own TestKit, so the clock
// and its queue start afresh, and moves time on with Wait or RunFor. Handlers leave their traces
// in counters or a log, which the test compares once time has moved.
TEST(StepsFor, WholeStepsWithoutRoundingErrors) {
    struct Case {
        double seconds;
        std::int64_t steps;
    };
    // A step is 0.01 s and a started step counts as a whole one, so 0.015 gives 2. 0.1, 0.3 and
    // 0.7 have no exact binary form, and a plain ceiling of the quotient could land one step too
    // high.
    const Case cases[] = {{-1, 0},    {0, 0},    {1e-15, 1}, {1e-9, 1}, {0.01, 1},
                          {0.015, 2}, {0.1, 10}, {0.3, 30},  {0.7, 70}, {2, 200}};
    for (const Case& c : cases) EXPECT_EQ(StepsFor(c.seconds), c.steps) << c.seconds;
}

TEST(Wait, ZeroOrLessReturnsAtOnceWithoutProcessingEvents) {
    TestKit kit;
    bool ran = false;
    // Due at once, so it would run if either wait below processed events.
    kit.At(0, [&] { ran = true; });
    Wait(0);
    Wait(-5);
    EXPECT_FALSE(ran);
    EXPECT_EQ(kit.Now(), 0);
}

TEST(Wait, SubStepWaitsLastOneStepEach) {
    TestKit kit;
    // Each wait is rounded up to a step, so 127 of them make 1.27 s; adding up the raw seconds
    // would leave the clock near zero.
    for (int i = 0; i < 127; ++i) Wait(1e-15);
    EXPECT_DOUBLE_EQ(kit.Now(), 1.27);
    Wait(0.01);
    EXPECT_DOUBLE_EQ(kit.Now(), 1.28);
    Wait(0.3);
    EXPECT_DOUBLE_EQ(kit.Now(), 1.58);
}

TEST(Wait, NestedHandlerRunsToItsEndAndTheOuterWaitOvershoots) {
    TestKit kit;
    std::vector<std::string> log;
    kit.At(0.5, [&] {
        log.push_back("inner begins");
        Wait(5);
        log.push_back("inner ends");
    });
    // This wait is due to end at 2, but the handler begun at 0.5 waits 5 inside it, and the outer
    // wait can return only after that, at 5.5.
    Wait(2);
    log.push_back("outer ends");
    EXPECT_EQ(log, (std::vector<std::string>{"inner begins", "inner ends", "outer ends"}));
    EXPECT_DOUBLE_EQ(kit.Now(), 5.5);
}

TEST(Timer, FiringRunsOnceWhenEventsAreNextProcessed) {
    TestKit kit;
    Timer timer;
    int runs = 0;
    timer.OnTimer = [&] {
        ++runs;
        timer.SetEnabled(false);
    };
    timer.SetEnabled(true);
    // Enabling only asks for a run; the handler's turn comes when events are processed.
    EXPECT_EQ(runs, 0);
    kit.RunFor(0.01);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(timer.Enabled());
}

TEST(Timer, RequestsDuringARunMergeAndTheRunIsNeverReentered) {
    TestKit kit;
    Timer timer;
    int runs = 0;
    int depth = 0;
    int deepest = 0;
    timer.OnTimer = [&] {
        ++runs;
        deepest = std::max(deepest, ++depth);
        // Waiting here lets the requests at 0.5 and 1.0 arrive in mid-run. The disabling below
        // comes after both, so neither leads to a second run.
        Wait(2);
        --depth;
        timer.SetEnabled(false);
    };
    timer.SetEnabled(true);
    kit.At(0.5, [&] { timer.SetEnabled(true); });
    kit.At(1.0, [&] { timer.SetEnabled(true); });
    kit.RunFor(5);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(deepest, 1);
}

TEST(Timer, DisabledBeforeItsTurnDropsTheRequest) {
    TestKit kit;
    Timer timer;
    int runs = 0;
    timer.OnTimer = [&] { ++runs; };
    timer.SetEnabled(true);
    timer.SetEnabled(false);
    kit.RunFor(0.1);
    EXPECT_EQ(runs, 0);
}

TEST(Timer, AHandlerLeavingItsTimerEnabledTicksAgain) {
    TestKit kit;
    Timer timer;
    int runs = 0;
    timer.OnTimer = [&] {
        // The first two runs leave the timer on. RunFor covers ten steps, so a fourth run would
        // show.
        if (++runs == 3) timer.SetEnabled(false);
    };
    timer.SetEnabled(true);
    kit.RunFor(0.1);
    EXPECT_EQ(runs, 3);
}

TEST(Timer, TwoTimersRunOneInsideTheOthersWait) {
    TestKit kit;
    Timer first, second;
    std::vector<std::string> log;
    first.OnTimer = [&] {
        log.push_back("first begins");
        // The second timer is already enabled, so its handler gets its turn inside this wait.
        Wait(1);
        log.push_back("first ends");
        first.SetEnabled(false);
    };
    second.OnTimer = [&] {
        log.push_back("second");
        second.SetEnabled(false);
    };
    first.SetEnabled(true);
    second.SetEnabled(true);
    kit.RunFor(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first begins", "second", "first ends"}));
}

} // namespace
} // namespace qtt::test
