// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/App.h"
#include "words/Words.h"

#include <QCoreApplication>
#include <QEvent>
#include <cstdlib>
#include <initializer_list>

#include "forms/EventPump.h"
#include "forms/MessageBox.h"
#include "forms/Pictures.h"
#include "forms/Program.h"
#include "forms/Wait.h"
#include "paths/ProgramFiles.h"
#include "shell/MainWindow.h"
#include "shell/OptionSettings.h"
#include "shop/ShopWindow.h"

namespace qtt {

App::App(const MusicPlayer& music) : tune_(music) {}
App::~App() = default;

void App::Start() { splash_.Get(*this).Show(); }

MainWindow& App::Main() {
    if (!main_) {
        // The splash has no caption bar; the windows that have one come from here on.
        UseProgramIcon("icon.png");
        main_ = std::make_unique<MainWindow>(*this);
        ShopWindow& shop = Shop();
        MainWindow& m = *main_;
        game_.emplace(GameState{
            .squares = m.BigLabels(),
            .status = m.status,
            .pendingTake = m.pendingTake,
            .start = m.start,
            .stop = m.stop,
            .moneyX = shop.moneyX,
            .moneyO = shop.moneyO,
            .scoreX = m.scoreX,
            .scoreO = m.scoreO,
            .scoreTimerX = m.scoreTimerX,
            .scoreTimerO = m.scoreTimerO,
            .roundReset = m.roundReset,
        });
        field_.emplace(Battlefield{
            .game = *game_,
            .window = m,
            .virusMessage = m.virusMessage,
            .weapons = m.Weapons(),
            .help = m.weaponHelp,
        });
    }
    main_->EnsureLoaded();
    return *main_;
}

ShopWindow& App::Shop() {
    if (!shop_) shop_ = std::make_unique<ShopWindow>(*this);
    return *shop_;
}

GameState& App::Game() {
    Main();
    return *game_; // NOLINT(bugprone-unchecked-optional-access): Main made it
}

Battlefield& App::Field() {
    Main();
    return *field_; // NOLINT(bugprone-unchecked-optional-access): Main made it
}

void App::ShowCutScene() { sniper_.Get().Show(); }

std::vector<Form*> App::Windows() const {
    std::vector<Form*> made;
    for (Form* window :
         std::initializer_list<Form*>{main_.get(), Options(), Splash(), shop_.get(), CutScene()})
        if (window != nullptr) made.push_back(window);
    return made;
}

void App::StartMusic() {
    if (OptionOn("Sound")) tune_.Play(musicHost_);
}

void App::StopMusic() { tune_.Stop(); }

void HearTheHostsTune(const MusicPlayer& player, bool playing) {
    static ProgramMusicHost musicHost;
    if (!playing) {
        player.stop();
        return;
    }
    Defer([&player] {
        // The tune's loop runs inside the delivery of queued events, and Qt's loop takes those
        // still queued behind for delivered: the repaints of the message would wait for the next
        // timer, the rest for the next wake-up. So the screen is painted first, and the loop
        // woken to find the rest.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        WakePump();
        player.play(musicHost, ProgramFile(kTuneFile), true);
    });
}

bool ProgramMusicHost::ProcessEvents() { return DoEvents(); }
bool ProgramMusicHost::ProcessEventsUntilWoken() { return DoEventsUntilWoken(); }
void ProgramMusicHost::Wake() { WakePump(); }
// A missing tune is only news; a player that fails is worth a warning.
static MsgStyle BoxStyleOf(MusicTrouble trouble) {
    switch (trouble) {
    case MusicTrouble::kNoTune: return kInformation;
    case MusicTrouble::kFailure: return kWarning;
    }
    std::abort(); // not a MusicTrouble at all
}
void ProgramMusicHost::ReportTrouble(const std::string& text, MusicTrouble trouble) {
    MsgBox(text, BoxStyleOf(trouble));
}
void ProgramMusicHost::ReportTrouble(const std::string& text, const std::string& detail,
                                     MusicTrouble trouble) {
    MsgBox(Phrase{text, {detail}}, BoxStyleOf(trouble));
}
// The options can be changed only between games.
void App::OpenOptions() {
    MainWindow& main = Main();
    if (main.stop.Enabled()) {
        MsgBox(GAME_TEXT("MsgBox", "Stop current game to enter options"), kPlain, kProgramTitle);
        return;
    }
    main.SetState(WindowState::Minimised);
    options_.Get(main, tune_).Show();
}

} // namespace qtt
