#pragma once
#include <memory>
#include <optional>

#include "Attacks.h"
#include "FormSlot.h"
#include "GameState.h"
#include "MusicHost.h"
#include "OptionsWindow.h"
#include "SplashWindow.h"
#include "ShopWindow.h"
#include "SniperWindow.h"

namespace qtt {

class Form1;

// The program: its windows, created when first touched, and the game state they hold.
class App : public ShopHost {
public:
    App();
    ~App() override;

    // What the program does when it starts: the splash window, and nothing else.
    void Start();
    Form3* Splash() const { return splash_.Existing(); }
    Form2* Options() const { return options_.Existing(); }

    Form1& Main(); // created and loaded on first touch
    Form1* ExistingMain() const { return main_.get(); }
    Form4& Shop();
    GameState& Game() override;
    Battlefield& Field();
    void ShowCutScene() override;
    Form5* CutScene() const { return sniper_.Existing(); }

    // Hooks of the main window into the other subsystems.
    void WireMainWindow(Form1& main);
    void StartMusic();
    void StopMusic();
    void OpenOptions();

private:
    std::unique_ptr<Form4> shop_;
    FormSlot<Form5> sniper_;
    FormSlot<Form3> splash_;
    FormSlot<Form2> options_;
    std::unique_ptr<Form1> main_;
    std::optional<GameState> game_;
    std::optional<Battlefield> field_;

    // The music loop keeps the program's events flowing and tells its errors in boxes.
    struct Host final : MusicHost {
        bool ProcessEvents() override;
        void MessageBox(const std::string& text, int style) override;
    } musicHost_;
};

} // namespace qtt
