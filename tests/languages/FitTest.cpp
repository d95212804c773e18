// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of every window, in English and in every language the game speaks, fits its control
// at the game's font: the windows keep their places and sizes, so the wording is chosen to fit.
// Texts set while playing (the status line, the virus, the weapon help, the banner, the splash's
// progress) are measured in the control that shows them.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <iostream>
#include <sstream>
#include <vector>

#include "core/GameState.h"
#include "languages/Spoken.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "shell/SplashWindow.h"
#include "shop/ShopWindow.h"
#include "shop/SniperWindow.h"
#include "support/GameFixture.h"

namespace qtt::test {
namespace {

// What a text needs of a control and what the control has, in pixels. A text fits when it is
// no wider than its box and wraps to no more lines than the box holds; one line always fits in
// height, as the designed captions do.
struct Fit {
    std::string control;
    std::string text;
    QSize need, have;
    int line = 1;       // the line spacing of the control's font
    bool wraps = false; // a label that breaks its text into lines
    int Lines() const { return (need.height() + line / 2) / line; }
    int LinesHeld() const { return std::max(1, have.height() / line); }
    bool Fits() const { return need.width() <= have.width() && Lines() <= LinesHeld(); }
    // The room left in the tighter direction, as a share of what the control has.
    double Room() const {
        // A wrapping label's lines run to its edge: its height is what fills up.
        const double across =
            wraps && LinesHeld() > 1 ? 1.0 : 1.0 - double(need.width()) / have.width();
        const double down = LinesHeld() > 1 ? 1.0 - double(need.height()) / have.height() : 1.0;
        return std::min(across, down);
    }
};

Fit Measure(const Control& control, const std::string& shown) {
    QWidget* widget = control.Widget();
    const QString text = QString::fromStdString(shown);
    const QFontMetrics metrics(widget->font());
    QStyle* style = widget->style();
    Fit fit{control.Where() + "." + control.Name(), shown, {}, {}, metrics.lineSpacing()};
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QRect box = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        fit.need = metrics.boundingRect(QRect(0, 0, box.width(), 100000), flags, text).size();
        fit.have = box.size();
        fit.wraps = label->wordWrap();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = text;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // The title stands as far from the right edge as from the left.
        fit.need = QSize(title.width() + 2 * title.left(), title.height());
        fit.have = QSize(group->width(), group->height());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        const QStyle::SubElement contents =
            qobject_cast<QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
            : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                  : QStyle::SE_PushButtonContents;
        fit.need = QSize(metrics.horizontalAdvance(text), metrics.height());
        fit.have = style->subElementRect(contents, &option, button).size();
    }
    return fit;
}

// The texts the game sets while playing, by the control that shows them.
struct PlayedTexts {
    Label* control;
    std::vector<std::string> texts;
};

class Fits : public ::testing::TestWithParam<std::string> {
protected:
    Fits() {
        app.Main().Show();
        app.OpenOptions();
        app.ShowCutScene();
        app.Start();
    }

    std::vector<Form*> Windows() {
        return {&app.Main(), app.Options(), app.Splash(), &app.Shop(), app.CutScene()};
    }

    std::vector<PlayedTexts> Played() {
        MainWindow& main = app.Main();
        std::string dots;
        std::vector<std::string> progress{GAME_TEXT("Form3", "Done, READY TO PLAY!?")};
        for (int dot = 0; dot < 6; ++dot)
            progress.push_back(
                English({GAME_TEXT("Form3", "-Loading Forms, Settings%1"), {dots += "."}}));
        return {
            {&main.status,
             {text::kPressStart, text::kXsTurn, text::kOsTurn, text::kXWins, text::kOWins,
              text::kDraw, text::kTurnWasted}},
            {&main.virusMessage,
             {GAME_TEXT("Form1", "The Virus is spreading"),
              GAME_TEXT("Form1", "The Virus has ended")}},
            {&main.weaponHelp,
             {GAME_TEXT("Form1", "Destructiveness in its prime"),
              GAME_TEXT("Form1", "A sweep of the line chosen"),
              GAME_TEXT("Form1", "Destroy 1 square")}},
            {&app.Game().Square(4), {GAME_TEXT("Form1", "WI")}},
            {&app.Game().Square(5), {GAME_TEXT("Form1", "NN")}},
            {&app.Game().Square(6), {GAME_TEXT("Form1", "ER")}},
            {&app.Splash()->progress, progress},
        };
    }

    std::vector<Fit> MeasureAll() {
        std::vector<Fit> fits;
        for (Form* window : Windows())
            for (Control* control : window->Controls()) {
                const std::string shown = ShownCaption(*control);
                if (!shown.empty()) fits.push_back(Measure(*control, shown));
            }
        for (const PlayedTexts& played : Played())
            for (const std::string& english : played.texts)
                fits.push_back(
                    Measure(*played.control, Shown(played.control->Where().c_str(), english)));
        return fits;
    }

    static std::string ShownCaption(const Control& control) {
        QWidget* widget = control.Widget();
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
        if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title().toStdString();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return button->text().toStdString();
        return {};
    }

    ProgramFolderForTest folder;
    Spoken spoken{GetParam()};
    TestKit kit;
    App app{LinkedPlayer()};
};

TEST_P(Fits, EveryTextFitsItsControl) {
    std::vector<Fit> fits = MeasureAll();
    ASSERT_GT(fits.size(), 60u);
    for (const Fit& fit : fits)
        EXPECT_TRUE(fit.Fits()) << fit.control << " \"" << fit.text << "\" needs "
                                << fit.need.width() << " x " << fit.need.height() << " px, has "
                                << fit.have.width() << " x " << fit.have.height();
    // The tightest texts, for whoever words the next translation.
    std::sort(fits.begin(), fits.end(),
              [](const Fit& a, const Fit& b) { return a.Room() < b.Room(); });
    std::ostringstream tightest;
    for (std::size_t i = 0; i < 3 && i < fits.size(); ++i)
        tightest << "  " << fits[i].control << " \"" << fits[i].text << "\" "
                 << fits[i].need.width() << "/" << fits[i].have.width() << " x "
                 << fits[i].need.height() << "/" << fits[i].have.height() << " px\n";
    std::cout << (GetParam().empty() ? "en" : GetParam()) << ", tightest:\n" << tightest.str();
}

std::vector<std::string> EnglishAndEveryLanguage() {
    std::vector<std::string> languages{""};
    languages.insert(languages.end(), std::begin(kLanguages), std::end(kLanguages));
    return languages;
}

INSTANTIATE_TEST_SUITE_P(EnglishAndEveryLanguage, Fits,
                         ::testing::ValuesIn(EnglishAndEveryLanguage()), [](const auto& info) {
                             return info.param.empty() ? std::string("en") : info.param;
                         });

} // namespace
} // namespace qtt::test
