#include "shell/SplashWindow.h"

#include "forms/Wait.h"
#include "paths/ProgramFiles.h"
#include "settings/Settings.h"
#include "shell/App.h"
#include "shell/MainWindow.h"

namespace qtt {
namespace {

const FormSpec kForm3{.name = "Form3",
                      .caption = "",
                      .border = Border::None,
                      .clientWidth = 4830,
                      .clientHeight = 4125,
                      .closeBox = false,
                      .minButton = false,
                      .showInTaskbar = false,
                      .blackBackground = true};

const Props kOverPicture{.transparent = true, .whiteText = true};

const ControlSpec kForm3Layout[] = {
    // name, kind, parent, left, top, width, height, caption, properties
    {"Image1", Kind::Image, "", 0, 0, 4830, 4065, "", {.picture = "splash.bmp"}},
    {"Label2", Kind::Label, "", 120, 3600, 2295, 255, "-The true crime is if you lose...",
     kOverPicture},
    {"Label1", Kind::Label, "", 120, 3840, 4575, 255, "-Loading Forms, Settings", kOverPicture},
};

std::string Setting(const char* key) { return ReadSetting("Options", key, SettingsPath()); }

// An attack can be used only when its setting is exactly "On".
bool On(const std::string& value) { return value == "On"; }

} // namespace

Form3::Form3(App& app) : Form(kForm3, kForm3Layout), app_(app) {
    OnLoad = [this] { Form_Load(); };
    // The picture, described for a screen reader in a few words.
    GetImage("Image1").SetAccessibleName("quarn tac toe");
    GetImage("Image1").SetAccessibleDescription(
        "Title picture: a tic-tac-toe board of crosses and noughts, hit by an explosion");
    Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void Form3::Form_Load() {
    CentreForm(*this);
    MakeTopmost(*this);
    Timer1.SetEnabled(true);
}

void Form3::Timer1_Timer() {
    Wait(2);
    const std::string random = Setting("Random");
    Label1.SetCaption("-Loading Forms, Settings.");
    Wait(0.1);
    const std::string squerpes = Setting("Squerpes");
    Label1.SetCaption("-Loading Forms, Settings..");
    Wait(0.1);
    const std::string planned = Setting("Planned");
    Label1.SetCaption("-Loading Forms, Settings...");
    Wait(0.1);
    Label1.SetCaption("-Loading Forms, Settings....");
    Wait(0.1);
    // The first touch of the main window creates it; its Load shows the shop.
    app_.Main().Command5.SetEnabled(On(random));
    Label1.SetCaption("-Loading Forms, Settings.....");
    Wait(0.2);
    app_.Main().Command6.SetEnabled(On(squerpes));
    Label1.SetCaption("-Loading Forms, Settings......");
    Wait(0.2);
    app_.Main().Command8.SetEnabled(On(planned));
    Label1.SetCaption("Done, READY TO PLAY!?");
    Wait(0.3);
    SetState(WindowState::Minimised);
    Wait(0.1);
    app_.Main().Show();
    Timer1.SetEnabled(false);
    Close();
}

} // namespace qtt
