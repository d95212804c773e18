// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the attacks refuse: everything without a game, and the board, the attack buttons, the
// strike grid and Cancel Attack while an attack is under way.
#include <stdexcept>

#include "AttackFixture.h"

namespace qtt::test {
namespace {

class Guard;

// An attack, a click that lands in the middle of it, and what the game looks like afterwards.
struct Intrusion {
    const char* name;
    std::vector<int> draws;              // the random squares
    std::function<void(Guard&)> prepare; // after Start and X on 1, O on 2
    std::function<void(Guard&)> attack;  // the click that starts the attack
    double at;                           // seconds after that click
    std::function<void(Guard&)> input;   // must change nothing
    std::string board, status;
    int width;
    int chosen; // the option selected afterwards, 0 for none
};

void PrintTo(const Intrusion& c, std::ostream* os) { *os << c.name; }

class Guard : public AttackTest, public ::testing::WithParamInterface<Intrusion> {
public:
    using AttackTest::ClickSquare;
    using AttackTest::field;
    using AttackTest::GridCell;
    using AttackTest::main;
    using AttackTest::Option;
    using AttackTest::StopGame;
    void OpenPanel() { Click(main().plannedWarfare); }
};

const auto kKill = [](Guard& g) { Click(g.main().killRandomSquare); };
const auto kVirus = [](Guard& g) { Click(g.main().squerpesSimplex); };
const auto kOpen = [](Guard& g) { g.OpenPanel(); };
const auto kCancel = [](Guard& g) { Click(g.Option(4)); };
const auto kChooseMissile = [](Guard& g) { Click(g.Option(3)); };
const auto kOpenWithMissile = [](Guard& g) {
    g.OpenPanel();
    Click(g.Option(3));
};
const auto kStrikeOn1 = [](Guard& g) { Click(g.GridCell(1)); };
const auto kNothing = [](Guard&) {};

// X on 1 and O on 2 to begin with; the virus from 5 takes the X, so does a strike on 1.
const std::string kUntouched = "X O .|. . .|. . .";
const std::string kOneErased = ". O .|. . .|. . .";

// clang-format off
const Intrusion kIntrusions[] = {
    {"SquareDuringTurnWasted", {1}, kNothing, kKill, 0.1,
     [](Guard& g) { g.ClickSquare(5); }, kOneErased, "O's Turn", 6150, 0},
    {"SquareDuringTheVirus", {5}, kNothing, kVirus, 1.5,
     [](Guard& g) { g.ClickSquare(6); }, kOneErased, "O's Turn", 6150, 0},
    {"VirusDuringTheVirus", {5, 8}, kNothing, kVirus, 1.5,
     [](Guard& g) { Click(g.main().squerpesSimplex); }, kOneErased, "O's Turn", 6150, 0},
    {"KillDuringTheVirus", {5, 2}, kNothing, kVirus, 1.5,
     [](Guard& g) { Click(g.main().killRandomSquare); }, kOneErased, "O's Turn", 6150, 0},
    {"WarfareDuringTheVirus", {5}, kNothing, kVirus, 1.5,
     [](Guard& g) { Click(g.main().plannedWarfare); }, kOneErased, "O's Turn", 6150, 0},
    {"StrikeDuringTheOpening", {5}, kChooseMissile, kOpen, 0.5, kStrikeOn1, kUntouched,
     "X's Turn", 8055, 3},
    {"CancelDuringTheOpening", {5}, kChooseMissile, kOpen, 0.5, kCancel, kUntouched,
     "X's Turn", 8055, 3},
    {"CancelDuringAStrike", {5}, kOpenWithMissile, kStrikeOn1, 0.1, kCancel, kOneErased,
     "O's Turn", 6150, 3},
    {"CancelCalledDuringAStrike", {5}, kOpenWithMissile, kStrikeOn1, 0.1,
     [](Guard& g) { CancelAttack(g.field()); }, kOneErased, "O's Turn", 6150, 3},
    {"StrikeDuringAStrikesClosing", {5}, kOpenWithMissile, kStrikeOn1, 0.5,
     [](Guard& g) { Click(g.GridCell(2)); }, kOneErased, "O's Turn", 6150, 3},
    {"SquareDuringAStrike", {5}, kOpenWithMissile, kStrikeOn1, 0.1,
     [](Guard& g) { g.ClickSquare(5); }, kOneErased, "O's Turn", 6150, 3},
    {"AttackButtonsDuringAStrike", {2}, kOpenWithMissile, kStrikeOn1, 0.1,
     [](Guard& g) {
         Click(g.main().killRandomSquare);
         Click(g.main().squerpesSimplex);
         Click(g.main().plannedWarfare);
     },
     kOneErased, "O's Turn", 6150, 3},
    {"CancelDuringCancelsClosing", {5}, kOpen, kCancel, 0.5, kCancel, kUntouched, "X's Turn",
     6150, 4},
    {"CancelDuringCancelsClosingWithoutAGame", {5},
     [](Guard& g) {
         g.OpenPanel();
         g.StopGame();
     },
     kCancel, 0.5, kCancel, kUntouched, "Press Start", 6150, 4},
};
// clang-format on

TEST_P(Guard, IgnoresAClickInTheMiddleOfAnAttack) {
    const Intrusion& c = GetParam();
    StartGame();
    Play({1, 2});
    DrawSquares(c.draws);
    c.prepare(*this);
    bool landedDuringTheAttack = false;
    kit.At(kit.Now() + c.at, [&] {
        landedDuringTheAttack = AttackUnderWay();
        c.input(*this);
    });
    c.attack(*this);
    EXPECT_TRUE(landedDuringTheAttack);
    EXPECT_EQ(board(), c.board);
    EXPECT_EQ(status(), c.status);
    EXPECT_EQ(width(), c.width);
    EXPECT_EQ(height(), 4020);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(Chosen(), c.chosen);
    EXPECT_FALSE(AttackUnderWay());
    EXPECT_TRUE(Option(4).Enabled());
}

INSTANTIATE_TEST_SUITE_P(Attacks, Guard, ::testing::ValuesIn(kIntrusions),
                         [](const auto& info) { return std::string(info.param.name); });

using AttackGuard = AttackTest;

TEST_F(AttackGuard, StopAndTheShopStayUsableAndTheNextAttackRuns) {
    StartGame();
    DrawSquares({5});
    const double clicked = kit.Now();
    kit.At(clicked + 1.0, [&] { PressKey(shop().sniper, '1'); });
    kit.At(clicked + 1.1, [&] { StopGame(); });
    kit.At(clicked + 1.2, [&] { EXPECT_EQ(status(), "Press Start"); });
    Click(main().squerpesSimplex);
    EXPECT_EQ(shop().moneyX.Caption(), "1000");
    EXPECT_EQ(height(), 4020);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(status(), "X's Turn"); // the hand-over under way still writes its text

    StartGame();
    Play({5});
    DrawSquares({5});
    Click(main().killRandomSquare);
    EXPECT_EQ(board(), ". . .|. . .|. . .");
    EXPECT_EQ(status(), "X's Turn");
}

TEST_F(AttackGuard, IsReleasedWhenAnAttackIsLeftByAnException) {
    struct Case {
        const char* name;
        std::function<void()> attack;
    };
    // clang-format off
    const Case cases[] = {
        {"kill", [&] { KillRandomSquare(field()); }},
        {"virus", [&] { SquerpesSimplex(field()); }},
        {"open", [&] { OpenWarfarePanel(field()); }},
        {"strike", [&] { Strike(field(), 1); }},
        {"cancel", [&] { CancelAttack(field()); }},
    };
    // clang-format on
    StartGame();
    for (const Case& c : cases) {
        main().SetWidth(c.name == std::string("open") ? 6150 : 8055);
        kit.At(kit.Now() + 0.05, [] { throw std::runtime_error("the program ends"); });
        EXPECT_THROW(c.attack(), std::runtime_error) << c.name;
        EXPECT_FALSE(AttackUnderWay()) << c.name;
        EXPECT_TRUE(Option(4).Enabled()) << c.name;
    }
}

TEST_F(AttackGuard, NoAttackActsWithoutAGame) {
    const auto clickEverything = [&] {
        Click(main().killRandomSquare);
        Click(main().squerpesSimplex);
        Click(main().plannedWarfare);
        for (int target = 1; target <= 9; ++target) Click(GridCell(target));
    };
    Click(Option(3));
    DrawSquares({5});
    FillBoard();
    const double before = kit.Now();
    Record();
    clickEverything();
    EXPECT_EQ(kit.Samples().size(), 1u); // nothing changed at all
    EXPECT_EQ(kit.Now(), before);
    EXPECT_EQ(draws, 0u);

    // Stopped with the panel open: it stays open, refuses strikes and closes on Cancel.
    StartGame();
    Click(main().plannedWarfare);
    StopGame();
    FillBoard();
    Record();
    clickEverything();
    EXPECT_EQ(kit.Samples().size(), 1u);
    EXPECT_EQ(width(), 8055);
    EXPECT_EQ(draws, 0u);
    Click(Option(4));
    EXPECT_EQ(width(), 6150);
    EXPECT_EQ(status(), "Press Start");
    EXPECT_EQ(board(), "X O X|O X O|X O X");
}

} // namespace
} // namespace qtt::test
