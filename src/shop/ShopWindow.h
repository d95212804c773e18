#pragma once
#include "Form.h"

namespace qtt {

// The shop: both players' money and the three items, kept above every other window.
class Form4 : public Form {
public:
    Form4();

    Label& Label3 = GetLabel("Label3"); // X's money
    Label& Label4 = GetLabel("Label4"); // O's money
    OptionButton& Option1 = GetOption("Option1"); // Sniper
    OptionButton& Option2 = GetOption("Option2"); // Take A Square
    OptionButton& Option3 = GetOption("Option3"); // Hydrogen Bomb
    CommandButton& Command1 = GetButton("Command1"); // Buy

private:
    void Form_Load();
};

} // namespace qtt
