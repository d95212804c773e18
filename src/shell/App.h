// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <memory>
#include <optional>

#include "attacks/Attacks.h"
#include "core/GameState.h"
#include "forms/FormSlot.h"
#include "shell/OptionsWindow.h"
#include "shell/SplashWindow.h"
#include "shop/ShopWindow.h"
#include "shop/SniperWindow.h"
#include "sound/MusicHost.h"
#include "sound/MusicPlayer.h"

namespace qtt {

class Form1;

// The program: its windows, created when first touched, and the game state they hold.
class App : public ShopHost {
public:
    // The music player is chosen by whoever puts the program together.
    explicit App(const MusicPlayer& music);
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
    void StartMusic();
    void StopMusic();
    void OpenOptions();

private:
    const MusicPlayer& music_;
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
        bool ProcessEventsUntilWoken() override;
        void Wake() override;
        void ReportTrouble(const std::string& text, MusicTrouble trouble) override;
        void ReportTrouble(const std::string& text, const std::string& detail,
                           MusicTrouble trouble) override;
    } musicHost_;
};

} // namespace qtt
