// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sliding score counters.
#include "support/GameFixture.h"

namespace qtt::test {
namespace {

using Score = GameTest;

// What the score label shows frame by frame: the new number eighteen spaces after the old one,
// one space closer each frame, then alone.
// clang-format off
const std::vector<std::string> kZeroToOne = {
    "0",
    "0                  1",
    "0                 1",
    "0                1",
    "0               1",
    "0              1",
    "0             1",
    "0            1",
    "0           1",
    "0          1",
    "0         1",
    "0        1",
    "0       1",
    "0      1",
    "0     1",
    "0    1",
    "0   1",
    "0  1",
    "0 1",
    "01",
    "1",
};

const std::vector<std::string> kNineToTen = {
    "9",
    "9                  10",
    "9                 10",
    "9                10",
    "9               10",
    "9              10",
    "9             10",
    "9            10",
    "9           10",
    "9          10",
    "9         10",
    "9        10",
    "9       10",
    "9      10",
    "9     10",
    "9    10",
    "9   10",
    "9  10",
    "9 10",
    "910",
    "10",
};
// clang-format on

std::vector<std::string> Values(const std::vector<TestKit::Sample>& samples) {
    std::vector<std::string> values;
    values.reserve(samples.size());
    for (const auto& s : samples) values.push_back(s.value);
    return values;
}

TEST_F(Score, TheFirstPointSlidesInOverNineteenFrames) {
    kit.Watch([&] { return main().scoreX.Caption(); });
    main().scoreTimerX.SetEnabled(true);
    kit.RunFor(1);
    EXPECT_EQ(Values(kit.Samples()), kZeroToOne);
    // One clock step per frame.
    const auto& s = kit.Samples();
    EXPECT_NEAR(s.back().time - s[1].time, 0.19, 1e-9);
    EXPECT_FALSE(main().scoreTimerX.Enabled());
}

TEST_F(Score, FromNineToTen) {
    main().scoreO.SetCaption("9");
    kit.Watch([&] { return main().scoreO.Caption(); });
    main().scoreTimerO.SetEnabled(true);
    kit.RunFor(1);
    EXPECT_EQ(Values(kit.Samples()), kNineToTen);
    EXPECT_EQ(kit.Samples()[19].value, "910");
}

TEST_F(Score, AFiringDuringARunAddsNothingButOneAfterItDoes) {
    main().scoreTimerX.SetEnabled(true);
    kit.At(0.05, [&] { main().scoreTimerX.SetEnabled(true); });
    kit.RunFor(1);
    EXPECT_EQ(main().scoreX.Caption(), "1");
    main().scoreTimerX.SetEnabled(true);
    kit.RunFor(1);
    EXPECT_EQ(main().scoreX.Caption(), "2");
}

TEST_F(Score, BothCountersRunAtOnceEachOnItsOwnLabel) {
    main().scoreX.SetCaption("4");
    main().scoreTimerX.SetEnabled(true);
    main().scoreTimerO.SetEnabled(true);
    kit.RunFor(1);
    EXPECT_EQ(main().scoreX.Caption(), "5");
    EXPECT_EQ(main().scoreO.Caption(), "1");
}

TEST_F(Score, StopDuringTheAnimationKeepsThePoint) {
    StartGame();
    Play({1, 4, 2, 7, 3});
    kit.At(kit.Now() + 0.05, [&] { StopGame(); });
    kit.RunFor(3);
    EXPECT_EQ(main().scoreX.Caption(), "1");
    EXPECT_EQ(status(), "X's Turn"); // the reset under way at Stop still writes its text
}

} // namespace
} // namespace qtt::test
