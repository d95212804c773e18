// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <array>

#include "forms/Form.h"
#include "shell/OptionSettings.h"
#include "shell/Tune.h"

namespace qtt {

// "Program Options": the player mode, the sound and the three attacks, each click saved at once.
class OptionsWindow : public Form {
public:
    // The window as designed, for a seat that builds it without this code.
    static WindowDesign Design();
    // The main window is minimised while the options are open; its attack buttons follow the
    // check boxes.
    OptionsWindow(MainWindow& mainWindow, const Tune& tune);

    OptionButton& humanHuman = GetOption("Option1", "humanHuman");
    OptionButton& computerHuman = GetOption("Option2", "computerHuman");
    OptionButton& soundOn = GetOption("Option3", "soundOn");
    OptionButton& soundOff = GetOption("Option4", "soundOff");
    CheckBox& allowRandom = GetCheck("Check1", "allowRandom");
    CheckBox& allowSquerpes = GetCheck("Check2", "allowSquerpes");
    CheckBox& allowPlanned = GetCheck("Check3", "allowPlanned");

private:
    void Form_Load();
    void Form_Unload();

    // The attacks' check boxes, in the order of their switches.
    const std::array<CheckBox*, std::size(kAttackSwitches)> attackBoxes_{
        &allowRandom, &allowSquerpes, &allowPlanned};
    MainWindow& main_;
    const Tune& tune_;
};

} // namespace qtt
