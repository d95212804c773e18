// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "core/GameState.h"
#include "forms/Form.h"
#include "shop/Shop.h"

namespace qtt {

// What the shop needs of the rest of the program.
class ShopHost {
public:
    virtual ~ShopHost() = default;
    virtual GameState& Game() = 0;
    virtual void ShowCutScene() = 0;
};

// The shop: both players' money and the three items, kept above every other window.
class ShopWindow : public Form {
public:
    // The window as designed, for a seat that builds it without this code.
    static WindowDesign Design();
    explicit ShopWindow(ShopHost& host);

    Label& moneyX = GetLabel("Label3", "moneyX");
    Label& moneyO = GetLabel("Label4", "moneyO");
    OptionButton& sniper = GetOption("Option1", "sniper");
    OptionButton& takeASquare = GetOption("Option2", "takeASquare");
    OptionButton& hydrogenBomb = GetOption("Option3", "hydrogenBomb");
    CommandButton& buy = GetButton("Command1", "buy");

    Item SelectedItem() const;

private:
    void Form_Load();
    void Buy_Click();
    void Option_KeyPress(int keyAscii);

    ShopHost& host_;
};

} // namespace qtt
