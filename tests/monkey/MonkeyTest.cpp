// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Long random play on virtual time: thousands of inputs on every window, many of them landing
// inside the waits of attacks, round resets, score counters and the cut-scene. A fault prints
// the seed and the last events; running the same test again replays it exactly.
#include "support/GameFixture.h"

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Monkey.h"
#include "sound/output/AudioOutput.h"
#include "sound/player/MusicLoop.h"

namespace qtt::test {
namespace {

// Inputs per seed. The sanitizer build sets QTT_MONKEY_EVENTS lower: it runs far slower.
int EventsPerSeed(int usual) {
    const char* given = std::getenv("QTT_MONKEY_EVENTS");
    const int events = given ? std::atoi(given) : 0;
    return events > 0 ? events : usual;
}

void Summary(const Monkey& monkey, std::uint64_t seed) {
    std::printf("[ monkey   ] seed %llu: %d events (%d inside a running handler) over %.0f "
                "virtual seconds;",
                static_cast<unsigned long long>(seed), monkey.Events(), monkey.NestedEvents(),
                monkey.VirtualSeconds());
    for (const auto& [status, times] : monkey.Statuses())
        std::printf(" \"%s\" %d", status.c_str(), times);
    std::printf("\n");
    for (const auto& [what, times] : monkey.Counts()) std::printf("  %s %d;", what.c_str(), times);
    std::printf("\n");
}

// Kinds of input without which a run proves little; a layout change that put one out of reach
// would otherwise pass unnoticed.
const char* const kMustHappen[] = {
    "square", "Start",  "Stop", "Kill Random Square", "Squerpes Simplex", "Planned Warfare",
    "strike", "weapon", "Buy",  "shop key 1",         "Options",          "options control"};

void ExpectAFullGame(const Monkey& monkey) {
    for (const char* kind : kMustHappen)
        EXPECT_GT(monkey.Counts().count(kind), 0u) << "never made: " << kind;
    // Draws are too rare (about one in ten decided rounds) to be owed by every run.
    for (const char* status : {"X wins", "O wins", "Turn Wasted"})
        EXPECT_TRUE(monkey.Statuses().count(status)) << "never seen: " << status;
}

class MonkeyRun : public GameTest, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(MonkeyRun, KeepsTheGameWhole) {
    Monkey monkey(app, kit, GetParam());
    monkey.Run(EventsPerSeed(10000));
    Summary(monkey, GetParam());
    ASSERT_FALSE(monkey.Failed()) << monkey.Report();
    ExpectAFullGame(monkey);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, ::testing::Values(1, 2, 3, 4, 5),
                         [](const ::testing::TestParamInfo<std::uint64_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// A shorter run that draws every frame, so that painting meets the odd states too.
TEST_F(GameTest, MonkeyKeepsTheGameWholeWhileDrawingEveryFrame) {
    constexpr std::uint64_t kSeed = 7;
    Monkey monkey(app, kit, kSeed, Monkey::Drawing::Painted);
    monkey.Run(EventsPerSeed(10000) / 10);
    Summary(monkey, kSeed);
    ASSERT_FALSE(monkey.Failed()) << monkey.Report();
}

// More seeds on demand, to hunt for faults beyond the usual ones: QTT_MONKEY_SEEDS=100-199.
// Without a choice there is nothing to run, which is no skip: a skip says a test could not run.
TEST(MonkeyHunt, ChosenSeeds) {
    const char* range = std::getenv("QTT_MONKEY_SEEDS");
    if (!range) {
        std::cout << "no seeds chosen: set QTT_MONKEY_SEEDS=FIRST-LAST to run more\n";
        return;
    }
    char* end = nullptr;
    const std::uint64_t first = std::strtoull(range, &end, 10);
    const std::uint64_t last = *end == '-' ? std::strtoull(end + 1, nullptr, 10) : first;
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        ProgramFolderForTest folder;
        TestKit kit;
        App app{LinkedPlayer()};
        app.Main().Show();
        Monkey monkey(app, kit, seed);
        monkey.Run(EventsPerSeed(10000));
        Summary(monkey, seed);
        ASSERT_FALSE(monkey.Failed()) << monkey.Report();
    }
}

// With sound on and the tune in place, every game runs inside the music loop until its Stop.
class MonkeyWithMusic : public GameTest {
protected:
    MonkeyWithMusic() {
        SetAudioOutputForTesting(std::make_shared<MemoryAudioOutput>());
        std::filesystem::copy_file(QCoreApplication::applicationDirPath().toStdString() +
                                       "/tictac.mid",
                                   folder.path / "tictac.mid");
        std::ofstream(folder.path / "tictac.ini")
            << "[Options]\nRandom=On\nSquerpes=On\nPlanned=On\nSound=On\nPlayer=Human\n";
    }
    ~MonkeyWithMusic() override {
        StopMusic();
        SetAudioOutputForTesting(nullptr);
    }
};

TEST_F(MonkeyWithMusic, KeepsTheGameWholeWhileTheTuneLoops) {
    constexpr std::uint64_t kSeed = 11;
    Monkey monkey(app, kit, kSeed);
    monkey.Run(EventsPerSeed(10000) / 2);
    Summary(monkey, kSeed);
    ASSERT_FALSE(monkey.Failed()) << monkey.Report();
    ExpectAFullGame(monkey);
}

// Exit and the main window's close box, at a random moment of random play: the program ends
// there and then, with nothing going wrong on the way out.
class MonkeyQuits : public GameTest, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(MonkeyQuits, EndsTheProgramAtOnce) {
    EXPECT_EXIT(
        {
            Monkey monkey(app, kit, GetParam());
            monkey.RunThenQuit(EventsPerSeed(10000) / 5);
            std::fprintf(stderr, "%s\n", monkey.Report().c_str());
            std::_Exit(monkey.Failed() ? 2 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyQuits, ::testing::Values(21, 22, 23, 24),
                         [](const ::testing::TestParamInfo<std::uint64_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

} // namespace
} // namespace qtt::test
