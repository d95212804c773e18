#pragma once
#include <memory>
#include <optional>

#include "GameState.h"

namespace qtt {

class Form1;
class Form4;

// The program: its windows, created when first touched, and the game state they hold.
class App {
public:
    App();
    ~App();

    // What the program does when it starts.
    void Start();

    Form1& Main(); // created and loaded on first touch
    Form4& Shop();
    GameState& Game();

    // Hooks of the main window into the other subsystems.
    void WireMainWindow(Form1& main);
    void StartMusic();
    void StopMusic();
    void OpenOptions();

private:
    std::unique_ptr<Form4> shop_;
    std::unique_ptr<Form1> main_;
    std::optional<GameState> game_;
};

} // namespace qtt
