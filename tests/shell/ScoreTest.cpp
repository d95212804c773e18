// The sliding score counters.
#include "support/GameFixture.h"

namespace qtt::test {
namespace {

using Score = GameTest;

std::vector<std::string> Frames(const std::string& oldText, const std::string& newText) {
    std::vector<std::string> frames{oldText};
    for (int k = 18; k >= 0; --k) frames.push_back(oldText + std::string(k, ' ') + newText);
    frames.push_back(newText);
    return frames;
}

std::vector<std::string> Values(const std::vector<TestKit::Sample>& samples) {
    std::vector<std::string> values;
    for (const auto& s : samples) values.push_back(s.value);
    return values;
}

TEST_F(Score, TheFirstPointSlidesInOverNineteenFrames) {
    kit.Watch([&] { return main().Label13.Caption(); });
    main().Timer1.SetEnabled(true);
    kit.RunFor(1);
    EXPECT_EQ(Values(kit.Samples()), Frames("0", "1"));
    // One clock step per frame.
    const auto& s = kit.Samples();
    EXPECT_NEAR(s.back().time - s[1].time, 0.19, 1e-9);
    EXPECT_FALSE(main().Timer1.Enabled());
}

TEST_F(Score, FromNineToTen) {
    main().Label14.SetCaption("9");
    kit.Watch([&] { return main().Label14.Caption(); });
    main().Timer2.SetEnabled(true);
    kit.RunFor(1);
    EXPECT_EQ(Values(kit.Samples()), Frames("9", "10"));
    EXPECT_EQ(kit.Samples()[19].value, "910");
}

TEST_F(Score, AFiringDuringARunAddsNothingButOneAfterItDoes) {
    main().Timer1.SetEnabled(true);
    kit.At(0.05, [&] { main().Timer1.SetEnabled(true); });
    kit.RunFor(1);
    EXPECT_EQ(main().Label13.Caption(), "1");
    main().Timer1.SetEnabled(true);
    kit.RunFor(1);
    EXPECT_EQ(main().Label13.Caption(), "2");
}

TEST_F(Score, BothCountersRunAtOnceEachOnItsOwnLabel) {
    main().Label13.SetCaption("4");
    main().Timer1.SetEnabled(true);
    main().Timer2.SetEnabled(true);
    kit.RunFor(1);
    EXPECT_EQ(main().Label13.Caption(), "5");
    EXPECT_EQ(main().Label14.Caption(), "1");
}

TEST_F(Score, StopDuringTheAnimationKeepsThePoint) {
    StartGame();
    Play({1, 4, 2, 7, 3});
    kit.At(kit.Now() + 0.05, [&] { StopGame(); });
    kit.RunFor(3);
    EXPECT_EQ(main().Label13.Caption(), "1");
    EXPECT_EQ(status(), "X's Turn"); // the reset under way at Stop still writes its text
}

} // namespace
} // namespace qtt::test
