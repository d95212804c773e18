// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Squerpes Simplex virus: its panel, its spread paths and its timing.
#include <QWidget>

#include "AttackFixture.h"

namespace qtt::test {
namespace {

using Virus = AttackTest;

// The panel opens in 66 clock steps; the spread is timed from there.
constexpr double kOpening = 0.66;

// Runs the virus from each of the nine squares on a full board and compares the order and timing
// of what it erases. The first square goes 0.1 s after the panel has opened, the second 0.8 s
// later and the rest 0.4 s apart. The paths are listed one by one because they follow no common
// rule: from 1 the virus takes three squares, from 5 and 7 it takes five.
TEST_F(Virus, SpreadsAlongThePathOfItsStartSquare) {
    struct Case {
        int start;
        std::vector<std::string> timeline; // seconds after the panel has opened
        std::string board;                 // what is left of a full board
    };
    const std::string spreading = "message \"The Virus is spreading\"";
    const std::string ended = "message \"The Virus has ended\"";
    const std::string cleared = "message \"\"";
    // clang-format off
    const Case cases[] = {
        {1, {"0.10 erase 1", "0.10 " + spreading, "0.90 erase 2", "1.30 erase 5",
             "1.70 " + ended, "2.20 " + cleared}, // 0.4 s more before the end, shown 0.5 s
         ". . X|O . O|X O X"},
        {2, {"0.10 erase 2", "0.10 " + spreading, "0.90 erase 5", "1.30 erase 4",
             "1.70 erase 7", "1.70 " + ended, "2.40 " + cleared},
         "X . X|. . O|. O X"},
        {3, {"0.10 erase 3", "0.10 " + spreading, "0.90 erase 5", "1.30 erase 4",
             "1.70 " + ended, "2.40 " + cleared}, // 0.4 s more before the end
         "X O .|. . O|X O X"},
        {4, {"0.10 erase 4", "0.10 " + spreading, "0.90 erase 7", "1.30 erase 8",
             "1.70 erase 9", "1.70 " + ended, "2.40 " + cleared},
         "X O X|. X O|. . ."},
        {5, {"0.10 erase 5", "0.10 " + spreading, "0.90 erase 1", "1.30 erase 3",
             "1.70 erase 7", "2.10 erase 9", "2.10 " + ended, "2.80 " + cleared},
         ". O .|O . O|. O ."}, // the centre and the corners
        {6, {"0.10 erase 6", "0.10 " + spreading, "0.90 erase 5", "1.30 erase 3",
             "1.70 erase 9", "1.70 " + ended, "2.40 " + cleared},
         "X O .|O . .|X O ."},
        {7, {"0.10 erase 7", "0.10 " + spreading, "0.90 erase 4", "1.30 erase 8",
             "1.70 erase 1", "2.10 erase 3", "2.10 " + ended, "2.80 " + cleared},
         ". O .|. X O|. . X"}, // 3 goes too, though nothing next to it does
        {8, {"0.10 erase 8", "0.10 " + spreading, "0.90 erase 6", "1.30 erase 3",
             "1.70 erase 2", "1.70 " + ended, "2.40 " + cleared},
         "X . .|O X .|X . X"},
        {9, {"0.10 erase 9", "0.10 " + spreading, "0.90 erase 5", "1.30 erase 3",
             "1.70 erase 1", "1.70 " + ended, "2.40 " + cleared},
         ". O .|O . O|X O ."},
    };
    // clang-format on
    StartGame();
    for (const Case& c : cases) {
        FillBoard();
        // The last run handed the turn to O. Without this the next one would end on "X's Turn" and
        // fail the check below.
        main().status.SetCaption("X's Turn");
        DrawSquares({c.start});
        Record();
        Click(main().squerpesSimplex);
        // Times count from the end of the opening, 0.66 s after the click. The false drops the
        // status texts, which the next test covers.
        EXPECT_EQ(Timeline(kOpening, false), c.timeline) << "start " << c.start;
        EXPECT_EQ(board(), c.board) << "start " << c.start;
        EXPECT_EQ(status(), "O's Turn");
        EXPECT_EQ(height(), 4020);
    }
}

// Fixes the order of the ending: the message is cleared, the panel closes, and only then is the
// turn spent. The closing takes 0.66 s, so "Turn Wasted" comes at 2.80 + 0.66 = 3.46 and the other
// player's turn 0.30 s after that.
TEST_F(Virus, FromTheCentreAsAPlayerSeesIt) {
    StartGame();
    FillBoard();
    DrawSquares({5});
    Record();
    Click(main().squerpesSimplex);
    const std::vector<std::string> timeline = {
        "0.10 erase 5",
        "0.10 message \"The Virus is spreading\"",
        "0.90 erase 1",
        "1.30 erase 3",
        "1.70 erase 7",
        "2.10 erase 9",
        "2.10 message \"The Virus has ended\"",
        "2.80 message \"\"",
        "3.46 status \"Turn Wasted\"", // after the 66 steps of the closing
        "3.76 status \"O's Turn\"",
    };
    EXPECT_EQ(Timeline(kOpening), timeline);
}

TEST_F(Virus, SaysItIsSpreadingAgainHalfASecondAfterThePanelOpened) {
    StartGame();
    DrawSquares({5});
    const double opened = kit.Now() + kOpening;
    kit.At(opened + 0.09, [&] { EXPECT_EQ(message(), ""); });
    kit.At(opened + 0.1, [&] {
        EXPECT_EQ(message(), "The Virus is spreading");
        // The second writing of the same text would go unseen, so the message is blanked here. It
        // must stay blank up to 0.49 and be back at 0.5.
        main().virusMessage.SetCaption("");
    });
    kit.At(opened + 0.49, [&] { EXPECT_EQ(message(), ""); });
    kit.At(opened + 0.5, [&] { EXPECT_EQ(message(), "The Virus is spreading"); });
    Click(main().squerpesSimplex);
    EXPECT_EQ(message(), "");
}

// The distance is 5010 - 4020 = 990, which is 66 steps of 15, once down and once back up.
TEST_F(Virus, ThePanelOpensIn66StepsTo5010AndClosesIn66BackTo4020) {
    StartGame();
    DrawSquares({5});
    Record();
    Click(main().squerpesSimplex);
    const auto heights = Heights();
    ASSERT_EQ(heights.size(), 1u + 66 + 66);
    // The first 67 entries are the starting height and the 66 steps of the opening. The closing
    // has no starting entry of its own, so it begins one step down, at 5010 - 15 = 4995. The two
    // are checked apart because the whole spread lies between them.
    const std::vector<Size> opening(heights.begin(), heights.begin() + 67);
    const std::vector<Size> closing(heights.begin() + 67, heights.end());
    EXPECT_EQ(opening.front().value, 4020);
    EXPECT_EQ(opening.back().value, 5010);
    EXPECT_TRUE(OnePixelPerStep(opening));
    EXPECT_EQ(closing.front().value, 4995);
    EXPECT_TRUE(OnePixelPerStep(closing));
    EXPECT_EQ(closing.back().value, 4020);
    EXPECT_EQ(Widths().size(), 1u); // the width is left alone
    EXPECT_EQ(width(), 6150);
    EXPECT_EQ(message(), "");
}

TEST_F(Virus, WithTheWarfarePanelOpenTheHintBelowItComesIntoView) {
    StartGame();
    Click(main().plannedWarfare);
    DrawSquares({5});
    const QWidget* window = main().Window();
    const QWidget* hint = main().sniperHint.Widget();
    // At this moment the virus panel has finished opening, so both panels show at full size.
    kit.At(kit.Now() + kOpening + 0.1, [&] {
        EXPECT_EQ(width(), 8055);
        EXPECT_EQ(height(), 5010);
        EXPECT_TRUE(window->rect().contains(hint->geometry()));
    });
    Click(main().squerpesSimplex);
    // The width is still 8055 here, so it is the height, back at its old value, that hides the
    // hint. It must be out of view entirely, not just cut off.
    EXPECT_FALSE(window->rect().intersects(hint->geometry()));
    EXPECT_EQ(width(), 8055); // the virus leaves the other panel as it found it
}

} // namespace
} // namespace qtt::test
