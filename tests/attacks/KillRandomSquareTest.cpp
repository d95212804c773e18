// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The random square, the wasted turn and Kill Random Square.
#include <limits>
#include <set>

#include "AttackFixture.h"

namespace qtt::test {
namespace {

// Feeds RandomSquare fixed values of r, chosen around the places where the whole part of 9r + 1
// changes: 0.11 gives 1.99 and so square 1, 0.12 gives 2.08 and so square 2. The largest double
// below 1 must still give 9. From 1.0 upwards the formula would reach 10 or more, so the result is
// held at 9; below zero, and for NaN, it is held at 1.
TEST(RandomSquare, TakesTheWholePartOfNineRPlusOneAndStaysOnTheBoard) {
    struct Case {
        double r;
        int square;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // clang-format off
    const Case cases[] = {
        {0.0, 1},   {0.11, 1},  {0.12, 2},  {0.5, 5}, {0.88, 8},
        {0.89, 9},  {std::nextafter(1.0, 0.0), 9},
        // A source that misbehaves still gives a square.
        {1.0, 9},   {1.7, 9},   {inf, 9},   {-0.2, 1}, {-inf, 1}, {nan, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        // r is copied into the lambda because the source stays installed after this pass of the
        // loop has ended.
        InstallRandomSource([r = c.r] { return r; });
        EXPECT_EQ(RandomSquare(), c.square) << "r = " << c.r;
    }
    // The source outlives the test, so an empty one is installed to keep the last fixed value,
    // NaN, away from later tests.
    InstallRandomSource({});
}

TEST(RandomSquare, TheTimeOfDayGeneratorReachesEverySquareAndNoOther) {
    InstallRandomSource({});
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int n = RandomSquare();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 9);
        seen.insert(n);
    }
    // With the range asserted for each draw, nine different values can only be the squares 1 to 9.
    EXPECT_EQ(seen.size(), 9u);
}

using WasteTurnTest = AttackTest;

// The next turn is worked out from the status text: "X's Turn" hands over to O, and the other six
// texts tried here, verdicts included, lead to X.
TEST_F(WasteTurnTest, ShowsTurnWastedForThreeTenthsThenTheOtherPlayersTurn) {
    struct Case {
        std::string before, after;
    };
    // clang-format off
    const Case cases[] = {
        {"X's Turn", "O's Turn"}, {"O's Turn", "X's Turn"},    {"X wins", "X's Turn"},
        {"O wins", "X's Turn"},   {"Draw!", "X's Turn"},       {"Turn Wasted", "X's Turn"},
        {"Press Start", "X's Turn"},
    };
    // clang-format on
    for (const Case& c : cases) {
        main().status.SetCaption(c.before);
        Record();
        WasteTurn(game());
        std::vector<std::string> expected = {"0.00 status \"Turn Wasted\"",
                                             "0.30 status \"" + c.after + "\""};
        // Writing a text that is already there changes nothing, so the timeline has no entry at
        // 0.00 for this case.
        if (c.before == "Turn Wasted") expected.erase(expected.begin());
        EXPECT_EQ(Timeline(), expected) << c.before;
    }
}

// In both halves a second look at the status after the pause would give the other answer: "X's
// Turn" written meanwhile would lead to O, and "Draw!" would lead to X.
TEST_F(WasteTurnTest, KeepsTheTextItChoseBeforeThePause) {
    StartGame();
    ClickSquare(5); // O to move
    kit.At(kit.Now() + 0.1, [&] {
        StopGame();
        StartGame(); // "X's Turn" written during the pause
    });
    WasteTurn(game());
    EXPECT_EQ(status(), "X's Turn");
    main().status.SetCaption("X's Turn");
    kit.At(kit.Now() + 0.1, [&] { main().status.SetCaption("Draw!"); });
    WasteTurn(game());
    EXPECT_EQ(status(), "O's Turn");
}

using KillRandomSquareTest = AttackTest;

TEST_F(KillRandomSquareTest, ErasesTheDrawnSquareWhateverItHoldsAndSpendsTheTurn) {
    struct Case {
        std::string before;
        int square;
        std::string holds;
        std::string board, after;
    };
    const Case cases[] = {
        {"X's Turn", 1, "X", ". O X|O X O|X O X", "O's Turn"},
        {"O's Turn", 9, "O", "X O X|O X O|X O .", "X's Turn"},
        // A decided round: the banner loses a piece and X moves next.
        {"X wins", 5, "NN", "X O X|WI . ER|X O X", "X's Turn"},
        // Nothing to erase: the turn is spent all the same.
        {"X's Turn", 7, "", "X O X|O X O|. O X", "O's Turn"},
    };
    StartGame();
    for (const Case& c : cases) {
        FillBoard();
        // FillBoard leaves an X on 5, so the banner is put together here from 4 and 6, with the
        // "NN" of the case between them.
        if (c.before == "X wins") {
            game().Square(4).SetCaption("WI");
            game().Square(6).SetCaption("ER");
        }
        game().Square(c.square).SetCaption(c.holds);
        main().status.SetCaption(c.before);
        DrawSquares({c.square});
        Record();
        Click(main().killRandomSquare);
        std::vector<std::string> expected;
        // Erasing an empty square leaves no trace in the timeline, so only the two status texts
        // are expected.
        if (!c.holds.empty()) expected.push_back("0.00 erase " + std::to_string(c.square));
        expected.push_back("0.00 status \"Turn Wasted\"");
        expected.push_back("0.30 status \"" + c.after + "\"");
        EXPECT_EQ(Timeline(), expected) << c.before << ", square " << c.square;
        EXPECT_EQ(board(), c.board);
        EXPECT_FALSE(AttackUnderWay());
    }
}

} // namespace
} // namespace qtt::test
