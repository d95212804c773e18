// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Planned Warfare: the panel, the weapons, Cancel Attack and the help texts.
#include "AttackFixture.h"

namespace qtt::test {
namespace {

// The panel's options, by the number the tests choose them with.
constexpr int kNone = 0, kAtomicBomb = 1, kNapalmSweep = 2, kMissile = 3, kCancel = 4;

class PlannedWarfare : public AttackTest {
protected:
    void OpenPanel() { Click(main().plannedWarfare); }
    void Choose(int option) { Click(Option(option)); }

    // The erasures of one strike on a full board, timed from its click.
    std::vector<std::string> StrikeOnFullBoard(int weapon, int target) {
        FillBoard();
        // The strike before this one left "O's Turn" behind. Setting the text back lets the check
        // for "O's Turn" below hold for each strike in a loop.
        main().status.SetCaption("X's Turn");
        OpenPanel();
        Choose(weapon);
        // Recording starts after the panel has opened and the weapon is chosen, so 0.00 is the
        // moment of the strike's click.
        Record();
        Click(GridCell(target));
        EXPECT_EQ(width(), 6150);
        EXPECT_EQ(status(), "O's Turn");
        // The false leaves the status texts out, so the erasures can be compared alone.
        return Timeline(0, false);
    }
};

// Builds lines in the form Timeline gives them. The times are passed as text, such as "0.20",
// because they must match to the last digit.
std::vector<std::string> Erasures(std::initializer_list<std::pair<const char*, int>> events) {
    std::vector<std::string> lines;
    for (const auto& [at, square] : events)
        lines.push_back(std::string(at) + " erase " + std::to_string(square));
    return lines;
}

// The distance is 8055 - 6150 = 1905, which is 127 steps of 15. The extra 1 in the counts is the
// width noted when recording starts, before anything moves.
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
    // The single entry is the starting height: closing this panel leaves the height alone.
    EXPECT_EQ(Heights().size(), 1u);
}

TEST_F(PlannedWarfare, ASecondClickWhileThePanelIsOpenDoesNothing) {
    StartGame();
    OpenPanel();
    const double opened = kit.Now();
    Record();
    OpenPanel();
    // An unmoved clock shows that the second click did not even wait, which the unchanged width
    // alone would not prove.
    EXPECT_EQ(kit.Now(), opened);
    EXPECT_EQ(kit.Samples().size(), 1u);
    EXPECT_EQ(width(), 8055);
}

TEST_F(PlannedWarfare, TheAtomicBombHitsTheTargetThenTheRestOfTheBlastTogether) {
    // The board after each blast, as a player sees it: T the target, * the rest of the blast.
    struct Case {
        int target;
        const char* blast;
    };
    // clang-format off
    const Case cases[] = {
        {1, "T * .|* * .|. . ."},
        {2, ". T *|. * *|. . ."},
        {3, ". * T|. * *|. . ."},
        {4, "* . .|T * .|* . ."},
        {5, ". * .|* T *|. * ."},
        {6, ". . *|. * T|. . *"},
        {7, ". * .|* * .|T * ."}, // the blast reaches square 2 as well
        {8, ". . .|* * .|* T ."},
        {9, ". . .|. * *|. * T"},
    };
    // clang-format on
    StartGame();
    for (const Case& c : cases) {
        // Squares 1 to 9 are the picture's marks in reading order, the bars and spaces skipped.
        std::string marks(c.blast);
        // What remains has square n at index n - 1. For target 1, "T * .|* * .|. . ." becomes
        // "T*.**....", so square 1 goes at 0.00 and squares 2, 4 and 5 at 0.50.
        std::erase_if(marks, [](char mark) { return mark == ' ' || mark == '|'; });
        ASSERT_EQ(marks.size(), 9u) << c.blast;
        // Checks the table itself: a T drawn on the wrong square would otherwise show up as a
        // wrong blast.
        ASSERT_EQ(marks.find('T'), static_cast<std::size_t>(c.target - 1)) << c.blast;
        std::vector<std::string> expected{"0.00 erase " + std::to_string(c.target)};
        for (int n = 1; n <= 9; ++n)
            if (marks[n - 1] == '*') expected.push_back("0.50 erase " + std::to_string(n));
        EXPECT_EQ(StrikeOnFullBoard(kAtomicBomb, c.target), expected) << "target " << c.target;
    }
}

TEST_F(PlannedWarfare, TheNapalmSweepBurnsALineThroughTheTarget) {
    struct Case {
        int target, second, third;
    };
    // The order counts as well as the line, since the three squares burn 0.2 s apart. From 5 the
    // sweep takes the diagonal, first 7 and then 3; from 8 it climbs the column through 5 to 2.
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
    // The turn takes 0.30 s, and the first step of the closing comes one clock step of 0.01 s
    // later. A panel that closed during the hand-over would make this gap shorter.
    EXPECT_NEAR(widths[1].time - widths[0].time, 0.30 + 0.01, 1e-9); // closes after the turn
    // The first entry is left out because the wait for the turn lies between it and the first
    // step.
    EXPECT_TRUE(OnePixelPerStep({widths.begin() + 1, widths.end()}));
    EXPECT_EQ(widths.back().value, 6150);
    EXPECT_EQ(board(), "X O X|O . O|X O X");
}

TEST_F(PlannedWarfare, AStrikeWithNoWeaponErasesNothingYetSpendsTheTurnAndCloses) {
    StartGame();
    Play({1, 2}); // X to move
    // The first pass has no option chosen, the second has Cancel Attack chosen. The status carries
    // over between them, so the first hands the turn from X to O and the second from O to X.
    for (const bool cancelChosen : {false, true}) {
        if (cancelChosen) {
            OpenPanel();
            Choose(kCancel);
        }
        ASSERT_EQ(Chosen(), cancelChosen ? kCancel : kNone);
        const std::string before = status();
        const std::string after = before == "X's Turn" ? "O's Turn" : "X's Turn";
        // Choosing Cancel Attack has just closed the panel in the second pass, so it must be
        // opened again before the grid can be used.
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

// No game is started here. Both ways to close the panel are tried, the option and the direct call,
// and neither may move the clock or the width.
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
    // The missile comes a second time after Cancel Attack to show that its help returns once the
    // initial text has replaced it.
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
    // The first strike erased squares, so the board is filled again. A sweep from 7 then clears 7,
    // 8 and 9, which proves that the kept option still decides the weapon and is not merely shown
    // as chosen.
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
    // 0.2 s falls between the hit on the target at 0.00 and the rest of the blast at 0.50. If the
    // strike looked up its weapon again after the pause, the new choice would take effect too
    // early.
    kit.At(kit.Now() + 0.2, [&] { Choose(kNapalmSweep); });
    Click(GridCell(5));
    EXPECT_EQ(board(), "X . X|. . .|X . X"); // the blast alone: 7 and 3 are not swept
    EXPECT_EQ(Chosen(), kNapalmSweep);
}

} // namespace
} // namespace qtt::test
