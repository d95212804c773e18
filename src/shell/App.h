// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "attacks/Attacks.h"
#include "core/GameState.h"
#include "forms/FormSlot.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "shell/SplashWindow.h"
#include "shell/Tune.h"
#include "shop/ShopWindow.h"
#include "shop/SniperWindow.h"
#include "sound/face/MusicHost.h"
#include "sound/face/MusicPlayer.h"

namespace qtt {

// The music loop keeps the program's events flowing and tells its errors in boxes.
struct ProgramMusicHost final : MusicHost {
    bool ProcessEvents() override;
    bool ProcessEventsUntilWoken() override;
    void Wake() override;
    void ReportTrouble(const std::string& text, MusicTrouble trouble) override;
    void ReportTrouble(const std::string& text, const std::string& detail,
                       MusicTrouble trouble) override;
};

// The host's tune at the guest's seat, started and stopped as the host's: started once the
// message that asked has been handled, with what it changed already on the screen.
void HearTheHostsTune(const MusicPlayer& player, bool playing);

// The program: its windows, created when first touched, and the game state they hold.
class App : public ShopHost, public MainWindowHost, public SplashHost {
public:
    // The music player is chosen by whoever puts the program together.
    explicit App(const MusicPlayer& music);
    ~App() override;

    // What the program does when it starts: the splash window, and nothing else.
    void Start();
    SplashWindow* Splash() const { return splash_.Existing(); }
    OptionsWindow* Options() const { return options_.Existing(); }

    MainWindow& Main() override; // created and loaded on first touch
    MainWindow* ExistingMain() const { return main_.get(); }
    ShopWindow& Shop() override;
    GameState& Game() override;
    Battlefield& Field() override;
    void ShowCutScene() override;
    SniperWindow* CutScene() const { return sniper_.Existing(); }
    // The windows made so far, for whatever goes over them all (tests, tools).
    std::vector<Form*> Windows() const;

    // Hooks of the main window into the other subsystems.
    void StartMusic() override;
    void StopMusic() override;
    void OpenOptions() override;

private:
    Tune tune_;
    std::unique_ptr<ShopWindow> shop_;
    FormSlot<SniperWindow> sniper_;
    FormSlot<SplashWindow> splash_;
    FormSlot<OptionsWindow> options_;
    std::unique_ptr<MainWindow> main_;
    std::optional<GameState> game_;
    std::optional<Battlefield> field_;

    ProgramMusicHost musicHost_;
};

} // namespace qtt
