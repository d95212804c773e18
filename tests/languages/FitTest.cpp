// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of every window, in English and in every language the game speaks, fits its control
// at the game's font: the windows keep their places and sizes, so the wording is chosen to fit.
// Every other marked text, as the catalogues list them, is measured in the control its source says
// it is shown in (`//~ shown-in Label10`), so that a text set while playing cannot go unmeasured:
// one that says nothing of where it goes fails.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QXmlStreamReader>
#include <algorithm>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/GameState.h"
#include "languages/Spoken.h"
#include "seat/HostWindow.h"
#include "seat/JoinWindow.h"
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

// A marked text as the catalogues hold it, with what its source says of where it goes.
struct Marked {
    std::string where; // the window's name, or "MsgBox"
    std::string english;
    std::string shownIn;     // a control of the window, or "title bar"
    std::string readBy;      // "screen reader" for a text no one sees
    std::string longestPart; // the longest its %1 gets
};

// Every marked text: the catalogues all hold the same ones, so the first language's is read.
std::vector<Marked> MarkedTexts() {
    QFile file(QStringLiteral(QTT_TRANSLATIONS_DIR "/tictac_%1.ts").arg(kLanguages[0]));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Marked> marked;
    std::string where;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        const auto text = [&xml] {
            return xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
        };
        if (name == u"name") {
            where = text();
        } else if (name == u"message") {
            marked.push_back({where, {}, {}, {}, {}});
        } else if (name == u"source" && !marked.empty()) {
            marked.back().english = text();
        } else if (name == u"extra-shown-in" && !marked.empty()) {
            marked.back().shownIn = text();
        } else if (name == u"extra-read-by" && !marked.empty()) {
            marked.back().readBy = text();
        } else if (name == u"extra-longest-part" && !marked.empty()) {
            marked.back().longestPart = text();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return marked;
}

class Fits : public ::testing::TestWithParam<std::string> {
protected:
    Fits() {
        app.Main().Show();
        app.OpenOptions();
        app.ShowCutScene();
        app.Start();
    }

    // The game's windows and the seat's, which the game makes only to play over the network.
    std::vector<Form*> AllWindows() {
        std::vector<Form*> windows = app.Windows();
        windows.insert(windows.end(), {&hostWindow, &joinWindow});
        return windows;
    }

    Form& Window(const std::string& name) {
        for (Form* window : AllWindows())
            if (window->Name() == name) return *window;
        throw std::out_of_range("no window " + name);
    }

    std::vector<Fit> MeasureAll() {
        std::vector<Fit> fits;
        std::set<std::pair<std::string, std::string>> laidOut; // window, caption as shown
        for (Form* window : AllWindows())
            for (Control* control : window->Controls()) {
                const std::string shown = ShownCaption(*control);
                if (shown.empty()) continue;
                fits.push_back(Measure(*control, shown));
                laidOut.emplace(window->Name(), shown);
            }
        for (const Marked& text : MarkedTexts()) {
            // Message boxes grow to their text; a window manager elides a long title; a
            // description is only heard.
            if (text.where == "MsgBox" || text.shownIn == "title bar" || !text.readBy.empty())
                continue;
            if (!text.shownIn.empty()) {
                const Control& control = Window(text.where).Get(text.shownIn);
                const std::string shown =
                    Fill(Shown(text.where.c_str(), text.english), {text.longestPart});
                fits.push_back(Measure(control, shown));
            } else if (!laidOut.contains({text.where, Shown(text.where.c_str(), text.english)})) {
                ADD_FAILURE() << text.where << " \"" << text.english
                              << "\" is measured nowhere: say where it goes (see GAME_TEXT)";
            }
        }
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
    seat::HostWindow hostWindow;
    seat::JoinWindow joinWindow;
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
