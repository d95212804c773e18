// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing without a mouse and without sight: the digit keys on the main window, and what a
// screen reader reads of every window (its accessibility tree as Qt hands it to AT-SPI).
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "shell/SplashWindow.h"
#include "shop/SniperWindow.h"
#include "support/GameFixture.h"

namespace qtt::test {
namespace {

class Access : public GameTest {
protected:
    // A key pressed while the main window is active and no control of it takes the key.
    void Press(Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier) {
        QTest::keyClick(main().Window(), key, held);
    }
    void PressDigit(int n, Qt::KeyboardModifiers held = Qt::NoModifier) {
        Press(static_cast<Qt::Key>(Qt::Key_0 + n), held);
    }
    static QAccessibleInterface* Reading(const Control& control) {
        return QAccessible::queryAccessibleInterface(control.Widget());
    }
    static std::string Text(QAccessibleInterface* reading) {
        QAccessibleTextInterface* text = reading->textInterface();
        return text ? text->text(0, text->characterCount()).toStdString() : "(no text)";
    }
    Label& Target(int n) { return main().StrikeCell(n); }
};

TEST_F(Access, TheDigitKeysPlayTheSquaresOfTheBoard) {
    StartGame();
    PressDigit(5);
    EXPECT_EQ(board(), ". . .|. X .|. . .");
    EXPECT_EQ(status(), "O's Turn");
    PressDigit(5); // a taken square is ignored, as a click on it is
    EXPECT_EQ(status(), "O's Turn");
    PressDigit(1);
    PressDigit(9);
    PressDigit(3);
    PressDigit(7);
    EXPECT_EQ(board(), "O . O|. X .|X . X");
    EXPECT_EQ(status(), "O's Turn");
}

TEST_F(Access, TheKeypadDigitsPlayTooFromTopLeftToBottomRight) {
    StartGame();
    for (int n : {1, 2, 5, 3, 9})
        QTest::keyClick(main().Window(), static_cast<Qt::Key>(Qt::Key_0 + n), Qt::KeypadModifier);
    EXPECT_EQ(board(), "X O O|WI NN ER|. . X");
    EXPECT_EQ(status(), "X wins");
}

TEST_F(Access, KeysReachTheBoardFromTheButtonWithTheFocus) {
    StartGame();
    QTest::keyClick(main().stop.Widget(), Qt::Key_5); // Stop has no use for a digit
    EXPECT_EQ(board(), ". . .|. X .|. . .");
    EXPECT_TRUE(main().stop.Enabled());
    QTest::keyClick(main().stop.Widget(), Qt::Key_Space); // but Space still presses it
    EXPECT_FALSE(main().stop.Enabled());
}

TEST_F(Access, KeysWinARoundThatResetsAsAClickedOneDoes) {
    StartGame();
    for (int n : {1, 4, 2, 5, 3}) PressDigit(n);
    EXPECT_EQ(board(), "X X X|WI NN ER|. . .");
    EXPECT_EQ(status(), "X wins");
    EXPECT_EQ(shop().moneyX.Caption(), "50");
    kit.RunFor(2.5);
    EXPECT_EQ(board(), ". . .|. . .|. . .");
    EXPECT_EQ(main().scoreX.Caption(), "1");
    EXPECT_EQ(status(), "X's Turn");
}

TEST_F(Access, NoDigitPlaysBeforeStartAndOtherKeysPlayNothing) {
    for (int n = 1; n <= 9; ++n) PressDigit(n);
    EXPECT_EQ(board(), ". . .|. . .|. . .");
    EXPECT_EQ(status(), "Press Start");
    StartGame();
    for (Qt::Key key : {Qt::Key_0, Qt::Key_A, Qt::Key_Exclam, Qt::Key_Return}) Press(key);
    PressDigit(5, Qt::AltModifier);
    PressDigit(5, Qt::ShiftModifier);
    EXPECT_EQ(board(), ". . .|. . .|. . .");
    EXPECT_EQ(status(), "X's Turn");
}

TEST_F(Access, AKeyHeldDownPlaysOnce) {
    StartGame();
    QKeyEvent first(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    QApplication::sendEvent(main().Window(), &first);
    Play({1});
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2", true);
    QApplication::sendEvent(main().Window(), &repeat);
    EXPECT_EQ(board(), "O . .|. X .|. . .");
    EXPECT_EQ(status(), "X's Turn");
}

TEST_F(Access, ADigitPlacesAPendingTakeOnAnOccupiedSquare) {
    StartGame();
    PressDigit(5);
    main().pendingTake.SetText("O");
    PressDigit(5);
    EXPECT_EQ(board(), ". . .|. O .|. . .");
    EXPECT_EQ(main().pendingTake.Text(), "0");
    EXPECT_EQ(status(), "X's Turn");
}

TEST_F(Access, DigitsDuringAnAttackAreIgnoredAsClicksAre) {
    StartGame();
    Play({5});
    kit.At(kit.Now() + 0.1, [&] { PressDigit(1); });
    Click(main().killRandomSquare); // Kill Random Square: 0.3 s of "Turn Wasted"
    EXPECT_EQ(square(1), "");
    EXPECT_EQ(status(), "X's Turn");
}

TEST_F(Access, CtrlAndADigitStrikeThatTargetWhileThePlannedWarfarePanelIsOpen) {
    StartGame();
    Play({1, 5, 9});
    PressDigit(5, Qt::ControlModifier); // the panel is closed: nothing
    EXPECT_EQ(board(), "X . .|. O .|. . X");
    EXPECT_EQ(status(), "O's Turn");
    Click(main().plannedWarfare);
    ASSERT_EQ(main().Width(), 8055);
    Click(main().missile); // Missile
    PressDigit(5, Qt::ControlModifier);
    EXPECT_EQ(board(), "X . .|. . .|. . X");
    EXPECT_EQ(status(), "X's Turn");
    EXPECT_EQ(main().Width(), 6150);
}

TEST_F(Access, TheKeypadStrikesTooAndPlainDigitsStillPlayWhileThePanelIsOpen) {
    StartGame();
    Click(main().plannedWarfare);
    PressDigit(3);
    EXPECT_EQ(square(3), "X");
    Click(main().missile);
    QTest::keyClick(main().Window(), Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(square(3), "");
    EXPECT_EQ(status(), "X's Turn");
}

TEST_F(Access, TheShopsKeyAndItsTabOrderAreUntouched) {
    StartGame();
    PressKey(shop().sniper, '1');
    EXPECT_EQ(shop().moneyX.Caption(), "1000");
    EXPECT_EQ(board(), ". . .|. . .|. . .");
    EXPECT_EQ(shop().sniper.Widget()->nextInFocusChain(), shop().takeASquare.Widget());
}

TEST_F(Access, TheSquaresAreReadByNumberWithWhatTheyHold) {
    for (int n = 1; n <= 9; ++n) {
        const Label& big = game().Square(n);
        EXPECT_EQ(big.AccessibleName(), "Square " + std::to_string(n));
        EXPECT_EQ(big.AccessibleDescription(), "empty");
        EXPECT_EQ(Target(n).AccessibleName(), "Target " + std::to_string(n));
        EXPECT_EQ(Target(n).Caption(), std::to_string(n)); // the captions stay as they were
        // The strip over each cell is the same square for the mouse; a reader skips it.
        EXPECT_TRUE(
            Reading(*main().TopStrips()[static_cast<std::size_t>(n - 1)])->state().invisible);
        EXPECT_FALSE(Reading(big)->state().invisible);
    }
    StartGame();
    Play({1, 4, 2, 5, 3});
    EXPECT_EQ(game().Square(1).AccessibleDescription(), "X");
    EXPECT_EQ(game().Square(5).AccessibleDescription(), "NN");
    EXPECT_EQ(game().Square(9).AccessibleDescription(), "empty");
    EXPECT_EQ(Text(Reading(game().Square(1))), "X");
    EXPECT_EQ(game().Square(1).Caption(), "X");
    // The square's press action, as a screen reader's "activate", is still there.
    EXPECT_TRUE(Reading(game().Square(9))
                    ->actionInterface()
                    ->actionNames()
                    .contains(QAccessibleActionInterface::pressAction()));
}

TEST_F(Access, ScoresAndMoneyAreReadWithTheirOwners) {
    EXPECT_EQ(main().scoreX.AccessibleName(), "X's score");
    EXPECT_EQ(main().scoreO.AccessibleName(), "O's score");
    EXPECT_EQ(shop().moneyX.AccessibleName(), "X's money");
    EXPECT_EQ(shop().moneyO.AccessibleName(), "O's money");
    StartGame();
    Play({1, 4, 2, 5, 3});
    kit.RunFor(1);
    EXPECT_EQ(main().scoreX.AccessibleDescription(), "1");
    EXPECT_EQ(Text(Reading(main().scoreX)), "1");
    EXPECT_EQ(shop().moneyX.AccessibleDescription(), "50");
    EXPECT_EQ(Text(Reading(shop().moneyX)), "50");
    EXPECT_EQ(shop().moneyX.Caption(), "50");
}

TEST_F(Access, TheStatusLineIsAStatusBarThatAnnouncesThroughANotification) {
    QAccessibleInterface* status = Reading(main().status);
    EXPECT_EQ(status->role(), QAccessible::StatusBar);
    EXPECT_EQ(status->text(QAccessible::Name).toStdString(), "Press Start");
    ASSERT_EQ(status->childCount(), 1);
    QAccessibleInterface* announcement = status->child(0);
    EXPECT_EQ(announcement->role(), QAccessible::Notification);
    EXPECT_EQ(announcement->parent(), status);
    EXPECT_EQ(status->indexOfChild(announcement), 0);
    StartGame();
    EXPECT_EQ(status->text(QAccessible::Name).toStdString(), "X's Turn");
    EXPECT_EQ(Text(status), "X's Turn");
    // Every other label is plain text.
    EXPECT_EQ(Reading(main().virusMessage)->role(), QAccessible::StaticText);
    EXPECT_EQ(Reading(main().virusMessage)->childCount(), 0);
}

TEST_F(Access, ThePicturesAreDescribedInAFewWords) {
    Form3 splash(app);
    EXPECT_EQ(splash.GetImage("Image1").AccessibleName(), "quarn tac toe");
    EXPECT_NE(splash.GetImage("Image1").AccessibleDescription().find("tic-tac-toe board"),
              std::string::npos);
    EXPECT_EQ(Reading(splash.GetImage("Image1"))->role(), QAccessible::Graphic);
    Form5 sniper;
    EXPECT_EQ(sniper.GetImage("Image1").AccessibleName(), "Sniper");
    EXPECT_NE(sniper.GetImage("Image1").AccessibleDescription().find("rifleman"),
              std::string::npos);
    EXPECT_EQ(sniper.GetImage("Image2").AccessibleName(), "Target");
    EXPECT_NE(sniper.GetImage("Image2").AccessibleDescription().find("target"), std::string::npos);
    EXPECT_EQ(sniper.muzzleFlash.AccessibleName(), "Muzzle flash");
}

} // namespace
} // namespace qtt::test
