// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shop/ShopWindow.h"
#include "words/Words.h"

namespace qtt {
namespace {

const FormSpec kForm4{.name = "Form4",
                      //~ shown-in title bar
                      .caption = GAME_TEXT("Form4", "Item To Buy"),
                      .border = Border::FixedSingle,
                      .clientWidth = 2655,
                      .clientHeight = 1935,
                      .closeBox = false,
                      .minButton = false,
                      .showInTaskbar = false};

const Props kOnFrame{.transparent = true};

// clang-format off
const ControlSpec kForm4Layout[] = {
    // name, kind, parent, left, top, width, height, caption, properties
    {"Frame1", Kind::Frame, "", 0, 0, 2655, 1935, ""},
    {"Label1", Kind::Label, "Frame1", 120, 240, 375, 255, GAME_TEXT("Form4", "X: $"), kOnFrame},
    {"Label3", Kind::Label, "Frame1", 480, 240, 1815, 255, "0", kOnFrame},
    {"Label2", Kind::Label, "Frame1", 120, 480, 375, 255, GAME_TEXT("Form4", "O: $"), kOnFrame},
    {"Label4", Kind::Label, "Frame1", 480, 480, 1815, 255, "0", kOnFrame},
    {"Option1", Kind::OptionButton, "Frame1", 120, 720, 2175, 255, GAME_TEXT("Form4", "Sniper ($300)"), {.value = true}},
    {"Option3", Kind::OptionButton, "Frame1", 120, 960, 2415, 255, GAME_TEXT("Form4", "Hydrogen Bomb ($100)")},
    {"Option2", Kind::OptionButton, "Frame1", 120, 1200, 2415, 255, GAME_TEXT("Form4", "Take A Square ($50)")},
    {"Command1", Kind::CommandButton, "Frame1", 120, 1560, 2415, 255, GAME_TEXT("Form4", "Buy"), {.isDefault = true}},
};
// clang-format on

} // namespace

WindowDesign ShopWindow::Design() { return {kForm4, kForm4Layout}; }

ShopWindow::ShopWindow(ShopHost& host) : Form(kForm4, kForm4Layout), host_(host) {
    // The focused Sniper option is the one the main window's hint about the key "1" means.
    SetTabOrder({&sniper, &takeASquare, &hydrogenBomb, &buy});
    OnLoad = [this] { Form_Load(); };
    buy.Click = [this] { Buy_Click(); };
    for (OptionButton* option : {&sniper, &takeASquare, &hydrogenBomb})
        option->KeyPress = [this](int keyAscii) { Option_KeyPress(keyAscii); };
    // A screen reader reads each amount with its owner; the captions stay "0", "50", ...
    //~ read-by screen reader
    moneyX.SetAccessibleName(GAME_TEXT("Form4", "X's money"));
    //~ read-by screen reader
    moneyO.SetAccessibleName(GAME_TEXT("Form4", "O's money"));
    for (Label* money : {&moneyX, &moneyO})
        money->DescribeBy([](const std::string& amount) { return amount; });
}

Item ShopWindow::SelectedItem() const {
    if (takeASquare.Value()) return Item::TakeASquare;
    if (hydrogenBomb.Value()) return Item::HydrogenBomb;
    return Item::Sniper;
}

void ShopWindow::Buy_Click() {
    Buy(host_.Game(), SelectedItem(), [this] { host_.ShowCutScene(); });
}

void ShopWindow::Option_KeyPress(int keyAscii) { BonusKey(host_.Game(), keyAscii); }

void ShopWindow::Form_Load() {
    CentreForm(*this);
    MakeTopmost(*this);
}

} // namespace qtt
