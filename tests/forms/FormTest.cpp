// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows measured in twips: outer sizes kept in whole pixels, frames, centring, message text.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "forms/Form.h"
#include "forms/MessageBox.h"
#include "support/TestKit.h"

// Places in failure messages as "(x, y)", texts and action names quoted.
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << '(' << rect.x() << ", " << rect.y() << ") " << rect.width() << 'x' << rect.height();
}
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
// A reading's states as the bits Qt keeps them in.
inline void PrintTo(const QAccessible::State& state, std::ostream* out) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &state, std::min(sizeof bits, sizeof state));
    *out << "states 0x" << std::hex << bits << std::dec;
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

// A window shown narrower than designed, as the main window is until Planned Warfare widens it:
// a frame of controls lies wholly beyond its right edge (the client area is 200 pixels wide,
// the frame starts at 208 and its controls at 216).
const ControlSpec kBeyondTheEdge[] = {
    {"Command1", Kind::CommandButton, "", 120, 120, 1200, 375, "First"},
    {"Command2", Kind::CommandButton, "", 120, 600, 1200, 375, "Last shown"},
    {"Frame1", Kind::Frame, "", 3120, 0, 2400, 1800, "Beyond"},
    {"Option1", Kind::OptionButton, "Frame1", 120, 240, 2000, 255, "Far &option"},
    {"Check1", Kind::CheckBox, "Frame1", 120, 600, 2000, 255, "Far && &check"},
    {"Command3", Kind::CommandButton, "Frame1", 120, 960, 2000, 375, "Far &button"},
};

class BeyondTheEdge : public ::testing::Test {
protected:
    void SetUp() override {
        form.Show();
        form.Window()->activateWindow();
        kit.Settle();
        ASSERT_TRUE(form.Window()->isActiveWindow());
        QObject::connect(qApp, &QApplication::focusChanged, form.Window(),
                         [this](QWidget*, QWidget* now) {
                             if (now) focused.push_back(now->objectName().toStdString());
                         });
    }
    void ShowClientWidth(int pixels) {
        form.SetWidth(form.Width() + (pixels - form.Window()->width()) * 15.0);
        kit.Settle();
        ASSERT_EQ(form.Window()->width(), pixels);
    }
    QWidget* Widget(const char* name) const { return form.Get(name).Widget(); }
    void FocusOn(const char* name) {
        Widget(name)->setFocus();
        kit.Settle();
        focused.clear();
    }
    // Presses Tab (or Shift+Tab) where the focus is; the name of the control it lands on.
    std::string Tab(bool back = false) {
        QWidget* from = QApplication::focusWidget();
        if (!from) return "(no focus)";
        QTest::keyClick(from, back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        kit.Settle();
        return Focus();
    }
    static std::string Focus() {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : "(no focus)";
    }
    static QAccessibleInterface* Reading(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget);
    }

    TestKit kit;
    std::vector<std::string> focused; // every control that got the focus, in turn
    Form form{FormSpec{.name = "FormE", .caption = "E", .clientWidth = 3000, .clientHeight = 1800},
              kBeyondTheEdge};
};

// Where the window shows them: the order Tab goes round from First, and Shift+Tab the other way.
struct TabRound {
    int clientWidth;
    std::vector<std::string> order;
};
const TabRound kTabRounds[] = {
    {200, {"Command1", "Command2"}},
    {216, {"Command1", "Command2"}}, // the frame's border shows, none of its controls
    {217, {"Command1", "Command2", "Option1", "Check1", "Command3"}},
    {368, {"Command1", "Command2", "Option1", "Check1", "Command3"}},
};

TEST_F(BeyondTheEdge, TabGoesRoundOnlyWhatTheWindowShows) {
    for (const TabRound& round : kTabRounds) {
        SCOPED_TRACE("client width " + std::to_string(round.clientWidth));
        ShowClientWidth(round.clientWidth);
        FocusOn("Command1");
        std::vector<std::string> forward{"Command1"};
        while (forward.size() <= round.order.size()) forward.push_back(Tab());
        std::vector<std::string> wanted = round.order;
        wanted.push_back("Command1");
        EXPECT_EQ(forward, wanted);
        std::vector<std::string> back{"Command1"};
        while (back.size() <= round.order.size()) back.push_back(Tab(true));
        std::reverse(wanted.begin(), wanted.end());
        EXPECT_EQ(back, wanted);
        // Nothing else had the focus on the way, not even for a moment.
        std::vector<std::string> stops(forward.begin() + 1, forward.end());
        stops.insert(stops.end(), back.begin() + 1, back.end());
        EXPECT_EQ(focused, stops);
    }
}

TEST_F(BeyondTheEdge, AControlTheWindowShrinksAwayFromHandsTheFocusBack) {
    ShowClientWidth(368);
    FocusOn("Check1");
    ShowClientWidth(217);
    EXPECT_EQ(Focus(), "Check1");
    ShowClientWidth(216);
    EXPECT_EQ(Focus(), "Command2");
    EXPECT_EQ(focused, std::vector<std::string>{"Command2"});
}

// What a screen reader's action does to each kind of button, read from the control.
// (A press is a click animated over a tenth of a real second: it shows as the button going down.)
struct FarButton {
    const char* name;
    QString action;
    std::string (*effect)(const Form& form);
    bool alsoPressed = false; // offers Press beside its action once shown
};
const FarButton kFarButtons[] = {
    {"Option1", QAccessibleActionInterface::toggleAction(),
     [](const Form& form) -> std::string {
         return form.GetOption("Option1").Value() ? "chosen" : "not chosen";
     }},
    // Qt 6.8 reads a check box as offering Press too; 6.4 does not.
    {"Check1", QAccessibleActionInterface::toggleAction(),
     [](const Form& form) -> std::string {
         return form.GetCheck("Check1").Value() ? "checked" : "unchecked";
     },
     QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)},
    {"Command3", QAccessibleActionInterface::pressAction(),
     [](const Form& form) -> std::string {
         return static_cast<QAbstractButton*>(form.Get("Command3").Widget())->isDown() ? "down"
                                                                                       : "up";
     }},
};

// A button beyond the edge reads as off-screen, as a label there does, and does nothing a screen
// reader asks of it, not even take the focus; once the window shows it, it reads and acts as any.
TEST_F(BeyondTheEdge, AButtonBeyondTheEdgeIsReadOffScreenAndRefusesItsActions) {
    for (const FarButton& button : kFarButtons) {
        SCOPED_TRACE(button.name);
        ShowClientWidth(216);
        FocusOn("Command1");
        QAccessibleInterface* reading = Reading(Widget(button.name));
        const std::string before = button.effect(form);
        EXPECT_TRUE(reading->state().offscreen);
        EXPECT_FALSE(reading->state().invisible);
        EXPECT_EQ(reading->actionInterface()->actionNames(), QStringList());
        for (const QString& action : {button.action, QAccessibleActionInterface::setFocusAction()})
            reading->actionInterface()->doAction(action);
        kit.RunFor(1);
        EXPECT_EQ(button.effect(form), before);
        EXPECT_EQ(Focus(), "Command1");

        ShowClientWidth(217);
        EXPECT_FALSE(reading->state().offscreen);
        QStringList offered{button.action};
        if (button.alsoPressed) offered << QAccessibleActionInterface::pressAction();
        EXPECT_EQ(reading->actionInterface()->actionNames(),
                  offered << QAccessibleActionInterface::setFocusAction());
        reading->actionInterface()->doAction(button.action);
        kit.RunFor(1);
        EXPECT_NE(button.effect(form), before);
        reading->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        kit.Settle();
        EXPECT_EQ(Focus(), button.name);
    }
}

// Beside the window's edge, a form's buttons read exactly as Qt reads the same buttons anywhere:
// role, name without the mnemonic marker, key, states, click area, actions and their keys.
TEST_F(BeyondTheEdge, ShownButtonsReadAsQtReadsAnyButton) {
    ShowClientWidth(368);
    QWidget plain;
    plain.setFont(form.Window()->font());
    plain.resize(form.Window()->size());
    auto* option = new QRadioButton(&plain);
    auto* check = new QCheckBox(&plain);
    auto* push = new QPushButton(&plain);
    push->setAutoDefault(false);
    const std::pair<QAbstractButton*, const char*> pairs[] = {
        {option, "Option1"}, {check, "Check1"}, {push, "Command3"}};
    for (const auto& [qts, name] : pairs) {
        qts->setText(static_cast<QAbstractButton*>(Widget(name))->text());
        qts->setGeometry(Widget(name)->geometry());
    }
    plain.show();
    // Neither reading has the focus: the form's window keeps it, on another control.
    form.Window()->activateWindow();
    FocusOn("Command1");
    const QString actions[] = {QAccessibleActionInterface::pressAction(),
                               QAccessibleActionInterface::toggleAction(),
                               QAccessibleActionInterface::setFocusAction()};
    const auto same = [&](QAbstractButton* qts, const char* name) {
        SCOPED_TRACE(name);
        QAccessibleInterface* theirs = Reading(qts);
        QAccessibleInterface* read = Reading(Widget(name));
        EXPECT_EQ(read->role(), theirs->role());
        for (QAccessible::Text text : {QAccessible::Name, QAccessible::Description,
                                       QAccessible::Accelerator, QAccessible::Help})
            EXPECT_EQ(read->text(text), theirs->text(text)) << "text " << text;
        EXPECT_EQ(read->state(), theirs->state());
        EXPECT_EQ(read->rect().translated(-Widget(name)->mapToGlobal(QPoint(0, 0))),
                  theirs->rect().translated(-qts->mapToGlobal(QPoint(0, 0))));
        EXPECT_EQ(read->childCount(), theirs->childCount());
        EXPECT_EQ(read->actionInterface()->actionNames(), theirs->actionInterface()->actionNames());
        for (const QString& action : actions)
            EXPECT_EQ(read->actionInterface()->keyBindingsForAction(action),
                      theirs->actionInterface()->keyBindingsForAction(action))
                << action.toStdString();
    };
    EXPECT_EQ(form.Get("Option1").AccessibleName(), "Far option");
    EXPECT_EQ(form.Get("Check1").AccessibleName(), "Far & check");
    EXPECT_EQ(form.Get("Command3").AccessibleName(), "Far button");
    for (bool enabled : {true, false}) {
        for (bool checked : {false, true}) {
            SCOPED_TRACE(std::string(enabled ? "enabled" : "disabled") +
                         (checked ? ", checked" : ", unchecked"));
            for (const auto& [qts, name] : pairs) {
                qts->setEnabled(enabled);
                Widget(name)->setEnabled(enabled);
                qts->setChecked(checked);
                static_cast<QAbstractButton*>(Widget(name))->setChecked(checked);
                same(qts, name);
            }
        }
    }
}

TEST(MessageText, ALoneCarriageReturnBreaksTheLine) {
    EXPECT_EQ(DisplayText("a\rb\r\nc\nd"), "a\nb\nc\nd");
}

} // namespace
} // namespace qtt::test
