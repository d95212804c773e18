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
    // A key as Qt hands it over: the key, what was held, and the text it types.
    static void Type(QWidget* to, int key, Qt::KeyboardModifiers held, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, held, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key, held, text);
        QApplication::sendEvent(to, &release);
    }
    static bool OffersPress(QAccessibleInterface* reading) {
        return reading->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction());
    }
    // What a screen reader's "activate" does, and the game's answer to it.
    void Activate(QAccessibleInterface* reading) {
        reading->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        kit.RunFor(1);
    }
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

// Keys as other keyboards send them: a French keyboard's top row types its digits with Shift, an
// Arabic one types Arabic-Indic digits, and with Num Lock off the keypad sends movement keys.
struct TypedKey {
    const char* name;
    int key;
    Qt::KeyboardModifiers held;
    const char16_t* text;
    int square; // 0: none
};

void PrintTo(const TypedKey& k, std::ostream* out) { *out << k.name; }

// clang-format off
const TypedKey kTypedKeys[] = {
    {"FrenchTopRowFive",      Qt::Key_5,          Qt::ShiftModifier,  u"5",      5},
    {"ShiftedKeypadNine",     Qt::Key_9,          Qt::ShiftModifier | Qt::KeypadModifier, u"9", 9},
    {"ArabicIndicFive",       0x0665,             Qt::NoModifier,     u"\u0665", 5},
    {"KeypadEndNumLockOff",   Qt::Key_End,        Qt::KeypadModifier, u"",       1},
    {"KeypadDownNumLockOff",  Qt::Key_Down,       Qt::KeypadModifier, u"",       2},
    {"KeypadPageDown",        Qt::Key_PageDown,   Qt::KeypadModifier, u"",       3},
    {"KeypadLeftNumLockOff",  Qt::Key_Left,       Qt::KeypadModifier, u"",       4},
    {"KeypadBeginNumLockOff", Qt::Key_Clear,      Qt::KeypadModifier, u"",       5},
    {"KeypadRightNumLockOff", Qt::Key_Right,      Qt::KeypadModifier, u"",       6},
    {"KeypadHomeNumLockOff",  Qt::Key_Home,       Qt::KeypadModifier, u"",       7},
    {"KeypadUpNumLockOff",    Qt::Key_Up,         Qt::KeypadModifier, u"",       8},
    {"KeypadPageUp",          Qt::Key_PageUp,     Qt::KeypadModifier, u"",       9},
    {"FrenchUnshiftedFive",   Qt::Key_ParenLeft,  Qt::NoModifier,     u"(",      0},
    {"FrenchSuperscriptTwo",  Qt::Key_twosuperior, Qt::NoModifier,    u"\u00b2", 0},
    {"USShiftedFive",         Qt::Key_Percent,    Qt::ShiftModifier,  u"%",      0},
    {"ArrowOffTheKeypad",     Qt::Key_Down,       Qt::NoModifier,     u"",       0},
    {"HomeOffTheKeypad",      Qt::Key_Home,       Qt::NoModifier,     u"",       0},
    {"KeypadInsertIsZero",    Qt::Key_Insert,     Qt::KeypadModifier, u"",       0},
};
// clang-format on

class TypedKeys : public Access, public ::testing::WithParamInterface<TypedKey> {};

TEST_P(TypedKeys, PlayTheSquareOfTheDigitTheyStandFor) {
    const TypedKey& k = GetParam();
    StartGame();
    Type(main().Window(), k.key, k.held, QString::fromUtf16(k.text));
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(square(n), n == k.square ? "X" : "") << "square " << n;
    EXPECT_EQ(status(), k.square ? "O's Turn" : "X's Turn");
}

INSTANTIATE_TEST_SUITE_P(Layouts, TypedKeys, ::testing::ValuesIn(kTypedKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// With Num Lock off the keypad's digits are arrows, which the focused option or button would take
// to move the focus; they play the board first.
TEST_F(Access, TheKeypadPlaysBeforeTheFocusedControlMovesWithIt) {
    StartGame();
    Click(main().plannedWarfare);
    Click(main().missile);
    QWidget* missile = main().missile.Widget();
    main().Window()->activateWindow();
    missile->setFocus();
    kit.Settle();
    ASSERT_EQ(QApplication::focusWidget(), missile);
    Type(missile, Qt::Key_Down, Qt::KeypadModifier, {});
    EXPECT_EQ(board(), ". X .|. . .|. . .");
    EXPECT_TRUE(main().missile.Value());
    EXPECT_FALSE(main().cancelAttack.Value());
    EXPECT_EQ(main().Width(), 8055);
    Type(missile, Qt::Key_Clear, Qt::ControlModifier | Qt::KeypadModifier, {}); // Ctrl+keypad 5
    kit.RunFor(1);
    EXPECT_EQ(status(), "X's Turn") << "the Missile strike spent O's turn";
    EXPECT_EQ(main().Width(), 6150);
    Type(main().stop.Widget(), Qt::Key_Left, Qt::KeypadModifier, {});
    EXPECT_EQ(board(), ". X .|X . .|. . .");
    // The arrows off the keypad still move among the options, as before.
    Click(main().plannedWarfare);
    missile->setFocus();
    Type(missile, Qt::Key_Down, Qt::NoModifier, {});
    EXPECT_TRUE(main().cancelAttack.Value());
    EXPECT_EQ(main().Width(), 6150);
}

// A screen reader presses a strike target only where a mouse could click it: beyond the window's
// edge, with the panel closed, a target reads as off-screen and offers no press.
TEST_F(Access, AStrikeTargetIsPressedOnlyWhereItShowsInTheWindow) {
    StartGame();
    Play({1, 5, 9});
    Click(main().plannedWarfare);
    Click(main().missile);
    Click(Target(1)); // Missile stays chosen, the panel closes
    ASSERT_EQ(main().Width(), 6150);
    EXPECT_EQ(board(), ". . .|. O .|. . X");
    EXPECT_EQ(status(), "X's Turn");
    QAccessibleInterface* target = Reading(Target(5));
    EXPECT_TRUE(target->state().offscreen);
    EXPECT_FALSE(OffersPress(target));
    Activate(target);
    EXPECT_EQ(board(), ". . .|. O .|. . X");
    EXPECT_EQ(status(), "X's Turn");
    EXPECT_FALSE(Reading(game().Square(5))->state().offscreen);
    // Half open: the grid's first column shows, its last does not yet.
    main().SetWidth(6600);
    EXPECT_FALSE(Reading(Target(4))->state().offscreen);
    EXPECT_TRUE(OffersPress(Reading(Target(4))));
    EXPECT_TRUE(Reading(Target(6))->state().offscreen);
    EXPECT_FALSE(OffersPress(Reading(Target(6))));
    main().SetWidth(6150);
    Click(main().plannedWarfare);
    ASSERT_EQ(main().Width(), 8055);
    EXPECT_FALSE(target->state().offscreen);
    EXPECT_TRUE(OffersPress(target));
    Activate(target);
    EXPECT_EQ(board(), ". . .|. . .|. . X");
    EXPECT_EQ(status(), "O's Turn");
    EXPECT_EQ(main().Width(), 6150);
}

TEST_F(Access, TheShopsKeyAndItsTabOrderAreUntouched) {
    StartGame();
    PressKey(shop().sniper, '1');
    EXPECT_EQ(shop().moneyX.Caption(), "1000");
    QTest::keyClick(shop().sniper.Widget(), Qt::Key_1, Qt::KeypadModifier);
    EXPECT_EQ(shop().moneyX.Caption(), "2000");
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
    SplashWindow splash(app);
    EXPECT_EQ(splash.GetImage("Image1").AccessibleName(), "quarn tac toe");
    EXPECT_NE(splash.GetImage("Image1").AccessibleDescription().find("tic-tac-toe board"),
              std::string::npos);
    EXPECT_EQ(Reading(splash.GetImage("Image1"))->role(), QAccessible::Graphic);
    SniperWindow sniper;
    EXPECT_EQ(sniper.GetImage("Image1").AccessibleName(), "Sniper");
    EXPECT_NE(sniper.GetImage("Image1").AccessibleDescription().find("rifleman"),
              std::string::npos);
    EXPECT_EQ(sniper.GetImage("Image2").AccessibleName(), "Target");
    EXPECT_NE(sniper.GetImage("Image2").AccessibleDescription().find("target"), std::string::npos);
    EXPECT_EQ(sniper.muzzleFlash.AccessibleName(), "Muzzle flash");
}

} // namespace
} // namespace qtt::test
