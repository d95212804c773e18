// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <array>

#include "core/GameState.h"
#include "forms/Form.h"
#include "forms/Timer.h"

namespace qtt {

struct Battlefield;
class ShopWindow;

// What the main window asks of the program around it: the game it shows, the field its attacks
// strike, the shop it places beside itself, the options and the music.
class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;
    virtual GameState& Game() = 0;
    virtual Battlefield& Field() = 0;
    virtual ShopWindow& Shop() = 0;
    virtual void OpenOptions() = 0;
    virtual void StartMusic() = 0;
    virtual void StopMusic() = 0;
};

extern const ControlSpec kForm1Layout[];
extern const std::size_t kForm1LayoutSize;

// The author's addresses, shown in the caption and the Info boxes.
inline constexpr const char* kWebAddress = "https://quarntactoe.example.org/";
inline constexpr const char* kMailAddress = "bugs@quarntactoe.example.org";

// The main window: the board, the status line, the scores, the commands and the two panels the
// attacks uncover by growing the window.
class MainWindow : public Form {
public:
    // The window as designed, for a seat that builds it without this code.
    static WindowDesign Design();
    // The Exit button's designer name, by which a seat's copy of the window finds it.
    static constexpr const char* kExitGame = "Command3";
    explicit MainWindow(MainWindowHost& host);

    // The board: big labels and the top strips across each cell, Square n in Label n.
    std::array<Label*, 9> BigLabels() const { return squares_; }
    std::array<Label*, 9> TopStrips() const { return strips_; }

    // The controls the game reads and writes, by role; the layout keeps the designer's names.
    Label& status = GetLabel("Label10", "status");
    Label& scoreX = GetLabel("Label13", "scoreX");
    Label& scoreO = GetLabel("Label14", "scoreO");
    TextBox& pendingTake =
        GetText("Text1", "pendingTake"); // hidden: "0", or the mark bought with Take A Square
    CommandButton& start = GetButton("Command1", "start");
    CommandButton& stop = GetButton("Command2", "stop");
    CommandButton& exitGame = GetButton(kExitGame, "exitGame");
    CommandButton& info = GetButton("Command4", "info");
    CommandButton& killRandomSquare = GetButton("Command5", "killRandomSquare");
    CommandButton& squerpesSimplex = GetButton("Command6", "squerpesSimplex");
    CommandButton& options = GetButton("Command7", "options");
    CommandButton& plannedWarfare = GetButton("Command8", "plannedWarfare");
    Frame& virusPanel = GetFrame("Frame4", "virusPanel");
    Label& virusMessage = GetLabel("Label15", "virusMessage");
    Frame& warfarePanel = GetFrame("Frame5", "warfarePanel");
    OptionButton& atomicBomb = GetOption("Option1", "atomicBomb");
    OptionButton& napalmSweep = GetOption("Option2", "napalmSweep");
    OptionButton& missile = GetOption("Option3", "missile");
    OptionButton& cancelAttack = GetOption("Option4", "cancelAttack");
    Label& weaponHelp = GetLabel("Label26", "weaponHelp");
    Label& sniperHint = GetLabel("Label27", "sniperHint");
    Timer scoreTimerX{"Timer1"};
    Timer scoreTimerO{"Timer2"};
    Timer roundReset{"Timer3"};

    // The Planned Warfare panel: the strike grid's cell aimed at a square, and the weapon options
    // from Atomic Bomb to Cancel Attack.
    Label& StrikeCell(int target) const;
    std::array<OptionButton*, 4> Weapons() {
        return {&atomicBomb, &napalmSweep, &missile, &cancelAttack};
    }

private:
    // clang-format off
    const std::array<Label*, 9> squares_{
        &GetLabel("Label1"), &GetLabel("Label2"), &GetLabel("Label3"),
        &GetLabel("Label4"), &GetLabel("Label5"), &GetLabel("Label6"),
        &GetLabel("Label7"), &GetLabel("Label8"), &GetLabel("Label9")};
    const std::array<Label*, 9> strips_{
        &GetLabel("Label28"), &GetLabel("Label29"), &GetLabel("Label30"),
        &GetLabel("Label31"), &GetLabel("Label32"), &GetLabel("Label33"),
        &GetLabel("Label34"), &GetLabel("Label35"), &GetLabel("Label36")};
    // clang-format on

    // Keyboard play and what a screen reader reads (MainWindowAccess.cpp).
    void MakeAccessible();
    bool BoardKey(const KeyStroke& stroke);

    void Form_Load();
    void Form_Unload();
    void Start_Click();
    void Stop_Click();
    void Info_Click();

    MainWindowHost& host_;
};

// The two Info boxes' texts.
Phrase InfoPhrase();
Phrase BugsPhrase();

} // namespace qtt
