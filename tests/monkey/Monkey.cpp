// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Monkey.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <sstream>

#include "GameChecks.h"
#include "attacks/Attacks.h"
#include "shell/App.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "shop/ShopWindow.h"
#include "shop/SniperWindow.h"
#include "support/TestKit.h"

namespace qtt::test {

// What an input may use: the program, the dice, and a note of what is about to be done, made
// before doing it so that a crash inside the handler still names its cause.
struct Hands {
    App& app;
    std::mt19937_64& rng;
    std::function<void(const std::string&)> note;

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng); }
    template <class T> T& PickFrom(const std::vector<T*>& items) {
        return *items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))];
    }
};

// One kind of input. `act` does it when a person could do it right now and tells whether it did.
struct Monkey::Choice {
    const char* what;
    double weight;
    bool (*act)(Hands&);
};

namespace {

// --- what a person can reach ---

// A window on the screen, neither unloaded nor minimised.
bool Showing(const Form* form) {
    return form && form->Loaded() && form->IsVisible() && !form->Window()->isMinimized();
}

// A control shown inside its window's client area: the panels beyond the window's edges are out
// of reach until an attack uncovers them.
bool Reachable(const Form* form, const Control& control) {
    if (!Showing(form)) return false;
    const QWidget* widget = control.Widget();
    if (!widget->isVisible()) return false;
    const QPoint centre = widget->mapTo(form->Window(), widget->rect().center());
    return form->Window()->rect().contains(centre);
}

std::vector<Control*> ReachableControls(const Form* form,
                                        std::initializer_list<const Control*> except = {}) {
    std::vector<Control*> found;
    if (!Showing(form)) return found;
    for (Control* control : form->Controls()) {
        const bool excluded = std::find(except.begin(), except.end(), control) != except.end();
        if (!excluded && Reachable(form, *control)) found.push_back(control);
    }
    return found;
}

std::string NameOf(const Form& form, const Control& control) {
    return form.Name() + "." + control.Name() + (control.Enabled() ? "" : " (disabled)");
}

bool ClickIfReachable(Hands& h, const Form* form, const Control& control) {
    if (!Reachable(form, control)) return false;
    h.note("click " + NameOf(*form, control));
    Click(control);
    return true;
}

bool ClickOneOf(Hands& h, const Form* form, const std::vector<Control*>& controls) {
    if (controls.empty()) return false;
    return ClickIfReachable(h, form, h.PickFrom(controls));
}

MainWindow* Main(Hands& h) { return h.app.ExistingMain(); }
ShopWindow* Shop(Hands& h) { return &h.app.Shop(); }

bool ClickOnMain(Hands& h, const Control& control) { return ClickIfReachable(h, Main(h), control); }

// --- keys, to the control that has the keyboard focus in a window ---

struct Key {
    const char* name;
    char character; // 0 for a key without a text
    Qt::Key key;
};

const Key kOtherShopKeys[] = {
    {"2", '2', Qt::Key_2},         {"0", '0', Qt::Key_0},         {"a", 'a', Qt::Key_A},
    {"space", ' ', Qt::Key_Space}, {"Tab", 0, Qt::Key_Tab},       {"Up", 0, Qt::Key_Up},
    {"Down", 0, Qt::Key_Down},     {"Escape", 0, Qt::Key_Escape},
};
const Key kOptionsKeys[] = {
    {"space", ' ', Qt::Key_Space}, {"Tab", 0, Qt::Key_Tab},   {"Up", 0, Qt::Key_Up},
    {"Down", 0, Qt::Key_Down},     {"Left", 0, Qt::Key_Left}, {"Right", 0, Qt::Key_Right},
};
const Key kEnter{"Enter", 0, Qt::Key_Return};
const Key kOne{"1", '1', Qt::Key_1};

bool PressOn(Hands& h, const Form* form, const Key& key) {
    if (!Showing(form)) return false;
    QWidget* target = form->Window()->focusWidget();
    if (!target) target = form->Window();
    h.note("key " + std::string(key.name) + " on " + form->Name() + "." +
           target->objectName().toStdString());
    if (key.character)
        QTest::keyClick(target, key.character);
    else
        QTest::keyClick(target, key.key);
    return true;
}

template <std::size_t N> bool PressOneOf(Hands& h, const Form* form, const Key (&keys)[N]) {
    return PressOn(h, form, keys[static_cast<std::size_t>(h.Pick(static_cast<int>(N)))]);
}

// --- the inputs ---

bool ClickSquare(Hands& h) {
    MainWindow* main = Main(h);
    const auto n = static_cast<std::size_t>(h.Pick(9));
    const Label& target = h.Chance(0.5) ? *main->BigLabels()[n] : *main->TopStrips()[n];
    return ClickIfReachable(h, main, target);
}

bool ClickStrikeCell(Hands& h) { return ClickOnMain(h, Main(h)->StrikeCell(1 + h.Pick(9))); }

OptionButton& AWeapon(Hands& h) { return *Main(h)->Weapons()[static_cast<std::size_t>(h.Pick(4))]; }

bool ClickWeapon(Hands& h) { return ClickOnMain(h, AWeapon(h)); }

bool HoverWeapon(Hands& h) {
    MainWindow* main = Main(h);
    const Control& option = AWeapon(h);
    if (!Reachable(main, option)) return false;
    h.note("mouse over " + NameOf(*main, option));
    MoveMouseOver(option);
    return true;
}

// Anything on the main window but Exit, which ends the program (a run of its own covers it).
bool ClickAnythingOnMain(Hands& h) {
    return ClickOneOf(h, Main(h), ReachableControls(Main(h), {&Main(h)->exitGame}));
}

// Only the user can bring a minimised window back, from the task bar.
bool RestoreMain(Hands& h) {
    MainWindow* main = Main(h);
    if (!main->Window()->isMinimized()) return false;
    h.note("restore Form1 from the task bar");
    main->SetState(WindowState::Normal);
    return true;
}

bool MinimiseMain(Hands& h) {
    MainWindow* main = Main(h);
    if (!Showing(main)) return false;
    h.note("minimise Form1");
    main->SetState(WindowState::Minimised);
    return true;
}

bool ClickShopItem(Hands& h) {
    ShopWindow* shop = Shop(h);
    const std::vector<Control*> items{&shop->sniper, &shop->takeASquare, &shop->hydrogenBomb};
    return ClickOneOf(h, shop, items);
}

bool ClickAnythingOnShop(Hands& h) { return ClickOneOf(h, Shop(h), ReachableControls(Shop(h))); }

bool CloseBox(Hands& h, const Form* form) {
    if (!Showing(form)) return false;
    h.note("close box of " + form->Name());
    CloseWindow(*form);
    return true;
}

bool ClickOnOptions(Hands& h) {
    const OptionsWindow* options = h.app.Options();
    return ClickOneOf(h, options, ReachableControls(options));
}

bool ClickOnCutScene(Hands& h) {
    const SniperWindow* scene = h.app.CutScene();
    return ClickOneOf(h, scene, ReachableControls(scene));
}

// Weighted so that games are long enough to be won, money piles up for purchases, and the
// attacks, the shop and the options meet each other often.
const Monkey::Choice kChoices[] = {
    {"square", 45, ClickSquare},
    {"Start", 4, [](Hands& h) { return ClickOnMain(h, Main(h)->start); }},
    {"Stop", 1, [](Hands& h) { return ClickOnMain(h, Main(h)->stop); }},
    {"Kill Random Square", 3, [](Hands& h) { return ClickOnMain(h, Main(h)->killRandomSquare); }},
    {"Squerpes Simplex", 2, [](Hands& h) { return ClickOnMain(h, Main(h)->squerpesSimplex); }},
    {"Planned Warfare", 2, [](Hands& h) { return ClickOnMain(h, Main(h)->plannedWarfare); }},
    {"strike", 5, ClickStrikeCell},
    {"weapon", 3, ClickWeapon},
    {"mouse over weapon", 2, HoverWeapon},
    {"Info", 0.5, [](Hands& h) { return ClickOnMain(h, Main(h)->info); }},
    {"Options", 2, [](Hands& h) { return ClickOnMain(h, Main(h)->options); }},
    {"main window control", 3, ClickAnythingOnMain},
    {"restore main window", 3, RestoreMain},
    {"minimise main window", 0.3, MinimiseMain},
    {"shop item", 3, ClickShopItem},
    {"Buy", 3, [](Hands& h) { return ClickIfReachable(h, Shop(h), Shop(h)->buy); }},
    {"shop key 1", 2.5, [](Hands& h) { return PressOn(h, Shop(h), kOne); }},
    {"shop Enter", 1.5, [](Hands& h) { return PressOn(h, Shop(h), kEnter); }},
    {"shop other key", 2, [](Hands& h) { return PressOneOf(h, Shop(h), kOtherShopKeys); }},
    {"shop window control", 1, ClickAnythingOnShop},
    {"shop close box", 0.3, [](Hands& h) { return CloseBox(h, Shop(h)); }},
    {"options control", 6, ClickOnOptions},
    {"options key", 1.5, [](Hands& h) { return PressOneOf(h, h.app.Options(), kOptionsKeys); }},
    {"options close box", 2, [](Hands& h) { return CloseBox(h, h.app.Options()); }},
    {"cut-scene click", 1, ClickOnCutScene},
    {"cut-scene close box", 0.3, [](Hands& h) { return CloseBox(h, h.app.CutScene()); }},
};

// Inputs the run itself decides on: ending a game (and so a music loop), closing the Planned
// Warfare panel, and the two ways of ending the program.
const Monkey::Choice kStop{"Stop", 0, [](Hands& h) { return ClickOnMain(h, Main(h)->stop); }};
const Monkey::Choice kCancelAttack{"Cancel Attack", 0,
                                   [](Hands& h) { return ClickOnMain(h, Main(h)->cancelAttack); }};
const Monkey::Choice kQuit{"quit", 0, [](Hands& h) {
                               Main(h)->SetState(WindowState::Normal);
                               if (h.Chance(0.5)) {
                                   h.note("click Form1.Command3 (Exit)");
                                   Click(Main(h)->exitGame);
                               } else {
                                   h.note("close box of Form1");
                                   CloseWindow(*Main(h));
                               }
                               return true;
                           }};

// The chance, at each event and clock step while a handler is under way, that one more input
// arrives in the next few steps.
constexpr double kInputWhileBusy = 0.02;
// Sequences end within ten seconds of their last input (the cut-scene is the longest); a handler
// still on the stack after this much quiet is the music loop, which needs more input or a Stop.
constexpr double kQuietBeforeMoreInput = 12;
// Far longer than any sequence, and than the quiet the run itself leaves between bursts.
constexpr double kQuietBeforeHang = 60;
// After this many Stops in a row the program is hanging.
constexpr int kStopsBeforeHang = 3;

std::string Fixed(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

} // namespace

// Drops every repaint while installed. Drawing a million frames would make a run ten times
// longer and the checks read the controls, not the pixels; painted runs cover the drawing.
class Monkey::NoPainting final : public QObject {
public:
    NoPainting() { QCoreApplication::instance()->installEventFilter(this); }
    ~NoPainting() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint;
    }
};

Monkey::Monkey(App& app, TestKit& kit, std::uint64_t seed, Drawing drawing)
    : app_(app), kit_(kit), seed_(seed), rng_(seed), start_(kit.Now()) {
    if (drawing == Drawing::Skipped) noPainting_ = std::make_unique<NoPainting>();
    // The attacks draw their squares from the seed too, so that a run can be replayed.
    InstallRandomSource([draws = std::mt19937_64(seed ^ 0x5eedULL)]() mutable {
        return std::uniform_real_distribution<double>(0.0, 1.0)(draws);
    });
    kit_.pump.observer = [this] { Observe(); };
    log_.Arm("monkey seed " + std::to_string(seed_) + " died");
}

Monkey::~Monkey() {
    kit_.pump.observer = nullptr;
    InstallRandomSource({});
    log_.Disarm();
}

double Monkey::VirtualSeconds() const { return kit_.Now() - start_; }

void Monkey::Run(int events) {
    PlayBursts(events);
    // Let every sequence end, then the panel the last strike left open must close to normal.
    kit_.RunFor(kQuietBeforeMoreInput);
    Check(CheckAtRest(app_));
    if (!Failed() && app_.ExistingMain()->Width() != kNormalWidth) {
        app_.ExistingMain()->SetState(WindowState::Normal);
        Schedule(0, kCancelAttack);
        kit_.RunFor(1);
        if (app_.ExistingMain()->Width() != kNormalWidth)
            Fail("Cancel Attack left the main window " + Fixed(app_.ExistingMain()->Width(), 0) +
                 " wide");
    }
}

void Monkey::RunThenQuit(int events) {
    PlayBursts(events);
    if (Failed()) return;
    quitting_ = true;
    budget_ = events_ + 20;
    const double quitAt = std::uniform_real_distribution<double>(0.0, 3.0)(rng_);
    for (int i = 0; i < 20; ++i) ScheduleInput(std::uniform_real_distribution<double>(0, 3)(rng_));
    Schedule(quitAt, kQuit);
    kit_.RunFor(kQuietBeforeMoreInput);
}

void Monkey::PlayBursts(int events) {
    budget_ = events_ + events;
    while (events_ < budget_ && !Failed()) {
        ScheduleBurst();
        Check(CheckAtRest(app_));
        // Now and then the player gives up a planned strike: the panel must close.
        MainWindow& main = *app_.ExistingMain();
        if (!Failed() && main.Width() != kNormalWidth && rng_() % 8 == 0) {
            main.SetState(WindowState::Normal);
            Schedule(0, kCancelAttack);
            kit_.RunFor(0.5);
            Check(CheckAtRest(app_));
            if (!Failed() && main.Width() != kNormalWidth)
                Fail("Cancel Attack left the main window " + Fixed(main.Width(), 0) + " wide");
        }
    }
}

// A few inputs at random times: sometimes faster than any animation step, sometimes spread
// over seconds, so that they fall into every kind of wait.
void Monkey::ScheduleBurst() {
    static constexpr double kSpans[] = {0.02, 0.3, 1.0, 3.0, 8.0};
    const double span = kSpans[rng_() % std::size(kSpans)];
    const int count = 1 + static_cast<int>(rng_() % 6);
    for (int i = 0; i < count; ++i)
        ScheduleInput(std::uniform_real_distribution<double>(0.0, span)(rng_));
    kit_.RunFor(span + std::uniform_real_distribution<double>(0.0, 2.5)(rng_));
}

void Monkey::ScheduleInput(double delay) {
    ++pending_;
    kit_.At(kit_.Now() + delay, [this] { RunInput(nullptr); });
}

void Monkey::Schedule(double delay, const Choice& forced) {
    ++pending_;
    kit_.At(kit_.Now() + delay, [this, &forced] { RunInput(&forced); });
}

void Monkey::RunInput(const Choice* forced) {
    --pending_;
    if (Failed() && forced != &kStop) return;
    Hands hands{app_, rng_, [&](const std::string& what) {
                    --depth_; // the input being made is not under way yet
                    const std::string under = Under();
                    ++depth_;
                    if (!under.empty()) ++nested_;
                    log_.Add("t=" + Fixed(VirtualSeconds(), 2) + " " + what +
                             (under.empty() ? "" : " inside " + under) + "   [" + Situation() +
                             "]");
                }};
    const Choice* done = nullptr;
    ++events_;
    lastInput_ = kit_.Now();
    ++depth_;
    if (forced) {
        if (forced->act(hands)) done = forced;
    } else {
        double total = 0;
        for (const Choice& choice : kChoices) total += choice.weight;
        // Draw again while the drawn input is out of reach; something is always in reach.
        for (int attempt = 0; attempt < 100 && !done; ++attempt) {
            double r = std::uniform_real_distribution<double>(0.0, total)(rng_);
            const Choice* drawn = &kChoices[0];
            for (const Choice& choice : kChoices) {
                drawn = &choice;
                r -= choice.weight;
                if (r < 0) break;
            }
            if (drawn->act(hands)) done = drawn;
        }
    }
    --depth_;
    if (depth_ == 0) stopsWhileStuck_ = 0;
    if (done) ++counts_[done->what];
    Check(CheckEveryEvent(app_));
}

void Monkey::Observe() {
    Check(CheckEveryEvent(app_));
    if (std::string status = app_.Game().status.Caption(); status != status_) {
        ++statuses_[status];
        status_ = std::move(status);
    }
    // Input keeps coming while anything is under way, so that it lands in every wait.
    if (!Failed() && !quitting_ && events_ + pending_ < budget_ && !Under().empty() &&
        std::bernoulli_distribution(kInputWhileBusy)(rng_))
        ScheduleInput(std::uniform_real_distribution<double>(0.0, 0.05)(rng_));
    const double now = kit_.Now();
    if (pending_ > 0 || now - lastInput_ < kQuietBeforeMoreInput) return;
    if (depth_ == 0) {
        // Between bursts nothing of the monkey's is on the stack; a timer's handler that keeps
        // the clock running this long never ends.
        if (now - lastInput_ > kQuietBeforeHang) Hang("a timer's handler never returned");
        return;
    }
    // A handler has been waiting a long quiet while: the game's music loop, or a hang.
    if (!Failed() && !quitting_ && events_ < budget_) {
        for (int i = 1 + static_cast<int>(rng_() % 4); i > 0; --i)
            ScheduleInput(std::uniform_real_distribution<double>(0.0, 1.0)(rng_));
        return;
    }
    if (++stopsWhileStuck_ > kStopsBeforeHang)
        Hang("a handler never returned, " + std::to_string(kStopsBeforeHang) + " Stops later");
    app_.ExistingMain()->SetState(WindowState::Normal);
    Schedule(0.1, kStop);
}

void Monkey::Check(const std::string& problem) {
    if (!problem.empty()) Fail(problem);
}

void Monkey::Fail(const std::string& problem) {
    if (Failed()) return;
    failure_ = problem + " (t=" + Fixed(VirtualSeconds(), 2) + ", after " +
               std::to_string(events_) + " events, " + std::to_string(depth_) +
               " inputs under way)\n" + "now: " + Situation();
}

void Monkey::Hang(const std::string& what) {
    Fail(what);
    log_.Disarm();
    std::fprintf(stderr, "%s\n", Report().c_str());
    std::fflush(nullptr);
    std::_Exit(3);
}

// The handlers under way on the stack when an input arrives, innermost last.
std::string Monkey::Under() const {
    std::string under;
    const auto add = [&](const std::string& what) { under += (under.empty() ? "" : ", ") + what; };
    if (depth_ > 0) add(std::to_string(depth_) + " input(s)");
    const MainWindow& main = *app_.ExistingMain();
    for (const Timer* timer : {&main.scoreTimerX, &main.scoreTimerO, &main.roundReset})
        if (timer->Running()) add("Form1." + timer->Name());
    if (const SniperWindow* scene = app_.CutScene(); scene && scene->sceneTimer.Running())
        add("Form5." + scene->sceneTimer.Name());
    if (AttackUnderWay()) add("an attack");
    return under;
}

std::string Monkey::Situation() const {
    MainWindow& main = *app_.ExistingMain();
    GameState& game = app_.Game();
    std::string board;
    for (int n = 1; n <= 9; ++n) {
        const std::string s = game.Square(n).Caption();
        board += (s.empty() ? "." : s) + (n == 9 ? "" : n % 3 == 0 ? "|" : " ");
    }
    std::ostringstream text;
    text << "\"" << game.status.Caption() << "\" " << board << " $" << game.moneyX.Caption() << "/$"
         << game.moneyO.Caption() << " score \"" << game.scoreX.Caption() << "\"/\""
         << game.scoreO.Caption() << "\" " << (game.GameRunning() ? "running" : "stopped")
         << " take=" << game.pendingTake.Text() << " " << main.Width() << "x" << main.Height()
         << (AttackUnderWay() ? " attack" : "") << (app_.Options() ? " options" : "")
         << (app_.CutScene() ? " cut-scene" : "");
    return text.str();
}

std::string Monkey::Report() const {
    const std::string text = "monkey seed " + std::to_string(seed_) + ": " +
                             (Failed() ? failure_ : std::string("no fault")) + "\n";
    return text + log_.Text();
}

} // namespace qtt::test
