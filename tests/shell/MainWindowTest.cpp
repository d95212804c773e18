// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's frame, layout and own commands.
#include "support/GameFixture.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "forms/Program.h"

namespace qtt::test {
namespace {

using MainWindow = GameTest;

TEST_F(MainWindow, OpensAtItsNormalSizeWithTheShopToItsLeft) {
    EXPECT_EQ(main().Width(), 6150);
    EXPECT_EQ(main().Height(), 4020);
    EXPECT_EQ(main().Caption(), "quarn tac toe - https://quarntactoe.example.org/");
    EXPECT_TRUE(main().Topmost());
    EXPECT_TRUE(shop().IsVisible());
    EXPECT_TRUE(shop().Topmost());
    EXPECT_EQ(shop().Caption(), "Item To Buy");
    EXPECT_EQ(shop().Top(), main().Top());
    // The shop is 2775 wide and starts 2800 to the left, which leaves a gap of about 25 between
    // the two windows.
    EXPECT_NEAR(shop().Left(), main().Left() - 2800, 7.5);
    EXPECT_EQ(shop().Width(), 2775);
    EXPECT_EQ(shop().Height(), 2340);
}

// At the normal size the controls are out of view by position alone, so widening the window or
// moving them inwards would reveal them. Both checks compare geometry in the window's own
// coordinates: first no overlap at all, then full containment.
TEST_F(MainWindow, ThePanelsAndTheHintLieOutsideTheClientArea) {
    const QWidget* window = main().Window();
    const Control* outside[] = {&main().virusPanel, &main().warfarePanel, &main().sniperHint};
    for (const Control* control : outside)
        EXPECT_FALSE(window->rect().intersects(control->Widget()->geometry())) << control->Name();
    // At 8055 x 5010 both panels and the hint are in full view.
    main().SetWidth(8055);
    main().SetHeight(5010);
    for (const Control* control : outside)
        EXPECT_TRUE(window->rect().contains(control->Widget()->geometry())) << control->Name();
}

TEST_F(MainWindow, TheShopOffersItsItemsWithTheSniperFocused) {
    EXPECT_TRUE(shop().sniper.Value());
    EXPECT_EQ(shop().sniper.Caption(), "Sniper ($300)");
    EXPECT_EQ(shop().takeASquare.Caption(), "Take A Square ($50)");
    EXPECT_EQ(shop().hydrogenBomb.Caption(), "Hydrogen Bomb ($100)");
    // For a top-level window this is the child that has the focus or would get it on activation,
    // so the check does not depend on the window being active.
    const QWidget* focus = shop().Window()->focusWidget();
    EXPECT_EQ(focus, shop().sniper.Widget());
    EXPECT_EQ(shop().sniper.Widget()->nextInFocusChain(), shop().takeASquare.Widget());
    EXPECT_EQ(shop().takeASquare.Widget()->nextInFocusChain(), shop().hydrogenBomb.Widget());
    EXPECT_EQ(shop().hydrogenBomb.Widget()->nextInFocusChain(), shop().buy.Widget());
}

TEST_F(MainWindow, InfoShowsTwoBoxesInOrder) {
    Click(main().info);
    // Asserted rather than expected, because the lines below index both boxes.
    ASSERT_EQ(kit.boxes.size(), 2u);
    EXPECT_EQ(kit.boxes[0].title, "info");
    EXPECT_EQ(kit.boxes[0].style, 0);
    EXPECT_EQ(kit.boxes[1].title, "bugs");
    const std::string& info = kit.boxes[0].text;
    // A search from the end limited to position 0 can match only at the start, which makes this a
    // prefix test. The lines of the text are parted by bare carriage returns, three of them, with
    // no line feed.
    EXPECT_EQ(info.rfind("QuarnTacToe v\u00b3\r", 0), 0u);
    EXPECT_EQ(std::count(info.begin(), info.end(), '\r'), 3);
    EXPECT_EQ(info.find('\n'), std::string::npos);
    EXPECT_NE(info.find("\rhttps://quarntactoe.example.org/"), std::string::npos);
    EXPECT_EQ(
        kit.boxes[1].text.rfind("Bugs: report them to bugs@quarntactoe.example.org, i wont", 0),
        0u);
}

// The body runs in a child process, and its exit code tells what happened: 7 comes only from the
// terminator, 1 means that the click returned and the program went on.
TEST_F(MainWindow, ExitEndsTheProgramAtOnce) {
    EXPECT_EXIT(
        {
            InstallTerminator([] { std::_Exit(7); });
            Click(main().exitGame);
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(7), "");
}

// Space presses the button with the focus: a window that has just come forward gives it to Start,
// and a click on the board, which takes no focus, leaves it there. Start and Stop, each disabled
// by its own press, hand it to each other, never on to Exit, also with the attacks off (nothing
// else between them and Exit can take it then).
TEST_F(MainWindow, TheFocusStartsOnStartAndSpaceNeverReachesExit) {
    for (CommandButton* attack :
         {&main().killRandomSquare, &main().squerpesSimplex, &main().plannedWarfare})
        attack->SetEnabled(false);
    QWidget* window = main().Window();
    window->activateWindow();
    kit.Settle();
    ASSERT_EQ(QApplication::activeWindow(), window);
    EXPECT_EQ(QApplication::focusWidget(), main().start.Widget());
    ClickSquare(5);
    ASSERT_EQ(QApplication::focusWidget(), main().start.Widget());
    EXPECT_EXIT(
        {
            InstallTerminator([] { std::_Exit(7); });
            for (const char* status : {"X's Turn", "Press Start", "X's Turn"}) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                kit.Settle();
                if (main().status.Caption() != status) std::_Exit(1);
            }
            std::_Exit(QApplication::focusWidget() == main().stop.Widget() ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

// The window closes one second into the two-second pause. Code 7 means X's mark was still on
// square 1 when the program ended, 1 that it was gone, and 2 that closing did not end the program.
TEST_F(MainWindow, ClosingDuringTheResetPauseEndsTheProgramWithTheBoardUncleared) {
    EXPECT_EXIT(
        {
            InstallTerminator([this] { std::_Exit(square(1) == "X" ? 7 : 1); });
            StartGame();
            Play({1, 4, 2, 7, 3});
            kit.At(kit.Now() + 1, [&] { CloseWindow(main()); });
            kit.RunFor(5);
            std::_Exit(2);
        },
        ::testing::ExitedWithCode(7), "");
}

} // namespace
} // namespace qtt::test
