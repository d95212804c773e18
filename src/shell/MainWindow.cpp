// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/MainWindow.h"

#include <stdexcept>
#include <string>

#include "attacks/Attacks.h"
#include "attacks/PanelSizes.h"
#include "core/Moves.h"
#include "core/Rounds.h"
#include "core/ScoreCounter.h"
#include "forms/MessageBox.h"
#include "forms/Program.h"
#include "shop/ShopWindow.h"

namespace qtt {
namespace {

//~ shown-in title bar
Phrase Title() { return {GAME_TEXT("Form1", "quarn tac toe - %1"), {kWebAddress}}; }

// The caption here is the English text only, fixed when the program starts. The constructor sets
// the title again from the phrase itself.
const FormSpec kForm1{.name = "Form1",
                      .caption = English(Title()),
                      .border = Border::FixedSingle,
                      .clientWidth = 6030,
                      .clientHeight = 3615,
                      .closeBox = true,
                      .minButton = true,
                      .showInTaskbar = true};

// How far left of the window the shop stands.
constexpr double kShopOffset = 2800;

// The strike grid: each label aims at the square its caption names.
struct GridCell {
    const char* label;
    int target;
};
// The label numbers do not follow the squares: Label17 aims at 4 while Label18 aims at 2, so the
// target cannot be worked out from the name. Each target from 1 to 9 must stand here exactly once,
// because StrikeCell returns the first match and throws when there is none.
constexpr GridCell kStrikeGrid[] = {
    {"Label16", 1}, {"Label18", 2}, {"Label20", 3}, {"Label17", 4}, {"Label19", 5},
    {"Label21", 6}, {"Label22", 7}, {"Label23", 8}, {"Label24", 9},
};

} // namespace

Phrase InfoPhrase() {
    return {GAME_TEXT("MsgBox",
                      "QuarnTacToe v\u00b3\rMade with C++20 and Qt 6\rI have pretty much given up "
                      "on the whole human vs computer option because its sooooooo fuckin hard, it "
                      "can be done and probably is not that hard, but it would seriously lag the "
                      "game and take me well over 2 straight weeks to do it. This does have more "
                      "options than the last, more art for sure, and is the final installment of "
                      "it. So enjoy the game. O, and.... A draw results ina win for the last "
                      "person to click a square, i only did that because you could easily make a "
                      "game last for hours and a draw is somewhat impossible unless you disable "
                      "all theplanned warfare.\r%1"),
            {kWebAddress}};
}

Phrase BugsPhrase() {
    return {GAME_TEXT("MsgBox",
                      "Bugs: report them to %1, i wont re-release the game but i might fix the "
                      "bug for myself. however, if you find one, it might work to your advantage, "
                      "you never know. For the take one square option it used to let you have 2 "
                      "turns, it was weird. I think i might add a cheat where you type something "
                      "on the buy form and it gives you $1000"),
            {kMailAddress}};
}

// The header declares kForm1Layout without a bound, so its size has to travel beside it.
WindowDesign MainWindow::Design() { return {kForm1, {kForm1Layout, kForm1LayoutSize}}; }

// The handlers ask host_ for the game and the field when they run, not here. App::Main() makes
// both only after this constructor has returned, so calling host_.Game() directly in this body
// would enter Main() again while main_ is still empty and start building a second window.
MainWindow::MainWindow(MainWindowHost& host)
    : Form(kForm1, {kForm1Layout, kForm1LayoutSize}), host_(host) {
    SetCaption(Title()); // the address is no part of the translation
    OnLoad = [this] { Form_Load(); };
    OnUnload = [this] { Form_Unload(); };
    const auto bigLabels = BigLabels();
    const auto topStrips = TopStrips();
    for (int n = 1; n <= 9; ++n) {
        // The big label and the strip of a cell share this handler, and n is captured by value so
        // that each pair keeps its own square. While an attack is under way the click is dropped,
        // not queued.
        const auto move = [this, n] {
            if (!AttackUnderWay()) SquareMove(host_.Game(), n);
        };
        // Squares count from 1 and the arrays from 0: square 9 is index 8, which is Label9 with
        // Label36 as its strip.
        Label& square = *bigLabels[static_cast<std::size_t>(n - 1)];
        Label& strip = *topStrips[static_cast<std::size_t>(n - 1)];
        square.Click = move;
        strip.Click = move;
        // The header fetches the board's labels by designer name alone, so their roles are given
        // here.
        square.SetRole("square" + std::to_string(n));
        strip.SetRole("strip" + std::to_string(n));
    }
    start.Click = [this] { Start_Click(); };
    stop.Click = [this] { Stop_Click(); };
    exitGame.Click = [this] { Close(); };
    info.Click = [this] { Info_Click(); };
    options.Click = [this] { host_.OpenOptions(); };
    killRandomSquare.Click = [this] { KillRandomSquare(host_.Field()); };
    squerpesSimplex.Click = [this] { SquerpesSimplex(host_.Field()); };
    plannedWarfare.Click = [this] { OpenWarfarePanel(host_.Field()); };
    for (const GridCell& cell : kStrikeGrid) {
        Label& target = GetLabel(cell.label, "target" + std::to_string(cell.target));
        target.Click = [this, n = cell.target] { Strike(host_.Field(), n); };
    }
    cancelAttack.Click = [this] { CancelAttack(host_.Field()); };
    const std::array<OptionButton*, 4> weapons = Weapons();
    // The option number is the place in Weapons() plus one, so 1 is atomicBomb and 4 is
    // cancelAttack. Reordering that array changes which number reaches ShowWeaponHelp.
    for (int option = 1; option <= 4; ++option)
        weapons[static_cast<std::size_t>(option - 1)]->MouseMove = [this, option] {
            ShowWeaponHelp(host_.Field(), option);
        };
    scoreTimerX.OnTimer = [this] { ScoreCounterRun(scoreX, scoreTimerX); };
    scoreTimerO.OnTimer = [this] { ScoreCounterRun(scoreO, scoreTimerO); };
    roundReset.OnTimer = [this] { RoundReset(host_.Game()); };
    MakeAccessible();
    // Start is the window's default action: the focus starts there, so that the first Space
    // starts a game rather than pressing whatever button was made first (Exit).
    start.SetFocus();
}

// Searches the table by target, so 4 gives Label17. A number outside 1 to 9 matches nothing and
// ends in the exception.
Label& MainWindow::StrikeCell(int target) const {
    for (const GridCell& cell : kStrikeGrid)
        if (cell.target == target) return GetLabel(cell.label);
    throw std::out_of_range("no strike cell aims at square " + std::to_string(target));
}

// The order matters: the size is set before the window is centred, and the shop is placed last
// because it takes its position from where this window ended up.
void MainWindow::Form_Load() {
    SetWidth(kNormalWidth);
    SetHeight(kNormalHeight);
    CentreForm(*this);
    MakeTopmost(*this);
    ShopWindow& shop = host_.Shop();
    shop.Show();
    shop.SetTop(Top());
    // With Left() at 5000 the shop's left edge goes to 2200; nearer the screen's edge than the
    // offset, the result is negative.
    shop.SetLeft(Left() - kShopOffset);
}

// Closing this window ends the whole program, whatever other windows are open. The music is
// stopped first, while the host is still there to be asked.
void MainWindow::Form_Unload() {
    host_.StopMusic();
    EndProgram();
}

// The music comes last because its player may pump events in a loop of its own, and code after
// that call could be held up. With the sound option off, the host starts nothing and only the game
// begins.
void MainWindow::Start_Click() {
    StartGame(host_.Game());
    host_.StartMusic();
}

// The music is stopped through a callback, which leaves the moment to StopGame and keeps the game
// code unaware of the host.
void MainWindow::Stop_Click() {
    StopGame(host_.Game(), [this] { host_.StopMusic(); });
}

void MainWindow::Info_Click() {
    MsgBox(InfoPhrase(), kPlain, GAME_TEXT("MsgBox", "info"));
    MsgBox(BugsPhrase(), kPlain, GAME_TEXT("MsgBox", "bugs"));
}

} // namespace qtt
