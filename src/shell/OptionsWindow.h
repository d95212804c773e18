#pragma once
#include "forms/Form.h"
#include "sound/MusicPlayer.h"

namespace qtt {

// "Program Options": the player mode, the sound and the three attacks, each click saved at once.
class Form2 : public Form {
public:
    // The main window is minimised while the options are open; the attack buttons follow the
    // check boxes.
    Form2(Form& mainWindow, CommandButton& randomButton, CommandButton& squerpesButton,
          CommandButton& plannedButton, const MusicPlayer& music);

    OptionButton& Option1 = GetOption("Option1"); // Human/Human
    OptionButton& Option2 = GetOption("Option2"); // Computer/Human
    OptionButton& Option3 = GetOption("Option3"); // sound on
    OptionButton& Option4 = GetOption("Option4"); // sound off
    CheckBox& Check1 = GetCheck("Check1");        // Random
    CheckBox& Check2 = GetCheck("Check2");        // Squerpes
    CheckBox& Check3 = GetCheck("Check3");        // Planned Warfare

private:
    void Form_Load();
    void Form_Unload();
    void Check_Click(CheckBox& box, const char* key, CommandButton& button);
    void Option_Click(const char* key, const char* value);

    Form& main_;
    const MusicPlayer& music_;
};

} // namespace qtt
