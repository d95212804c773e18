// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Purchases, the bonus key and the Sniper's cut-scene, through the real shop window.
#include "support/GameFixture.h"

namespace qtt::test {
namespace {

// Runs shop purchases through the real windows and reads the results back from the controls.
// Money, turn and pending mark live in captions and texts, so a test gives a player money by
// setting a caption. The usual order is to give a player the turn, set the money, choose an item
// and click buy, because the purchase is charged to the player whose turn is shown. The kit
// supplies the clock: timers started by a purchase finish only when a test lets time pass with
// RunFor, while At schedules a later action and Watch samples state along the way.
class Shop : public GameTest {
protected:
    void Choose(OptionButton& item) { Click(item); }
    void BuyNow() { Click(shop().buy); }
    // Makes it the given player's turn in a fresh game.
    void TurnOf(const std::string& mark) {
        StartGame();
        // X moves first, so X's move on the centre square hands the turn to O.
        if (mark == "O") ClickSquare(5);
    }
};

// One row of the purchase table. A pendingAfter of "0" means no mark is waiting, and an empty box
// means no message is expected.
struct Purchase {
    const char* buyer;
    const char* item; // "Sniper", "Take", "Bomb"
    const char* moneyAfter;
    const char* statusAfter;
    const char* pendingAfter;
    bool scoreFired, resetFired;
    const char* box;
};

// Both players start each case with 1000, so moneyAfter shows the price: 300 for Sniper, 50 for
// Take and 100 for Bomb. Only the Bomb passes the turn.
TEST_F(Shop, EachItemForEachBuyer) {
    const Purchase cases[] = {
        {"X", "Sniper", "700", "X's Turn", "0", true, true, ""},
        {"O", "Sniper", "700", "O's Turn", "0", true, true, ""},
        {"X", "Take", "950", "X's Turn", "X", false, false, "choose a square"},
        {"O", "Take", "950", "O's Turn", "O", false, false, "choose a square"},
        {"X", "Bomb", "900", "O's Turn", "0", false, true, ""},
        {"O", "Bomb", "900", "X's Turn", "0", false, true, ""},
    };
    for (const Purchase& c : cases) {
        SCOPED_TRACE(std::string(c.buyer) + " buys " + c.item);
        // A new App for each case keeps money, board and timers from carrying over, while the kit
        // is shared by all cases.
        App fresh{LinkedPlayer()};
        fresh.Main().Show();
        MainWindow& m = fresh.Main();
        ShopWindow& s = fresh.Shop();
        Click(m.start);
        if (std::string(c.buyer) == "O") Click(*m.BigLabels()[4]);
        Label& mine = std::string(c.buyer) == "X" ? s.moneyX : s.moneyO;
        Label& theirs = std::string(c.buyer) == "X" ? s.moneyO : s.moneyX;
        mine.SetCaption("1000");
        theirs.SetCaption("1000");
        Click(std::string(c.item) == "Sniper" ? s.sniper
              : std::string(c.item) == "Take" ? s.takeASquare
                                              : s.hydrogenBomb);
        // Drops boxes from earlier steps, so the count below covers this purchase alone.
        kit.boxes.clear();
        Click(s.buy);
        EXPECT_EQ(mine.Caption(), c.moneyAfter);
        EXPECT_EQ(theirs.Caption(), "1000");
        EXPECT_EQ(m.status.Caption(), c.statusAfter);
        EXPECT_EQ(m.pendingTake.Text(), c.pendingAfter);
        Timer& score = std::string(c.buyer) == "X" ? m.scoreTimerX : m.scoreTimerO;
        // Read before any time passes, so it shows whether the click itself started the timer.
        EXPECT_EQ(score.Enabled(), c.scoreFired);
        EXPECT_EQ(m.roundReset.Enabled(), c.resetFired);
        EXPECT_EQ(fresh.CutScene() != nullptr, std::string(c.item) == "Sniper");
        if (*c.box) {
            // Stops the test here if no box came, since boxes[0] would then be out of range.
            ASSERT_EQ(kit.boxes.size(), 1u);
            EXPECT_EQ(kit.boxes[0].text, c.box);
            EXPECT_EQ(kit.boxes[0].title, "square");
        } else {
            EXPECT_TRUE(kit.boxes.empty());
        }
        kit.RunFor(12); // let every fired sequence end before the next case
    }
}

TEST_F(Shop, ExactPriceIsEnoughAndLeavesZero) {
    TurnOf("X");
    // Nothing is chosen first, so this buys the preselected Sniper, whose price is exactly 300.
    shop().moneyX.SetCaption("300");
    BuyNow();
    EXPECT_EQ(shop().moneyX.Caption(), "0");
}

TEST_F(Shop, NotEnoughMoneyChangesNothingButSaysSo) {
    TurnOf("O");
    // One short of the Bomb's price of 100.
    shop().moneyO.SetCaption("99");
    Choose(shop().hydrogenBomb);
    BuyNow();
    ASSERT_EQ(kit.boxes.size(), 1u);
    EXPECT_EQ(kit.boxes[0].text, "Not enough money.");
    EXPECT_EQ(kit.boxes[0].title, "money");
    EXPECT_EQ(shop().moneyO.Caption(), "99");
    EXPECT_EQ(status(), "O's Turn");
    EXPECT_FALSE(main().roundReset.Enabled());
}

TEST_F(Shop, BuyAndTheBonusKeyDoNothingUnlessATurnTextIsShown) {
    shop().moneyX.SetCaption("1000");
    const auto tryEverything = [&] {
        BuyNow();
        PressKey(shop().sniper, '1');
    };
    tryEverything(); // "Press Start"
    StartGame();
    // X takes 1, 2 and 3 while O takes 4 and 7, so X completes the top row.
    Play({1, 4, 2, 7, 3});
    tryEverything(); // "X wins"
    // The extra 50 comes from the win. A working bonus key would have added 1000, and a Sniper
    // would have taken 300.
    EXPECT_EQ(shop().moneyX.Caption(), "1050");
    EXPECT_EQ(shop().moneyO.Caption(), "0");
    main().status.SetCaption("Turn Wasted");
    tryEverything();
    EXPECT_EQ(shop().moneyX.Caption(), "1050");
    EXPECT_TRUE(kit.boxes.empty());
}

TEST_F(Shop, EveryPressOfOneAddsAThousandAndOtherKeysNothing) {
    TurnOf("X");
    PressKey(shop().sniper, '1');
    PressKey(shop().takeASquare, '1');
    PressKey(shop().hydrogenBomb, '1');
    PressKey(shop().sniper, '2');
    PressKey(shop().sniper, 'a');
    EXPECT_EQ(shop().moneyX.Caption(), "3000");
    // X's move passes the turn, so the next bonus goes to O.
    ClickSquare(5);
    PressKey(shop().takeASquare, '1');
    EXPECT_EQ(shop().moneyO.Caption(), "1000");
}

TEST_F(Shop, EnterPressesBuy) {
    TurnOf("X");
    shop().moneyX.SetCaption("100");
    Choose(shop().hydrogenBomb);
    PressEnter(shop().hydrogenBomb);
    EXPECT_EQ(shop().moneyX.Caption(), "0");
    EXPECT_EQ(status(), "O's Turn");
}

TEST_F(Shop, TakeASquareBoughtTwiceChargesTwiceAndLeavesOnePendingMarkThatSurvives) {
    TurnOf("O");
    // Pays for exactly two at 50 each. The second purchase leaves the single pending mark as it
    // was.
    shop().moneyO.SetCaption("100");
    Choose(shop().takeASquare);
    BuyNow();
    BuyNow();
    EXPECT_EQ(shop().moneyO.Caption(), "0");
    EXPECT_EQ(main().pendingTake.Text(), "O");
    StopGame();
    StartGame();
    // Starts the board reset by hand, to show that the pending mark outlives it as well as the
    // stop and new start.
    main().roundReset.SetEnabled(true);
    kit.RunFor(2.5);
    EXPECT_EQ(main().pendingTake.Text(), "O");
    ClickSquare(1); // X's turn, but the pending O lands
    EXPECT_EQ(square(1), "O");
    EXPECT_EQ(main().pendingTake.Text(), "0");
    // Placing the pending O did not use up X's turn, so this click places X.
    ClickSquare(2);
    EXPECT_EQ(square(2), "X");
}

TEST_F(Shop, TheHydrogenBombWipesTheBoardTwoSecondsLater) {
    TurnOf("X");
    ClickSquare(1); // X plays, and O buys
    shop().moneyO.SetCaption("100");
    Choose(shop().hydrogenBomb);
    BuyNow();
    EXPECT_EQ(status(), "X's Turn");
    EXPECT_EQ(shop().moneyO.Caption(), "0");
    // Runs just past the two-second delay before the board is wiped.
    kit.RunFor(2.5);
    EXPECT_EQ(board(), ". . .|. . .|. . .");
    EXPECT_EQ(status(), "X's Turn");
}

TEST_F(Shop, ASecondSniperWhileTheFirstPointSlidesAddsOnePointOnly) {
    TurnOf("X");
    shop().moneyX.SetCaption("600");
    BuyNow();
    // The second purchase comes 0.02 seconds after the first, while the score is still moving.
    // Both are charged, 600 in all, but the score rises by one.
    kit.At(kit.Now() + 0.02, [&] { BuyNow(); });
    kit.RunFor(12);
    EXPECT_EQ(shop().moneyX.Caption(), "0");
    EXPECT_EQ(main().scoreX.Caption(), "1");
}

// The cut-scene as a player sees it: open, flash, widen, close.
TEST_F(Shop, TheCutSceneFlashesThreeTimesWidensToBothSidesAndCloses) {
    TurnOf("X");
    shop().moneyX.SetCaption("300");
    // Watching starts before the purchase so that the opening is sampled too. The counts below
    // depend on one sample for each change of this text.
    kit.Watch([&] {
        SniperWindow* scene = app.CutScene();
        if (!scene || !scene->Loaded()) return std::string("closed");
        return std::to_string(static_cast<int>(scene->Width())) +
               (scene->muzzleFlash.Visible() ? " flash" : "");
    });
    BuyNow();
    SniperWindow* scene = app.CutScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Width(), 2715);
    EXPECT_EQ(scene->Height(), 2100);
    EXPECT_TRUE(scene->Topmost());
    const double centre = scene->Left() + scene->Width() / 2;
    kit.RunFor(15);

    std::vector<TestKit::Sample> s = kit.Samples();
    std::vector<std::string> flashes;
    int widths = 0;
    double revealed = -1, closed = -1;
    for (const auto& sample : s) {
        if (sample.value.ends_with("flash")) flashes.push_back(sample.value);
        if (sample.value != "closed" && !sample.value.ends_with("flash")) ++widths;
        if (sample.value == "5145") revealed = sample.time;
        // Overwritten by each closed sample, so the one from before the purchase gives way to the
        // final closing.
        if (sample.value == "closed") closed = sample.time;
    }
    EXPECT_EQ(flashes.size(), 3u);
    // Growing from 2715 to 5145 in 162 steps averages 15 a step.
    EXPECT_EQ(widths, 1 + 3 + 162); // the start, after each flash, then every widening step
    ASSERT_GT(revealed, 0);
    EXPECT_NEAR(closed - revealed, 4.0, 0.011);
    EXPECT_EQ(app.CutScene() == nullptr || !app.CutScene()->Loaded(), true);
    (void)centre;
}

TEST_F(Shop, TheCutSceneStaysCentredWhileItWidens) {
    TurnOf("X");
    shop().moneyX.SetCaption("300");
    BuyNow();
    SniperWindow* scene = app.CutScene();
    ASSERT_NE(scene, nullptr);
    const double centre = scene->Left() + scene->Width() / 2;
    std::vector<double> drift;
    // The watcher serves only as a hook that collects drift. Its text is not used.
    kit.Watch([&] {
        SniperWindow* now = app.CutScene();
        if (now && now->Loaded()) drift.push_back(now->Left() + now->Width() / 2 - centre);
        return std::string();
    });
    kit.RunFor(15);
    // Without this, the loop below would pass with nothing measured.
    ASSERT_FALSE(drift.empty());
    // The limit equals one average widening step, so the centre may be off by a step but must not
    // wander further.
    for (double d : drift) EXPECT_LE(std::abs(d), 15);
}

TEST_F(Shop, ASecondSniperDuringTheCutSceneDoesNotReplayIt) {
    TurnOf("X");
    shop().moneyX.SetCaption("600");
    int loads = 0;
    BuyNow();
    SniperWindow* scene = app.CutScene();
    ASSERT_NE(scene, nullptr);
    // Kept as a copy because the wrapper below replaces OnLoad and still has to run the original.
    // The scene is already open by now, so loads counts only repeat loads.
    const auto firstLoad = scene->OnLoad;
    scene->OnLoad = [&] {
        ++loads;
        firstLoad();
    };
    double closedAt = -1;
    kit.Watch([&] {
        SniperWindow* now = app.CutScene();
        const bool open = now && now->Loaded();
        if (!open && closedAt < 0) closedAt = kit.Now();
        return std::string(open ? "open" : "closed");
    });
    kit.At(3.0, [&] {
        // the first point has slid in and the board is clear: X's turn again
        BuyNow();
    });
    kit.RunFor(20);
    EXPECT_EQ(loads, 0);
    // The second Sniper is still paid for, 2 x 300, though the scene is not loaded again.
    EXPECT_EQ(shop().moneyX.Caption(), "0");
    EXPECT_LT(closedAt, 12);
}

TEST_F(Shop, ASniperBoughtAfterTheSceneClosedPlaysItAgain) {
    TurnOf("X");
    shop().moneyX.SetCaption("600");
    BuyNow();
    kit.RunFor(15);
    EXPECT_TRUE(app.CutScene() == nullptr || !app.CutScene()->Loaded());
    BuyNow();
    ASSERT_NE(app.CutScene(), nullptr);
    EXPECT_TRUE(app.CutScene()->Loaded());
    // The scene is back at its starting width, not the 5145 it had reached before closing.
    EXPECT_EQ(app.CutScene()->Width(), 2715);
    EXPECT_FALSE(app.CutScene()->muzzleFlash.Visible());
}

} // namespace
} // namespace qtt::test
