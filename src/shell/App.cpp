#include "App.h"

#include "MainWindow.h"
#include "ShopWindow.h"

namespace qtt {

App::App() = default;
App::~App() = default;

void App::Start() { Main().Show(); }

Form1& App::Main() {
    if (!main_) {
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
    }
    main_->EnsureLoaded();
    return *main_;
}

Form4& App::Shop() {
    if (!shop_) shop_ = std::make_unique<Form4>();
    return *shop_;
}

GameState& App::Game() {
    Main();
    return *game_;
}

void App::WireMainWindow(Form1&) {}
void App::StartMusic() {}
void App::StopMusic() {}
void App::OpenOptions() {}

} // namespace qtt
