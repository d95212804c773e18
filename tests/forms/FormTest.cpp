// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows measured in twips: outer sizes kept in whole pixels, frames, centring, message text.
#include <gtest/gtest.h>

#include <QWidget>

#include "forms/Form.h"
#include "forms/MessageBox.h"
#include "support/TestKit.h"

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

TEST(MessageText, ALoneCarriageReturnBreaksTheLine) {
    EXPECT_EQ(DisplayText("a\rb\r\nc\nd"), "a\nb\nc\nd");
}

} // namespace
} // namespace qtt::test
