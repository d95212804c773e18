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
class Form4 : public Form {
public:
    explicit Form4(ShopHost& host);

    Label& Label3 = GetLabel("Label3");              // X's money
    Label& Label4 = GetLabel("Label4");              // O's money
    OptionButton& Option1 = GetOption("Option1");    // Sniper
    OptionButton& Option2 = GetOption("Option2");    // Take A Square
    OptionButton& Option3 = GetOption("Option3");    // Hydrogen Bomb
    CommandButton& Command1 = GetButton("Command1"); // Buy

    Item SelectedItem() const;

private:
    void Form_Load();
    void Command1_Click();
    void Option_KeyPress(int keyAscii);

    ShopHost& host_;
};

} // namespace qtt
