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
#include <iterator>
#include <map>

#include "languages/Spoken.h"
#include "shop/Shop.h"
#include "support/GameFixture.h"
#include "words/Words.h"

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

// A desktop's settings, as the environment gives them.
using Settings = std::map<std::string, std::string>;

Environment From(const Settings& settings) {
    return [&settings](const char* name) -> const char* {
        const auto found = settings.find(name);
        return found == settings.end() ? nullptr : found->second.c_str();
    };
}

TEST(Language, ThePlayersLanguagesAreEveryEntryOfLanguageThenTheLocale) {
    struct Case {
        Settings settings;
        std::vector<std::string> languages;
    };
    // clang-format off
    const Case cases[] = {
        {{{"LANGUAGE", "li:nl"}}, {"li", "nl"}},
        {{{"LANGUAGE", "C:de"}, {"LANG", "de_DE.UTF-8"}}, {"C", "de", "de_DE.UTF-8"}},
        {{{"LANGUAGE", "pl::de:"}, {"LC_ALL", ""}}, {"pl", "de"}},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT"}, {"LANG", "es_ES"}},
         {"fr_FR.UTF-8", "it_IT", "es_ES"}},
        {{}, {}},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(PlayersLanguages(From(c.settings)), c.languages)
            << ::testing::PrintToString(c.settings);
}

// The desktop's languages, over a folder of catalogues of which the Polish one cannot be read.
class PlayersLanguage : public ::testing::TestWithParam<std::string> {
protected:
    PlayersLanguage() {
        for (const char* language : {"de", "nl", "fr"}) {
            const std::string name = std::string("tictac_") + language + ".qm";
            std::filesystem::copy_file(Catalogues() + "/" + name, folder.path / name);
        }
        BreakPolish(GetParam());
    }
    ~PlayersLanguage() override { SpeakEnglish(); }

    std::string Speak(const Settings& settings) {
        return SpeakPlayersLanguage(folder.path.string(), From(settings));
    }

    ProgramFolderForTest folder;

private:
    void BreakPolish(const std::string& how) {
        const auto broken = folder.path / "tictac_pl.qm";
        if (how == "a folder") {
            std::filesystem::create_directory(broken);
            return;
        }
        std::ifstream whole(Catalogues() + "/tictac_pl.qm", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(whole)), {});
        if (how == "empty") bytes.clear();
        if (how == "truncated") bytes.resize(bytes.size() / 2);
        if (how == "corrupt")
            for (std::size_t i = 0; i < bytes.size(); i += 3) bytes[i] = static_cast<char>(i);
        std::ofstream(broken, std::ios::binary) << bytes;
    }
};

TEST_P(PlayersLanguage, IsTheFirstTheGameCanSpeak) {
    struct Case {
        Settings settings;
        std::string spoken;
    };
    // clang-format off
    const Case cases[] = {
        {{{"LANGUAGE", "li:nl"}}, "nl"},                 // a code Qt does not know
        {{{"LANGUAGE", "csb:pl:de"}}, "de"},             // and Polish that cannot be read
        {{{"LANGUAGE", "frp:fr"}}, "fr"},
        {{{"LANGUAGE", "pl:de"}}, "de"},
        {{{"LANGUAGE", "ja"}, {"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANGUAGE", "C:de"}}, ""},                    // "C" written is English
        {{{"LANGUAGE", "POSIX:de"}}, ""},
        {{{"LANGUAGE", "../de"}}, ""},                   // a name, never a path
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, ""},
        {{{"LANG", "nl_BE.UTF-8"}}, "nl"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(Speak(c.settings), c.spoken) << ::testing::PrintToString(c.settings);
        const char* expected = c.spoken == "de" ? "Ende" : c.spoken.empty() ? "Exit" : nullptr;
        if (expected) {
            EXPECT_EQ(QCoreApplication::translate("Form1", "Exit"), expected)
                << ::testing::PrintToString(c.settings);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BrokenPolish, PlayersLanguage,
                         ::testing::Values("a folder", "empty", "truncated", "corrupt"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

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
        App app{LinkedPlayer()};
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
    App app{LinkedPlayer()};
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
