// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rounds, moves, wins, draws and the round reset, played through the real main window.
#include "support/GameFixture.h"

#include "core/Numbers.h"

namespace qtt::test {
namespace {

using Board = GameTest;

// The opening state that the later tests start from: no game running, "0" for no pending take, and
// money and score labels starting at "0".
TEST_F(Board, OpensIdleWithNothingOnTheBoard) {
    EXPECT_EQ(status(), "Press Start");
    EXPECT_TRUE(main().start.Enabled());
    EXPECT_FALSE(main().stop.Enabled());
    EXPECT_EQ(main().pendingTake.Text(), "0");
    EXPECT_EQ(shop().moneyX.Caption(), "0");
    EXPECT_EQ(main().scoreX.Caption(), "0");
}

// The nine squares and the nine strips make the eighteen targets. A take is pending beforehand so
// that a click that got through would show twice: as a mark on the board and as a spent take.
TEST_F(Board, NoClickOnAnyOfTheEighteenTargetsChangesAnythingWithoutAGame) {
    main().pendingTake.SetText("X");
    for (int n = 1; n <= 9; ++n) {
        ClickSquare(n);
        ClickStrip(n);
    }
    EXPECT_EQ(board(), ". . .|. . .|. . .");
    EXPECT_EQ(main().pendingTake.Text(), "X");
    EXPECT_EQ(status(), "Press Start");
}

TEST_F(Board, PlayersAlternateAndAnOccupiedSquareIsIgnored) {
    StartGame();
    EXPECT_EQ(status(), "X's Turn");
    ClickSquare(5);
    EXPECT_EQ(status(), "O's Turn");
    // The refused click must not pass the turn either, so O is still to move and the strip click
    // below lays an O.
    ClickSquare(5);
    EXPECT_EQ(status(), "O's Turn");
    ClickStrip(1); // the top strip of a cell moves on that cell
    EXPECT_EQ(board(), "O . .|. X .|. . .");
    EXPECT_EQ(status(), "X's Turn");
}

TEST_F(Board, ACompletedLineWritesTheBannerPaysAndResetsTwoSecondsLater) {
    StartGame();
    Play({1, 4, 2, 7, 3}); // X takes the top row
    // The banner is written into the squares of the middle row, so O's mark on 4 gives way to "WI"
    // while the one on 7 stays.
    EXPECT_EQ(board(), "X X X|WI NN ER|O . .");
    EXPECT_EQ(status(), "X wins");
    EXPECT_EQ(shop().moneyX.Caption(), "50");
    EXPECT_EQ(shop().moneyO.Caption(), "0");
    const double won = kit.Now();
    // Scheduled before RunFor, which carries the clock past it: at 1.98 seconds the banner must
    // still stand, just short of the two-second reset.
    kit.At(won + 1.98, [&] {
        EXPECT_EQ(status(), "X wins");
        EXPECT_EQ(board(), "X X X|WI NN ER|O . .");
    });
    kit.RunFor(2.5);
    EXPECT_EQ(board(), ". . .|. . .|. . .");
    EXPECT_EQ(status(), "X's Turn");
    EXPECT_EQ(main().scoreX.Caption(), "1");
    EXPECT_EQ(main().scoreO.Caption(), "0");
}

TEST_F(Board, TheNinthMarkWithoutALineIsADrawForItsPlayer) {
    StartGame();
    // X ends on 1, 3, 4, 8 and 9, O on 2, 5, 6 and 7, and neither has three in a row. X laid the
    // ninth mark, so X gets the 50 and the point, just as for a win.
    Play({1, 2, 3, 5, 4, 6, 8, 7, 9});
    EXPECT_EQ(status(), "Draw!");
    EXPECT_EQ(board(), "X O X|X O O|O X X");
    EXPECT_EQ(shop().moneyX.Caption(), "50");
    kit.RunFor(3);
    EXPECT_EQ(main().scoreX.Caption(), "1");
    EXPECT_EQ(main().scoreO.Caption(), "0");
}

TEST_F(Board, TheNinthMarkCompletingALineIsAWin) {
    StartGame();
    // The board is full here too, so the completed line has to count before the draw does. The
    // banner then covers the X on 4, one of the three winning marks.
    Play({1, 2, 3, 5, 4, 6, 8, 9, 7}); // X's last mark fills the left column
    EXPECT_EQ(status(), "X wins");
    EXPECT_EQ(board(), "X O X|WI NN ER|X X O");
}

TEST_F(Board, AClickDuringTheResetPauseIsAnOrdinaryMoveByO) {
    StartGame();
    Play({1, 4, 2, 7, 3});
    // The turn has already passed to O although the label still reads "X wins". The new O lasts
    // only until the reset empties the board.
    kit.At(kit.Now() + 0.5, [&] { ClickSquare(8); });
    kit.At(kit.Now() + 0.6, [&] {
        EXPECT_EQ(square(8), "O");
        EXPECT_EQ(status(), "X's Turn");
    });
    kit.RunFor(2.5);
    EXPECT_EQ(board(), ". . .|. . .|. . .");
}

TEST_F(Board, AWinDuringTheResetPauseMergesIntoTheResetUnderWay) {
    StartGame();
    Play({1, 7, 2, 8, 3}); // X takes the top row; O holds 7 and 8
    const double won = kit.Now();
    // O's line is paid and scored like any other, even though X's round is still waiting for its
    // reset.
    kit.At(won + 0.5, [&] { ClickSquare(9); }); // an O, completing the bottom row
    // Fires the reset once more by hand, halfway through the pause; it must neither start a second
    // reset nor lengthen the first.
    kit.At(won + 1.0, [&] { main().roundReset.SetEnabled(true); });
    // A sample is kept only when the watched value changes, so each emptying of a board with marks
    // on it gives one sample.
    kit.Watch([&] { return board(); });
    kit.RunFor(4);
    EXPECT_EQ(shop().moneyO.Caption(), "50");
    EXPECT_EQ(main().scoreO.Caption(), "1");
    int emptied = 0;
    for (const auto& sample : kit.Samples())
        if (sample.value == ". . .|. . .|. . .") ++emptied;
    EXPECT_EQ(emptied, 1);
    // The last change has to fall two seconds after X's win. A pause begun afresh by O's win at
    // 0.5 would end near 2.5, outside the tolerance.
    EXPECT_NEAR(kit.Samples().back().time - won, 2.0, 0.25);
    EXPECT_EQ(status(), "X's Turn");
}

TEST_F(Board, StopAndStartDuringThePauseStillGetEmptiedWhenThePauseEnds) {
    StartGame();
    // Stop does not cancel the pause. The new game begins at 0.5 and gets an X on 5 at 0.6, and
    // the old round's reset still wipes that mark at 2.0 and hands the turn back to X.
    Play({1, 4, 2, 7, 3});
    const double won = kit.Now();
    kit.At(won + 0.3, [&] { StopGame(); });
    kit.At(won + 0.4, [&] { EXPECT_EQ(status(), "Press Start"); });
    kit.At(won + 0.5, [&] { StartGame(); });
    kit.At(won + 0.6, [&] { ClickSquare(5); });
    kit.At(won + 1.0, [&] { EXPECT_EQ(board(), ". . .|. X .|. . ."); });
    kit.RunFor(2.3);
    EXPECT_EQ(board(), ". . .|. . .|. . .");
    EXPECT_EQ(status(), "X's Turn");
}

// The end of the pause writes "X's Turn" over "Press Start" whether or not a game is running, so
// the label alone does not tell if squares take clicks.
TEST_F(Board, StopDuringThePauseLeavesXsTurnShownButSquaresRefuseClicks) {
    StartGame();
    Play({1, 4, 2, 7, 3});
    StopGame();
    kit.RunFor(2.5);
    EXPECT_EQ(status(), "X's Turn");
    ClickSquare(5);
    EXPECT_EQ(square(5), "");
}

TEST_F(Board, MarksStayAfterStopAndTheNextStartClearsThem) {
    StartGame();
    Play({1, 2});
    StopGame();
    EXPECT_EQ(board(), "X O .|. . .|. . .");
    EXPECT_EQ(status(), "Press Start");
    StartGame();
    EXPECT_EQ(board(), ". . .|. . .|. . .");
    EXPECT_EQ(status(), "X's Turn");
}

TEST_F(Board, APendingTakeOverwritesAnOccupiedSquareForWhoeverClicks) {
    StartGame();
    Play({5, 1}); // X on 5, O on 1: X to move
    main().pendingTake.SetText("O");
    ClickSquare(5);
    EXPECT_EQ(square(5), "O");
    // One click spends the take, and the text goes back to "0", which stands for none pending.
    EXPECT_EQ(main().pendingTake.Text(), "0");
    // The turn follows the mark laid, not the player who clicked: X clicked, but an O went down,
    // so X is to move again.
    EXPECT_EQ(status(), "X's Turn");
    main().pendingTake.SetText("X");
    ClickSquare(1); // X's turn, but the pending X lands on O's square all the same
    EXPECT_EQ(square(1), "X");
    EXPECT_EQ(status(), "O's Turn");
}

TEST_F(Board, APendingMarkCompletingALineWinsAndMayOverwriteTheBanner) {
    StartGame();
    Play({1, 4, 2, 7, 3});
    main().pendingTake.SetText("O");
    ClickSquare(5); // over the banner's "NN", as over any mark; 2-5-8 is no line
    EXPECT_EQ(square(5), "O");
    EXPECT_EQ(status(), "X's Turn");
    // Lets the reset empty the first round's board and give X the move, so that the next Play
    // begins with X on 1.
    kit.RunFor(2.5);
    Play({1, 2, 5}); // X on 1 and 5, O on 2
    main().pendingTake.SetText("X");
    ClickSquare(2); // over O's mark: 1-2-3 and 2-5-8 still lack a square, so play goes on
    EXPECT_EQ(status(), "O's Turn");
    // The click on 2 used up the take, so it has to be set again; without it this click would lay
    // O's own mark.
    main().pendingTake.SetText("X");
    ClickSquare(9); // completes 1-5-9
    EXPECT_EQ(status(), "X wins");
}

TEST_F(Board, MoneyAndScoresCarryOverFromGameToGame) {
    for (int round = 0; round < 3; ++round) {
        StartGame();
        Play({1, 4, 2, 7, 3});
        // Waits for the reset before stopping. Otherwise the pause would run on into the next
        // round and wipe its marks.
        kit.RunFor(2.5);
        StopGame();
    }
    EXPECT_EQ(shop().moneyX.Caption(), "150");
    EXPECT_EQ(main().scoreX.Caption(), "3");
}

TEST(Numbers, PlainDigitsHoweverLarge) {
    struct Case {
        std::string before;
        double add;
        std::string after;
    };
    // Large values show the limits of a double. Near 1e21 neighbouring doubles lie 131072 apart,
    // so adding 50 changes nothing, while 9007199254740992 plus 1000 can still be held exactly.
    const Case cases[] = {
        {"0", 50, "50"},
        {"1000", 50, "1050"},
        {"9007199254740992", 1000, "9007199254741992"},
        {"999999999999999983222784", 1000, "999999999999999983222784"},
        {"1000000000000000000000", 50, "1000000000000000000000"},
        {"300", -300, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(AddToNumber(c.before, c.add), c.after) << c.before;
    // 1e21 has an exact double, so its text is a 1 followed by twenty-one zeros. The check on
    // 1e300 below rules out an exponent, a sign or a decimal point.
    EXPECT_EQ(NumberText(1e21), "1000000000000000000000");
    EXPECT_EQ(NumberText(1e300).find_first_not_of("0123456789"), std::string::npos);
}

} // namespace
} // namespace qtt::test
