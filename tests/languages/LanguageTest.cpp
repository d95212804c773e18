// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in the player's language: which language is spoken, Qt's own texts beside the game's,
// and the rules reading English whatever the windows show.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "languages/Spoken.h"
#include "shop/Shop.h"
#include "support/GameFixture.h"

namespace qtt::test {
namespace {

struct Choice {
    std::vector<std::string> preferred;
    std::string spoken;
};

TEST(Language, TheFirstPreferredLanguageWithACatalogueIsSpokenAndEnglishStopsTheSearch) {
    const auto has = [](const std::string& name) {
        for (const char* language : kLanguages)
            if (name == language) return true;
        return false;
    };
    // clang-format off
    const Choice choices[] = {
        {{"de-DE"}, "de"},
        {{"de-AT", "de"}, "de"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT", "pt"}, ""},             // Portugal's Portuguese is not Brazil's
        {{"ja-JP", "pl-PL"}, "pl"},        // no Japanese: the next one
        {{"en-GB", "de-DE"}, ""},          // English first is English
        {{"en"}, ""},
        {{"C"}, ""},
        {{"C.UTF-8", "de"}, ""},
        {{"nl_NL.UTF-8"}, "nl"},
        {{"POSIX", "fr"}, ""},
        {{"he-IL"}, ""},
        {{}, ""},
    };
    // clang-format on
    for (const Choice& choice : choices)
        EXPECT_EQ(ChooseLanguage(choice.preferred, has), choice.spoken)
            << ::testing::PrintToString(choice.preferred);
}

TEST(Language, QtsOwnTextsComeOnlyWithTheGamesOwn) {
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    {
        Spoken german("de");
        EXPECT_EQ(cancel(), "Abbrechen");
    }
    EXPECT_EQ(cancel(), "Cancel");
    // Japanese has Qt's texts on this system but no catalogue of the game's: all English.
    EXPECT_FALSE(SpeakLanguage(Catalogues(), "ja"));
    EXPECT_EQ(cancel(), "Cancel");
}

TEST(Language, ACatalogueAskingForRightToLeftLeavesTheWindowsLeftToRight) {
    // Hebrew as a player would get it if the game had a catalogue: Qt's own Hebrew texts say
    // right to left.
    ProgramFolderForTest folder;
    std::filesystem::copy_file(Catalogues() + "/tictac_de.qm", folder.path / "tictac_he.qm");
    ASSERT_TRUE(SpeakLanguage(folder.path.string(), "he"));
    EXPECT_EQ(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), "RTL");
    QCoreApplication::processEvents(); // the language change reaches the application
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    {
        TestKit kit;
        App app{LinkedMusic()};
        app.Main().Show();
        EXPECT_FALSE(app.Main().Window()->isRightToLeft());
        EXPECT_FALSE(app.Main().exitGame.Widget()->isRightToLeft());
    }
    SpeakEnglish();
}

std::string Shows(const Control& control) {
    if (auto* label = qobject_cast<QLabel*>(control.Widget())) return label->text().toStdString();
    if (auto* button = qobject_cast<QPushButton*>(control.Widget()))
        return button->text().toStdString();
    return {};
}

// The game in one language, its windows made after the language is chosen, as the game makes
// them.
class Round : public ::testing::Test {
protected:
    explicit Round(const std::string& language) : spoken(language) { app.Main().Show(); }

    ProgramFolderForTest folder;
    Spoken spoken;
    TestKit kit;
    App app{LinkedMusic()};
};

// A round in German: the windows show German and the rules read and write English.
class GermanRound : public Round {
protected:
    GermanRound() : Round("de") {}
};

class JapaneseRound : public Round {
protected:
    JapaneseRound() : Round("ja") {}
};

TEST_F(GermanRound, TheRulesReadEnglishWhileThePlayerReadsGerman) {
    MainWindow& main = app.Main();
    GameState& game = app.Game();
    EXPECT_EQ(Shows(main.status), "Drück Start");
    EXPECT_EQ(Shows(main.exitGame), "Ende");
    Click(main.start);
    EXPECT_EQ(main.status.Caption(), "X's Turn");
    EXPECT_EQ(Shows(main.status), "X ist dran");
    Click(game.Square(1)); // X
    EXPECT_EQ(Shows(main.status), "O ist dran");
    EXPECT_EQ(main.status.Caption(), "O's Turn");
    Click(game.Square(4)); // O
    Click(game.Square(2)); // X
    Click(game.Square(5)); // O
    Click(game.Square(3)); // X wins the top row
    EXPECT_EQ(main.status.Caption(), "X wins");
    EXPECT_EQ(Shows(main.status), "X gewinnt");
    EXPECT_EQ(game.Square(4).Caption(), "WI");
    EXPECT_EQ(Shows(game.Square(4)) + Shows(game.Square(5)) + Shows(game.Square(6)), "GEWONNEN");
    EXPECT_EQ(Shows(game.Square(1)), "X"); // marks are never translated
    EXPECT_EQ(main.scoreX.AccessibleName(), "Punkte von X");
    EXPECT_EQ(game.Square(4).AccessibleName(), "Feld 4");
    EXPECT_EQ(game.Square(4).AccessibleDescription(), "GE");
    EXPECT_EQ(game.Square(7).AccessibleDescription(), "leer");
    kit.RunFor(2.5); // the score slides in and the board clears
    EXPECT_EQ(Shows(main.scoreX), "1");
    EXPECT_EQ(Shows(game.moneyX), "50");
    EXPECT_EQ(game.moneyX.AccessibleName(), "Geld von X");
    EXPECT_EQ(Shows(main.status), "X ist dran");
    // The shop serves under the German turn text: it reads the English one.
    Buy(game, Item::TakeASquare, {});
    EXPECT_EQ(game.moneyX.Caption(), "0");
    ASSERT_EQ(kit.boxes.size(), 1u);
    EXPECT_EQ(kit.boxes[0].text, "wähl ein Feld");
    EXPECT_EQ(kit.boxes[0].title, "Feld");
}

TEST_F(GermanRound, TheMusicsBoxesSpeakGerman) {
    {
        std::ofstream settings(folder.path / "tictac.ini");
        settings << "[Options]\nSound=On\n";
    }
    Click(app.Main().start); // no tune beside the game
    ASSERT_EQ(kit.boxes.size(), 1u);
    EXPECT_EQ(kit.boxes[0].text, "Ungültiger Dateiname oder Fehler.");
    EXPECT_EQ(kit.boxes[0].title, "quarn tac toe");
}

TEST_F(GermanRound, AMusicErrorsDetailStaysAsTheSystemGaveIt) {
    const Phrase unreadable{GAME_TEXT("MsgBox", "The file cannot be read: %1"), {"/tmp/x %1.mid"}};
    EXPECT_EQ(Shown("MsgBox", unreadable), "Die Datei kann nicht gelesen werden: /tmp/x %1.mid");
    EXPECT_EQ(English(unreadable), "The file cannot be read: /tmp/x %1.mid");
}

TEST_F(JapaneseRound, IsEnglishAsWrittenWhereOnlyQtHasTheLanguage) {
    EXPECT_EQ(Shows(app.Main().status), "Press Start");
    EXPECT_EQ(app.Main().Window()->windowTitle().toStdString(),
              "quarn tac toe - https://quarntactoe.example.org/");
}

} // namespace
} // namespace qtt::test
