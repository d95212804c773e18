// Planned Warfare: the panel, the weapons, Cancel Attack and the help texts.
#include "AttackFixture.h"

namespace qtt::test {
namespace {

enum Weapon { kNone = 0, kAtomicBomb = 1, kNapalmSweep = 2, kMissile = 3, kCancel = 4 };

class PlannedWarfare : public AttackTest {
protected:
    void OpenPanel() { Click(main().plannedWarfare); }
    void Choose(int option) { Click(Option(option)); }

    // The erasures of one strike on a full board, timed from its click.
    std::vector<std::string> StrikeOnFullBoard(int weapon, int target) {
        FillBoard();
        main().status.SetCaption("X's Turn");
        OpenPanel();
        Choose(weapon);
        Record();
        Click(GridCell(target));
        EXPECT_EQ(width(), 6150);
        EXPECT_EQ(status(), "O's Turn");
        return Timeline(0, false);
    }
};

std::vector<std::string> Erasures(std::initializer_list<std::pair<const char*, int>> events) {
    std::vector<std::string> lines;
    for (const auto& [at, square] : events)
        lines.push_back(std::string(at) + " erase " + std::to_string(square));
    return lines;
}

TEST_F(PlannedWarfare, ThePanelOpensIn127StepsTo8055AndClosesIn127BackTo6150) {
    StartGame();
    Record();
    OpenPanel();
    auto widths = Widths();
    ASSERT_EQ(widths.size(), 1u + 127);
    EXPECT_EQ(widths.front().value, 6150);
    EXPECT_EQ(widths.back().value, 8055);
    EXPECT_TRUE(OnePixelPerStep(widths));

    Record();
    Choose(kCancel);
    widths = Widths();
    ASSERT_EQ(widths.size(), 1u + 127);
    EXPECT_EQ(widths.back().value, 6150);
    EXPECT_TRUE(OnePixelPerStep(widths));
    EXPECT_EQ(Heights().size(), 1u);
}

TEST_F(PlannedWarfare, ASecondClickWhileThePanelIsOpenDoesNothing) {
    StartGame();
    OpenPanel();
    const double opened = kit.Now();
    Record();
    OpenPanel();
    EXPECT_EQ(kit.Now(), opened);
    EXPECT_EQ(kit.Samples().size(), 1u);
    EXPECT_EQ(width(), 8055);
}

TEST_F(PlannedWarfare, TheAtomicBombHitsTheTargetThenTheRestOfTheBlastTogether) {
    struct Case {
        int target;
        std::vector<int> further; // by square number: they all go at once
    };
    const Case cases[] = {
        {1, {2, 4, 5}}, {2, {3, 5, 6}},    {3, {2, 5, 6}}, {4, {1, 5, 7}}, {5, {2, 4, 6, 8}},
        {6, {3, 5, 9}}, {7, {2, 4, 5, 8}}, {8, {4, 5, 7}}, {9, {5, 6, 8}},
    };
    StartGame();
    for (const Case& c : cases) {
        std::vector<std::string> expected{"0.00 erase " + std::to_string(c.target)};
        for (int n : c.further) expected.push_back("0.50 erase " + std::to_string(n));
        EXPECT_EQ(StrikeOnFullBoard(kAtomicBomb, c.target), expected) << "target " << c.target;
    }
}

TEST_F(PlannedWarfare, TheNapalmSweepBurnsALineThroughTheTarget) {
    struct Case {
        int target, second, third;
    };
    const Case cases[] = {
        {1, 2, 3}, {2, 5, 8}, {3, 6, 9}, {4, 5, 6}, {5, 7, 3},
        {6, 3, 9}, {7, 8, 9}, {8, 5, 2}, {9, 5, 1},
    };
    StartGame();
    for (const Case& c : cases) {
        const auto expected = Erasures({{"0.00", c.target}, {"0.20", c.second}, {"0.40", c.third}});
        EXPECT_EQ(StrikeOnFullBoard(kNapalmSweep, c.target), expected) << "target " << c.target;
    }
}

TEST_F(PlannedWarfare, TheMissileErasesTheTargetAlone) {
    StartGame();
    for (int target = 1; target <= 9; ++target)
        EXPECT_EQ(StrikeOnFullBoard(kMissile, target), Erasures({{"0.00", target}}));
}

TEST_F(PlannedWarfare, AStrikeSpendsTheTurnAndThenClosesThePanel) {
    StartGame();
    FillBoard();
    OpenPanel();
    Choose(kMissile);
    Record();
    Click(GridCell(5));
    const std::vector<std::string> timeline = {
        "0.00 erase 5",
        "0.00 status \"Turn Wasted\"",
        "0.30 status \"O's Turn\"",
    };
    EXPECT_EQ(Timeline(), timeline);
    const auto widths = Widths();
    ASSERT_EQ(widths.size(), 1u + 127);
    EXPECT_NEAR(widths[1].time - widths[0].time, 0.30 + 0.01, 1e-9); // closes after the turn
    EXPECT_TRUE(OnePixelPerStep({widths.begin() + 1, widths.end()}));
    EXPECT_EQ(widths.back().value, 6150);
    EXPECT_EQ(board(), "X O X|O . O|X O X");
}

TEST_F(PlannedWarfare, AStrikeWithNoWeaponErasesNothingYetSpendsTheTurnAndCloses) {
    StartGame();
    Play({1, 2}); // X to move
    for (const bool cancelChosen : {false, true}) {
        if (cancelChosen) {
            OpenPanel();
            Choose(kCancel);
        }
        ASSERT_EQ(Chosen(), cancelChosen ? kCancel : kNone);
        const std::string before = status();
        const std::string after = before == "X's Turn" ? "O's Turn" : "X's Turn";
        OpenPanel();
        Record();
        Click(GridCell(1));
        EXPECT_EQ(Timeline(), (std::vector<std::string>{"0.00 status \"Turn Wasted\"",
                                                        "0.30 status \"" + after + "\""}));
        EXPECT_EQ(board(), "X O .|. . .|. . .");
        EXPECT_EQ(width(), 6150);
    }
}

TEST_F(PlannedWarfare, CancelClosesThePanelAndNothingElseWithOrWithoutAGame) {
    StartGame();
    Play({1, 2});
    OpenPanel();
    Choose(kMissile);
    Record();
    Choose(kCancel);
    EXPECT_EQ(width(), 6150);
    EXPECT_EQ(Timeline(), std::vector<std::string>{}); // no erasure, no turn spent
    EXPECT_EQ(status(), "X's Turn");
    EXPECT_EQ(Chosen(), kCancel);

    OpenPanel();
    Choose(kCancel); // already the chosen option: it closes the panel again
    EXPECT_EQ(width(), 6150);

    OpenPanel();
    StopGame();
    Choose(kCancel);
    EXPECT_EQ(width(), 6150);
    EXPECT_EQ(status(), "Press Start");
    EXPECT_EQ(board(), "X O .|. . .|. . .");
}

TEST_F(PlannedWarfare, CancelWithThePanelClosedLeavesTheWindowAlone) {
    const double before = kit.Now();
    Record();
    Choose(kCancel);
    CloseWarfarePanel(field());
    EXPECT_EQ(width(), 6150);
    EXPECT_EQ(kit.Samples().size(), 1u);
    EXPECT_EQ(kit.Now(), before);
}

TEST_F(PlannedWarfare, TheMouseOverAnOptionShowsItsHelp) {
    const std::string initial = "Click an attack method and hit a square to attack, click the "
                                "cancel option to forget planned warfare";
    EXPECT_EQ(main().weaponHelp.Caption(), initial);
    struct Case {
        int option;
        std::string help;
    };
    const Case cases[] = {
        {kAtomicBomb, "Destructiveness in its prime"},
        {kNapalmSweep, "A sweep of the line chosen"},
        {kMissile, "Destroy 1 square"},
        {kCancel, initial},
        {kMissile, "Destroy 1 square"},
    };
    for (const Case& c : cases) {
        MoveMouseOver(Option(c.option));
        EXPECT_EQ(main().weaponHelp.Caption(), c.help) << "option " << c.option;
    }
    EXPECT_EQ(Chosen(), kNone); // moving over an option does not choose it
}

TEST_F(PlannedWarfare, TheChoiceAndTheHelpOutlastStrikesClosingsStopAndStart) {
    StartGame();
    OpenPanel();
    Choose(kNapalmSweep);
    MoveMouseOver(Option(kMissile));
    Click(GridCell(1));
    StopGame();
    StartGame();
    OpenPanel();
    EXPECT_EQ(Chosen(), kNapalmSweep);
    EXPECT_EQ(main().weaponHelp.Caption(), "Destroy 1 square");
    FillBoard();
    Click(GridCell(7));
    EXPECT_EQ(board(), "X O X|O X O|. . .");
    EXPECT_EQ(Chosen(), kNapalmSweep);
    EXPECT_EQ(main().weaponHelp.Caption(), "Destroy 1 square");
}

TEST_F(PlannedWarfare, AWeaponChosenDuringAStrikeWaitsForTheNextOne) {
    StartGame();
    FillBoard();
    OpenPanel();
    Choose(kAtomicBomb);
    kit.At(kit.Now() + 0.2, [&] { Choose(kNapalmSweep); });
    Click(GridCell(5));
    EXPECT_EQ(board(), "X . X|. . .|X . X"); // the blast alone: 7 and 3 are not swept
    EXPECT_EQ(Chosen(), kNapalmSweep);
}

} // namespace
} // namespace qtt::test
