// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameChecks.h"

#include <algorithm>
#include <iterator>

#include "shell/App.h"
#include "shell/MainWindow.h"
#include "shop/ShopWindow.h"
#include "sound/player/Mci.h"

namespace qtt::test {
namespace {

// Matched against Caption(), which stays English while the windows show another language, so this
// one table serves a run in any language.
const std::string kStatusTexts[] = {"Press Start", "X's Turn", "O's Turn",   "X wins",
                                    "O wins",      "Draw!",    "Turn Wasted"};
// The empty text is a free square; the last three are the pieces of the winning banner. A piece is
// accepted on whichever square it stands, as the place is not checked.
const std::string kSquareTexts[] = {"", "X", "O", "WI", "NN", "ER"};
const std::string kPendingTexts[] = {"0", "X", "O"};

// N is deduced from the table, so a text can be added to one without changing a count. The match
// is exact, case and spaces included.
template <std::size_t N> bool OneOf(const std::string& text, const std::string (&texts)[N]) {
    return std::find(std::begin(texts), std::end(texts), text) != std::end(texts);
}

bool PlainDigits(const std::string& text) {
    // all_of is true of an empty text, so emptiness is ruled out first. "50" passes; "-50" and ""
    // do not.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The game's tune is open, playing or not.
bool MusicOpen(std::string& mode) { return MciSendString("status yada mode", mode) == kMusicOk; }

// A settled score: its counter is neither waiting to run nor sliding the new number in.
std::string CheckScore(const char* who, const Label& score, const Timer& counter) {
    // A number on the move is not judged, and the empty text here means no complaint. CheckAtRest
    // closes this gap by reporting a counter that is still enabled.
    if (counter.Enabled()) return {};
    if (!PlainDigits(score.Caption()))
        return std::string(who) + " score " + Quoted(score.Caption());
    return {};
}

} // namespace

// Gives the first problem found. The windows are checked before their controls, so app.Game() is
// reached only once the main window exists and is loaded.
std::string CheckEveryEvent(App& app) {
    MainWindow* main = app.ExistingMain();
    if (!main) return "the main window is gone";
    if (!main->Loaded()) return "the main window was unloaded";
    if (!app.Shop().Loaded()) return "the shop window was unloaded";
    GameState& game = app.Game();
    if (!OneOf(game.status.Caption(), kStatusTexts))
        return "status " + Quoted(game.status.Caption());
    for (const Label* money : {&game.moneyX, &game.moneyO})
        if (!PlainDigits(money->Caption())) return "money " + Quoted(money->Caption());
    if (std::string problem = CheckScore("X's", game.scoreX, game.scoreTimerX); !problem.empty())
        return problem;
    if (std::string problem = CheckScore("O's", game.scoreO, game.scoreTimerO); !problem.empty())
        return problem;
    for (int n = 1; n <= 9; ++n)
        if (!OneOf(game.Square(n).Caption(), kSquareTexts))
            return "Square " + std::to_string(n) + " " + Quoted(game.Square(n).Caption());
    if (!OneOf(game.pendingTake.Text(), kPendingTexts))
        return "pending square " + Quoted(game.pendingTake.Text());
    // Equal states are wrong either way: both enabled or both disabled.
    if (game.start.Enabled() == game.stop.Enabled())
        return std::string("Start and Stop both ") +
               (game.start.Enabled() ? "enabled" : "disabled");
    // The music is asked about only when no game runs; during one, open and closed are both
    // accepted.
    if (std::string mode; !game.GameRunning() && MusicOpen(mode))
        return "the music is open (" + mode + ") with no game running";
    return {};
}

std::string CheckAtRest(App& app) {
    if (std::string problem = CheckEveryEvent(app); !problem.empty()) return problem;
    // The pointer can be followed because CheckEveryEvent has already returned a problem if it was
    // null.
    MainWindow& main = *app.ExistingMain();
    GameState& game = app.Game();
    if (AttackUnderWay()) return "an attack is still under way at rest";
    if (main.Height() != kNormalHeight)
        return "main window height " + std::to_string(main.Height()) + " at rest";
    if (main.Width() != kNormalWidth && main.Width() != kWarfareOpenWidth)
        return "main window width " + std::to_string(main.Width()) + " at rest";
    if (!main.cancelAttack.Enabled()) return "Cancel Attack left disabled";
    if (!main.virusMessage.Caption().empty())
        return "virus message " + Quoted(main.virusMessage.Caption());
    for (const Timer* timer : {&game.scoreTimerX, &game.scoreTimerO, &game.roundReset})
        if (timer->Enabled()) return timer->Name() + " still fired at rest";
    // Only the Start handler's loop keeps the music going, and it has returned.
    if (std::string mode; MusicOpen(mode)) return "the music is open (" + mode + ") at rest";
    // No cut-scene window, or one made and since unloaded, passes.
    if (const SniperWindow* scene = app.CutScene(); scene && scene->Loaded())
        return "the cut-scene is still open at rest";
    // The 2 are the main and shop windows, found loaded above. With the options window loaded 3
    // are expected, so a fourth is reported even though no check names it.
    const int open = 2 + (app.Options() && app.Options()->Loaded() ? 1 : 0);
    if (Form::LoadedCount() != open)
        return std::to_string(Form::LoadedCount()) + " windows loaded, " + std::to_string(open) +
               " expected";
    return {};
}

} // namespace qtt::test
