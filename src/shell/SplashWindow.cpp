// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/SplashWindow.h"
#include "words/Words.h"

#include <array>

#include "forms/Wait.h"
#include "shell/MainWindow.h"
#include "shell/OptionSettings.h"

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
    {"Label2", Kind::Label, "", 120, 3600, 2295, 255,
     GAME_TEXT("Form3", "-The true crime is if you lose..."), kOverPicture},
    {"Label1", Kind::Label, "", 120, 3840, 4575, 255,
     GAME_TEXT("Form3", "-Loading Forms, Settings"), kOverPicture},
};

} // namespace

WindowDesign SplashWindow::Design() { return {kForm3, kForm3Layout}; }

SplashWindow::SplashWindow(SplashHost& host) : Form(kForm3, kForm3Layout), host_(host) {
    OnLoad = [this] { Form_Load(); };
    // The picture, described for a screen reader in a few words.
    //~ read-by screen reader
    GetImage("Image1", "picture").SetAccessibleName(GAME_TEXT("Form3", "quarn tac toe"));
    //~ read-by screen reader
    GetImage("Image1").SetAccessibleDescription(
        GAME_TEXT("Form3", "Title picture: a tic-tac-toe board of crosses and noughts, hit by an "
                           "explosion"));
    loadingTimer.OnTimer = [this] { ShowLoading(); };
}

void SplashWindow::Form_Load() {
    CentreForm(*this);
    MakeTopmost(*this);
    loadingTimer.SetEnabled(true);
}

void SplashWindow::AddDot() {
    dots_ += '.';
    //~ shown-in Label1
    //~ longest-part ......
    progress.SetCaption(Phrase{GAME_TEXT("Form3", "-Loading Forms, Settings%1"), {dots_}});
}

void SplashWindow::ShowLoading() {
    Wait(2);
    // Each attack's switch is read in turn, a dot apiece.
    const AttackSwitches allowed = ReadAttackSwitches([this] {
        AddDot();
        Wait(0.1);
    });
    AddDot();
    Wait(0.1);
    // Then applied to the attack buttons. The first touch of the main window creates it; its
    // Load shows the shop.
    for (std::size_t i = 0; i < allowed.size(); ++i) {
        kAttackSwitches[i].button(host_.Main()).SetEnabled(allowed[i]);
        if (i + 1 < allowed.size()) {
            AddDot();
            Wait(0.2);
        }
    }
    //~ shown-in Label1
    progress.SetCaption(GAME_TEXT("Form3", "Done, READY TO PLAY!?"));
    Wait(0.3);
    SetState(WindowState::Minimised);
    Wait(0.1);
    host_.Main().Show();
    loadingTimer.SetEnabled(false);
    Close();
}

} // namespace qtt
