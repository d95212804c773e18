// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The whole program on virtual time: the main window shown, the shop beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "TestKit.h"
#include "paths/ProgramFiles.h"
#include "settings/Settings.h"
#include "shell/App.h"
#include "shell/MainWindow.h"
#include "shop/ShopWindow.h"
#include "sound/face/MusicPlayer.h"

namespace qtt::test {

// A program folder of the test's own, so that settings never leak between tests.
class ProgramFolderForTest {
public:
    ProgramFolderForTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests have a "/" in their names: keep the folder one level deep, so
        // that removing it leaves nothing behind.
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        path = std::filesystem::temp_directory_path() /
               ("qtt-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        InstallProgramFolder(path.string());
    }
    ~ProgramFolderForTest() {
        InstallProgramFolder("");
        std::filesystem::remove_all(path);
    }
    std::filesystem::path path;
};

// The game as it stands once start-up is over, with every attack allowed.
class GameTest : public ::testing::Test {
protected:
    GameTest() { app.Main().Show(); }

    MainWindow& main() { return app.Main(); }
    ShopWindow& shop() { return app.Shop(); }
    GameState& game() { return app.Game(); }
    std::string status() { return main().status.Caption(); }
    std::string square(int n) { return game().Square(n).Caption(); }
    // The nine squares in reading order, empty ones as "."
    std::string board() {
        std::string text;
        for (int n = 1; n <= 9; ++n) {
            const std::string s = square(n);
            text += (s.empty() ? "." : s) + (n % 3 == 0 && n < 9 ? "|" : n < 9 ? " " : "");
        }
        return text;
    }
    void ClickSquare(int n) { Click(game().Square(n)); }
    void ClickStrip(int n) { Click(*main().TopStrips()[static_cast<std::size_t>(n - 1)]); }
    void StartGame() { Click(main().start); }
    void StopGame() { Click(main().stop); }
    // Plays marks in turn on the squares given, as clicks.
    void Play(std::initializer_list<int> squares) {
        for (int n : squares) ClickSquare(n);
    }

    ProgramFolderForTest folder;
    TestKit kit;
    App app{LinkedPlayer()};
};

} // namespace qtt::test
