#pragma once
// The whole program on virtual time: the main window shown, the shop beside it.
#include <gtest/gtest.h>

#include "App.h"
#include "MainWindow.h"
#include "ShopWindow.h"
#include "TestKit.h"

namespace qtt::test {

class GameTest : public ::testing::Test {
protected:
    GameTest() { app.Start(); }

    Form1& main() { return app.Main(); }
    Form4& shop() { return app.Shop(); }
    GameState& game() { return app.Game(); }
    std::string status() { return main().Label10.Caption(); }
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
    void StartGame() { Click(main().Command1); }
    void StopGame() { Click(main().Command2); }
    // Plays marks in turn on the squares given, as clicks.
    void Play(std::initializer_list<int> squares) {
        for (int n : squares) ClickSquare(n);
    }

    TestKit kit;
    App app;
};

} // namespace qtt::test
