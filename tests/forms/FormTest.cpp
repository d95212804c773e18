// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows measured in twips: outer sizes kept in whole pixels, frames, centring, message text.
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include "forms/Form.h"
#include "forms/MessageBox.h"
#include "support/TestKit.h"

// Places in failure messages as "(x, y)".
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

namespace qtt::test {
namespace {

const ControlSpec kLayout[] = {
    {"Frame1", Kind::Frame, "", 0, 0, 1500, 900, "Box"},
    {"Label1", Kind::Label, "Frame1", 120, 240, 600, 255, "hello"},
    {"Option1", Kind::OptionButton, "Frame1", 120, 480, 900, 255, "one", {.value = true}},
    {"Option2", Kind::OptionButton, "Frame1", 120, 720, 900, 255, "two"},
    {"Check1", Kind::CheckBox, "", 1600, 0, 900, 255, "check", {.value = true}},
};

class FormTest : public ::testing::Test {
protected:
    TestKit kit;
    Form form{FormSpec{.name = "FormT", .caption = "T", .clientWidth = 6030, .clientHeight = 3615},
              kLayout};
};

TEST_F(FormTest, OuterSizeIsTheClientAreaPlusAFixedFrame) {
    EXPECT_EQ(form.Width(), 6150);
    EXPECT_EQ(form.Height(), 4020);
    EXPECT_EQ(form.Window()->width(), 402);
    EXPECT_EQ(form.Window()->height(), 241);
}

TEST_F(FormTest, EveryTenOrTwentyTwipStepMovesAnEdgeByOnePixel) {
    int steps = 0;
    do {
        form.SetWidth(form.Width() + 20);
        ++steps;
    } while (form.Width() < 8055);
    EXPECT_EQ(steps, 127);
    EXPECT_EQ(form.Width(), 8055);

    steps = 0;
    do {
        form.SetHeight(form.Height() + 10);
        ++steps;
    } while (form.Height() < 5000);
    EXPECT_EQ(steps, 66);
    EXPECT_EQ(form.Height(), 5010);
}

TEST_F(FormTest, CentreFormPutsTheCentreAtThe85PercentLine) {
    CentreForm(form);
    const double centreY = form.Top() + form.Height() / 2;
    const double centreX = form.Left() + form.Width() / 2;
    EXPECT_NEAR(centreY, ScreenHeight() * 0.425, 15);
    EXPECT_NEAR(centreX, ScreenWidth() / 2, 15);
}

TEST_F(FormTest, MakeTopmostLeavesAHiddenWindowHidden) {
    MakeTopmost(form);
    EXPECT_TRUE(form.Topmost());
    EXPECT_FALSE(form.IsVisible());
    form.Show();
    EXPECT_TRUE(form.Window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(FormTest, SettingAValueFromCodeRunsClickOnlyWhenTheStateChanges) {
    int optionClicks = 0, checkClicks = 0;
    form.GetOption("Option1").Click = [&] { ++optionClicks; };
    form.GetOption("Option2").Click = [&] { ++optionClicks; };
    form.GetCheck("Check1").Click = [&] { ++checkClicks; };
    form.GetOption("Option1").SetValue(true);
    form.GetCheck("Check1").SetValue(true);
    EXPECT_EQ(optionClicks + checkClicks, 0);
    form.GetOption("Option2").SetValue(true);
    EXPECT_FALSE(form.GetOption("Option1").Value());
    form.GetCheck("Check1").SetValue(false);
    EXPECT_EQ(optionClicks, 1);
    EXPECT_EQ(checkClicks, 1);
}

TEST_F(FormTest, LoadRunsOnceAndUnloadMarksTheWindowClosed) {
    int loads = 0;
    form.OnLoad = [&] { ++loads; };
    form.Show();
    form.Show();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(Form::AnyLoaded());
    form.Close();
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(form.IsVisible());
}

// What a window manager does to a shown window for the player: a drag on its caption bar, the
// minimise button it draws on every frame. Both reach the native window, not the form.
class PlayerAtTheFrame : public FormTest {
protected:
    void SetUp() override {
        form.SetLeft(6000);
        form.SetTop(4500);
        form.Show();
        kit.Settle();
    }
    void DragFrameTo(QPoint corner) {
        form.Window()->windowHandle()->setFramePosition(corner);
        kit.Settle();
    }
    void MinimiseFromTheFrame() {
        form.Window()->windowHandle()->setWindowState(Qt::WindowMinimized);
        kit.RunFor(0.01); // one clock step, as little as a game's wait gives
    }
    QPoint FrameCorner() const { return form.Window()->frameGeometry().topLeft(); }
};

TEST_F(PlayerAtTheFrame, AWindowDraggedElsewhereGrowsAndShrinksWhereItWasPut) {
    DragFrameTo({100, 50});
    EXPECT_EQ(form.Left(), 1500);
    EXPECT_EQ(form.Top(), 750);
    for (int step = 0; step < 3; ++step) {
        form.SetWidth(form.Width() + 20);
        form.SetHeight(form.Height() + 10);
        kit.Settle();
        EXPECT_EQ(FrameCorner(), QPoint(100, 50)) << "after growing step " << step;
    }
    form.SetWidth(6150);
    form.SetHeight(4020);
    kit.Settle();
    EXPECT_EQ(FrameCorner(), QPoint(100, 50));
    // The game's own placing still wins when it comes after the player's.
    form.SetLeft(3000);
    kit.Settle();
    EXPECT_EQ(FrameCorner(), QPoint(200, 50));
}

TEST_F(PlayerAtTheFrame, AMinimisedWindowWithoutAMinimiseButtonComesBack) {
    MinimiseFromTheFrame();
    EXPECT_FALSE(form.Window()->isMinimized());
    EXPECT_TRUE(form.IsVisible());
    EXPECT_EQ(form.State(), WindowState::Normal);
}

TEST_F(PlayerAtTheFrame, TheGameMinimisesAWindowWithoutAMinimiseButton) {
    form.SetState(WindowState::Minimised); // as the splash does before it goes
    kit.RunFor(0.01);
    EXPECT_TRUE(form.Window()->isMinimized());
}

class PlayerAtAMinimisableFrame : public PlayerAtTheFrame {
protected:
    Form minimisable{FormSpec{.name = "FormM", .caption = "M", .minButton = true}, {}};
};

TEST_F(PlayerAtAMinimisableFrame, AWindowWithAMinimiseButtonStaysMinimised) {
    minimisable.Show();
    kit.Settle();
    minimisable.Window()->windowHandle()->setWindowState(Qt::WindowMinimized);
    kit.RunFor(0.01);
    EXPECT_TRUE(minimisable.Window()->isMinimized());
}

TEST(MessageText, ALoneCarriageReturnBreaksTheLine) {
    EXPECT_EQ(DisplayText("a\rb\r\nc\nd"), "a\nb\nc\nd");
}

} // namespace
} // namespace qtt::test
