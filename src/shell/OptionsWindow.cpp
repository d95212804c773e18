// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/OptionsWindow.h"
#include "words/Words.h"

#include "shell/MainWindow.h"

namespace qtt {
namespace {

// The client area has the same size as Frame1 in the layout below, 5655 by 1215, so that frame
// fills the window.
const FormSpec kForm2{.name = "Form2",
                      //~ shown-in title bar
                      .caption = GAME_TEXT("Form2", "Program Options"),
                      .border = Border::FixedSingle,
                      .clientWidth = 5655,
                      .clientHeight = 1215,
                      .closeBox = true,
                      .minButton = false,
                      .showInTaskbar = false};

// Marks the controls that are selected in the bare design. In the running window Form_Load
// replaces these states with the saved options.
const Props kSelected{.value = true};

// Positions count from the parent, not the window: Option3 is at 120 in Frame3, which is at 2040
// in Frame1, so it stands 2160 from the left. The names must match those the header looks up.
const ControlSpec kForm2Layout[] = {
    // name, kind, parent, left, top, width, height, caption, properties
    {"Frame1", Kind::Frame, "", 0, 0, 5655, 1215, ""},
    {"Frame2", Kind::Frame, "Frame1", 120, 120, 1815, 975, GAME_TEXT("Form2", "Player Options")},
    {"Option1", Kind::OptionButton, "Frame2", 120, 240, 1575, 255,
     GAME_TEXT("Form2", "Human/Human"), kSelected},
    {"Option2", Kind::OptionButton, "Frame2", 120, 600, 1575, 255,
     GAME_TEXT("Form2", "Computer/Human")},
    {"Frame3", Kind::Frame, "Frame1", 2040, 120, 1335, 975, GAME_TEXT("Form2", "Game Sound")},
    {"Option3", Kind::OptionButton, "Frame3", 120, 240, 615, 255, GAME_TEXT("Form2", "On"),
     kSelected},
    {"Option4", Kind::OptionButton, "Frame3", 120, 600, 615, 255, GAME_TEXT("Form2", "Off")},
    {"Frame4", Kind::Frame, "Frame1", 3480, 120, 2055, 975,
     GAME_TEXT("Form2", "Destruction Controls")},
    {"Check1", Kind::CheckBox, "Frame4", 120, 240, 975, 255, GAME_TEXT("Form2", "Random"),
     kSelected},
    {"Check2", Kind::CheckBox, "Frame4", 120, 490, 975, 195, GAME_TEXT("Form2", "Squerpes"),
     kSelected},
    {"Check3", Kind::CheckBox, "Frame4", 120, 720, 1815, 195, GAME_TEXT("Form2", "Planned Warfare"),
     kSelected},
};

} // namespace

WindowDesign OptionsWindow::Design() { return {kForm2, kForm2Layout}; }

// Each handler saves its option at once, so there is no separate step to confirm or cancel.
OptionsWindow::OptionsWindow(MainWindow& mainWindow, const Tune& tune)
    : Form(kForm2, kForm2Layout), main_(mainWindow), tune_(tune) {
    SetTabOrder({&humanHuman, &computerHuman, &soundOn, &soundOff, &allowRandom, &allowSquerpes,
                 &allowPlanned});
    OnLoad = [this] { Form_Load(); };
    OnUnload = [this] { Form_Unload(); };
    // The boxes and the switches are two tables walked side by side.
    for (std::size_t i = 0; i < attackBoxes_.size(); ++i) // NOLINT(modernize-loop-convert)
        attackBoxes_[i]->Click = [box = attackBoxes_[i], key = kAttackSwitches[i].key,
                                  &button = kAttackSwitches[i].button(main_)] {
            // OptionOn accepts nothing but the exact "On", so the spelling matters here. The main
            // window's button then follows the box without waiting for this window to close.
            WriteOption(key, box->Value() ? "On" : "Off");
            button.SetEnabled(box->Value());
        };
    humanHuman.Click = [] { WriteOption("Player", "Human"); };
    computerHuman.Click = [] { WriteOption("Player", "Computer"); };
    soundOn.Click = [] { WriteOption("Sound", "On"); };
    // Switching the sound off silences a running tune at once. Switching it on only saves the
    // option; the tune waits for the next StartMusic().
    soundOff.Click = [this] {
        WriteOption("Sound", "Off");
        tune_.Stop();
    };
}

void OptionsWindow::Form_Load() {
    CentreForm(*this);
    MakeTopmost(*this);
    // The results come in the order of kAttackSwitches, which attackBoxes_ must share for each box
    // to get its own value.
    const AttackSwitches allowed = ReadAttackSwitches();
    const bool sound = OptionOn("Sound");
    // Anything but the exact "Human", a missing entry included, selects computerHuman.
    const bool human = ReadOption("Player") == "Human";
    // Everything is read before anything is set: each change runs the control's click, so a
    // value that is not the expected one is written back in its plain form.
    for (std::size_t i = 0; i < allowed.size(); ++i) attackBoxes_[i]->SetValue(allowed[i]);
    (sound ? soundOn : soundOff).SetValue(true);
    (human ? humanHuman : computerHuman).SetValue(true);
}

// Undoes what App::OpenOptions() did: the main window was minimised when the options opened and is
// brought back here.
void OptionsWindow::Form_Unload() {
    SetState(WindowState::Minimised);
    main_.SetState(WindowState::Normal);
}

} // namespace qtt
