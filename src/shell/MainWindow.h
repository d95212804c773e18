#pragma once
#include <array>

#include "core/GameState.h"
#include "forms/Form.h"
#include "forms/Timer.h"

namespace qtt {

class App;

extern const ControlSpec kForm1Layout[];
extern const std::size_t kForm1LayoutSize;

// The author's addresses, shown in the caption and the Info boxes.
inline constexpr const char* kWebAddress = "https://quarntactoe.example.org/";
inline constexpr const char* kMailAddress = "bugs@quarntactoe.example.org";

// The main window: the board, the status line, the scores, the commands and the two panels the
// attacks uncover by growing the window.
class Form1 : public Form {
public:
    explicit Form1(App& app);

    // The board: big labels and the top strips across each cell, Square n in Label n.
    std::array<Label*, 9> BigLabels() const;
    std::array<Label*, 9> TopStrips() const;

    Label& Label10 = GetLabel("Label10");
    Label& Label11 = GetLabel("Label11");
    Label& Label12 = GetLabel("Label12");
    Label& Label13 = GetLabel("Label13");
    Label& Label14 = GetLabel("Label14");
    Label& Label15 = GetLabel("Label15");
    Label& Label25 = GetLabel("Label25");
    Label& Label26 = GetLabel("Label26");
    Label& Label27 = GetLabel("Label27");
    TextBox& Text1 = GetText("Text1");
    CommandButton& Command1 = GetButton("Command1");
    CommandButton& Command2 = GetButton("Command2");
    CommandButton& Command3 = GetButton("Command3");
    CommandButton& Command4 = GetButton("Command4");
    CommandButton& Command5 = GetButton("Command5");
    CommandButton& Command6 = GetButton("Command6");
    CommandButton& Command7 = GetButton("Command7");
    CommandButton& Command8 = GetButton("Command8");
    Frame& Frame4 = GetFrame("Frame4");
    Frame& Frame5 = GetFrame("Frame5");
    OptionButton& Option1 = GetOption("Option1");
    OptionButton& Option2 = GetOption("Option2");
    OptionButton& Option3 = GetOption("Option3");
    OptionButton& Option4 = GetOption("Option4");
    Timer Timer1{"Timer1"};
    Timer Timer2{"Timer2"};
    Timer Timer3{"Timer3"};

private:
    // Keyboard play and what a screen reader reads (MainWindowAccess.cpp).
    void MakeAccessible();
    bool BoardKey(const KeyStroke& stroke);

    void Form_Load();
    void Form_Unload();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command7_Click();

    App& app_;
};

// The two Info boxes' texts.
std::string InfoText();
std::string BugsText();

} // namespace qtt
