#include "shell/OptionsWindow.h"

#include "paths/ProgramFiles.h"
#include "settings/Settings.h"

namespace qtt {
namespace {

const FormSpec kForm2{.name = "Form2",
                      .caption = "Program Options",
                      .border = Border::FixedSingle,
                      .clientWidth = 5655,
                      .clientHeight = 1215,
                      .closeBox = true,
                      .minButton = false,
                      .showInTaskbar = false};

const Props kSelected{.value = true};

const ControlSpec kForm2Layout[] = {
    // name, kind, parent, left, top, width, height, caption, properties
    {"Frame1", Kind::Frame, "", 0, 0, 5655, 1215, ""},
    {"Frame2", Kind::Frame, "Frame1", 120, 120, 1815, 975, "Player Options"},
    {"Option1", Kind::OptionButton, "Frame2", 120, 240, 1575, 255, "Human/Human", kSelected},
    {"Option2", Kind::OptionButton, "Frame2", 120, 600, 1575, 255, "Computer/Human"},
    {"Frame3", Kind::Frame, "Frame1", 2040, 120, 1335, 975, "Game Sound"},
    {"Option3", Kind::OptionButton, "Frame3", 120, 240, 615, 255, "On", kSelected},
    {"Option4", Kind::OptionButton, "Frame3", 120, 600, 615, 255, "Off"},
    {"Frame4", Kind::Frame, "Frame1", 3480, 120, 2055, 975, "Destruction Controls"},
    {"Check1", Kind::CheckBox, "Frame4", 120, 240, 975, 255, "Random", kSelected},
    {"Check2", Kind::CheckBox, "Frame4", 120, 490, 975, 195, "Squerpes", kSelected},
    {"Check3", Kind::CheckBox, "Frame4", 120, 720, 1815, 195, "Planned Warfare", kSelected},
};

void Write(const char* key, const char* value) {
    WriteSetting("Options", key, value, SettingsPath());
}

std::string Read(const char* key) { return ReadSetting("Options", key, SettingsPath()); }

} // namespace

Form2::Form2(Form& mainWindow, CommandButton& randomButton, CommandButton& squerpesButton,
             CommandButton& plannedButton, const MusicPlayer& music)
    : Form(kForm2, kForm2Layout), main_(mainWindow), music_(music) {
    SetTabOrder({"Option1", "Option2", "Option3", "Option4", "Check1", "Check2", "Check3"});
    OnLoad = [this] { Form_Load(); };
    OnUnload = [this] { Form_Unload(); };
    Check1.Click = [this, &randomButton] { Check_Click(Check1, "Random", randomButton); };
    Check2.Click = [this, &squerpesButton] { Check_Click(Check2, "Squerpes", squerpesButton); };
    Check3.Click = [this, &plannedButton] { Check_Click(Check3, "Planned", plannedButton); };
    Option1.Click = [this] { Option_Click("Player", "Human"); };
    Option2.Click = [this] { Option_Click("Player", "Computer"); };
    Option3.Click = [this] { Option_Click("Sound", "On"); };
    Option4.Click = [this] {
        Option_Click("Sound", "Off");
        music_.stop();
    };
}

void Form2::Form_Load() {
    CentreForm(*this);
    MakeTopmost(*this);
    const std::string random = Read("Random");
    const std::string squerpes = Read("Squerpes");
    const std::string planned = Read("Planned");
    const std::string sound = Read("Sound");
    const std::string player = Read("Player");
    // Each change runs the control's click, so a value that is not the expected one is written
    // back in its plain form.
    Check1.SetValue(random == "On");
    Check2.SetValue(squerpes == "On");
    Check3.SetValue(planned == "On");
    (sound == "On" ? Option3 : Option4).SetValue(true);
    (player == "Human" ? Option1 : Option2).SetValue(true);
}

void Form2::Form_Unload() {
    SetState(WindowState::Minimised);
    main_.SetState(WindowState::Normal);
}

void Form2::Check_Click(CheckBox& box, const char* key, CommandButton& button) {
    Write(key, box.Value() ? "On" : "Off");
    button.SetEnabled(box.Value());
}

void Form2::Option_Click(const char* key, const char* value) { Write(key, value); }

} // namespace qtt
