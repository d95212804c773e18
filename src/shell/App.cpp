#include "shell/App.h"

#include "forms/EventPump.h"
#include "forms/MessageBox.h"
#include "forms/Pictures.h"
#include "forms/Wait.h"
#include "paths/ProgramFiles.h"
#include "settings/Settings.h"
#include "shell/MainWindow.h"
#include "shop/ShopWindow.h"

namespace qtt {

App::App(const MusicPlayer& music) : music_(music) {}
App::~App() = default;

void App::Start() { splash_.Get(*this).Show(); }

Form1& App::Main() {
    if (!main_) {
        // The splash has no caption bar; the windows that have one come from here on.
        UseProgramIcon("icon.png");
        main_ = std::make_unique<Form1>(*this);
        Form4& shop = Shop();
        Form1& m = *main_;
        game_.emplace(GameState{
            .squares = m.BigLabels(),
            .status = m.Label10,
            .pendingTake = m.Text1,
            .start = m.Command1,
            .stop = m.Command2,
            .moneyX = shop.Label3,
            .moneyO = shop.Label4,
            .scoreX = m.Label13,
            .scoreO = m.Label14,
            .scoreTimerX = m.Timer1,
            .scoreTimerO = m.Timer2,
            .roundReset = m.Timer3,
        });
        field_.emplace(Battlefield{
            .game = *game_,
            .window = m,
            .virusMessage = m.Label15,
            .weapons = {&m.Option1, &m.Option2, &m.Option3, &m.Option4},
            .help = m.Label26,
        });
    }
    main_->EnsureLoaded();
    return *main_;
}

Form4& App::Shop() {
    if (!shop_) shop_ = std::make_unique<Form4>(*this);
    return *shop_;
}

GameState& App::Game() {
    Main();
    return *game_;
}

Battlefield& App::Field() {
    Main();
    return *field_;
}

void App::ShowCutScene() { sniper_.Get().Show(); }

// Start plays the tune when the "Sound" setting is exactly "On".
void App::StartMusic() {
    if (ReadSetting("Options", "Sound", SettingsPath()) != "On") return;
    music_.play(musicHost_, ProgramFile(kTuneFile), true);
}

void App::StopMusic() { music_.stop(); }

bool App::Host::ProcessEvents() { return DoEvents(); }
bool App::Host::ProcessEventsUntilWoken() { return DoEventsUntilWoken(); }
void App::Host::Wake() { WakePump(); }
void App::Host::MessageBox(const std::string& text, int style) { MsgBox(text, style); }
// The options can be changed only between games.
void App::OpenOptions() {
    Form1& main = Main();
    if (main.Command2.Enabled()) {
        MsgBox("Stop current game to enter options", kPlain, "quarn tac toe");
        return;
    }
    main.SetState(WindowState::Minimised);
    options_.Get(main, main.Command5, main.Command6, main.Command8, music_).Show();
}

} // namespace qtt
