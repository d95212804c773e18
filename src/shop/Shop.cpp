// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shop/Shop.h"
#include "words/Words.h"

#include <cstdlib>
#include <optional>

#include "core/Numbers.h"
#include "forms/MessageBox.h"

namespace qtt {
namespace {

// Sells an item to the player whose turn the status caption shows: the price comes off first, then
// the item's effect starts. Buying and the bonus key both find that player through Buyer and do
// nothing when it returns none. The balance is read from the player's money caption and written
// back there.
constexpr int kBonusKey = '1';
constexpr double kBonus = 1000;

// The shop serves only under a turn text, never under a result or "Turn Wasted".
std::optional<Player> Buyer(const GameState& game) {
    const std::string status = game.status.Caption();
    if (status == text::kXsTurn) return PlayerX(game);
    if (status == text::kOsTurn) return PlayerO(game);
    return std::nullopt;
}

double PriceOf(Item item) {
    switch (item) {
    case Item::Sniper: return 300;
    case Item::TakeASquare: return 50;
    case Item::HydrogenBomb: return 100;
    }
    std::abort(); // not an Item at all
}

} // namespace

void Buy(GameState& game, Item item, const std::function<void()>& showCutScene) {
    const std::optional<Player> buyer = Buyer(game);
    if (!buyer) return;
    const double price = PriceOf(item);
    const double money = ReadNumber(buyer->money.Caption());
    // Exact money is enough: 300 buys the Sniper and leaves 0, while 299 stops here with nothing
    // taken.
    if (money < price) {
        MsgBox(GAME_TEXT("MsgBox", "Not enough money."), kPlain, GAME_TEXT("MsgBox", "money"));
        return;
    }
    buyer->money.SetCaption(NumberText(money - price));
    switch (item) {
    case Item::Sniper:
        // An empty callback skips only the scene; the two enables below still run.
        if (showCutScene) showCutScene();
        buyer->scoreTimer.SetEnabled(true);
        game.roundReset.SetEnabled(true);
        break;
    case Item::TakeASquare:
        game.pendingTake.SetText(buyer->mark);
        MsgBox(GAME_TEXT("MsgBox", "choose a square"), kPlain, GAME_TEXT("MsgBox", "square"));
        break;
    case Item::HydrogenBomb:
        game.roundReset.SetEnabled(true);
        // The turn passes here, so Buyer then finds the other player; the other two cases set no
        // status.
        game.status.SetCaption(buyer->otherTurnText);
        break;
    }
}

void BonusKey(GameState& game, int keyAscii) {
    if (keyAscii != kBonusKey) return;
    if (const std::optional<Player> player = Buyer(game))
        player->money.SetCaption(AddToNumber(player->money.Caption(), kBonus));
}

} // namespace qtt
