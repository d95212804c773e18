// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shop/SniperWindow.h"
#include "words/Words.h"

#include "forms/Slide.h"
#include "forms/Wait.h"

namespace qtt {
namespace {

const FormSpec kForm5{.name = "Form5",
                      .caption = "",
                      .border = Border::None,
                      .clientWidth = 2700,
                      .clientHeight = 2100,
                      .closeBox = false,
                      .minButton = false,
                      .showInTaskbar = false,
                      .blackBackground = true};

// clang-format off
const ControlSpec kForm5Layout[] = {
    // name, kind, parent, left, top, width, height, caption, properties
    {"Image1", Kind::Image, "", 0, 0, 2715, 2100, "", {.picture = "sniper.bmp"}}, // the night scene
    {"Image3", Kind::Image, "", 2400, 430, 285, 180, "", {.visible = false, .picture = "flash.bmp"}},
    {"Image2", Kind::Image, "", 3240, 0, 1800, 1485, "", {.picture = "target.bmp"}}, // after the shot
};
// clang-format on

constexpr double kSceneWidth = 2715;
constexpr int kFlashes = 3;
// Widening and re-centring together keeps the window growing to both sides.
constexpr Slide kUncoverTarget{.edge = SizeEdge::Width,
                               .step = 20,
                               .pause = 1e-15,
                               .limit = 5145,
                               .test = LimitTest::AfterEachStep,
                               .recentre = true};

} // namespace

WindowDesign SniperWindow::Design() { return {kForm5, kForm5Layout}; }

SniperWindow::SniperWindow() : Form(kForm5, kForm5Layout) {
    OnLoad = [this] { Form_Load(); };
    // The pictures, described for a screen reader in a few words.
    //~ read-by screen reader
    GetImage("Image1", "sniper").SetAccessibleName(GAME_TEXT("Form5", "Sniper"));
    GetImage("Image1").SetAccessibleDescription(
        //~ read-by screen reader
        GAME_TEXT("Form5", "A rifleman kneels under a night sky, aiming"));
    //~ read-by screen reader
    GetImage("Image3").SetAccessibleName(GAME_TEXT("Form5", "Muzzle flash"));
    //~ read-by screen reader
    GetImage("Image2", "target").SetAccessibleName(GAME_TEXT("Form5", "Target"));
    GetImage("Image2").SetAccessibleDescription(
        //~ read-by screen reader
        GAME_TEXT("Form5", "An archery target, hit in the centre"));
    sceneTimer.OnTimer = [this] { PlayScene(); };
}

void SniperWindow::Form_Load() {
    SetWidth(kSceneWidth);
    CentreForm(*this);
    MakeTopmost(*this);
    sceneTimer.SetEnabled(true);
}

void SniperWindow::PlayScene() {
    Wait(2);
    for (int flash = 0; flash < kFlashes; ++flash) {
        if (flash > 0) Wait(0.1);
        muzzleFlash.SetVisible(true);
        Wait(0.1);
        muzzleFlash.SetVisible(false);
    }
    Wait(0.9);
    SlideWindow(*this, kUncoverTarget);
    Wait(4);
    sceneTimer.SetEnabled(false);
    Close();
}

} // namespace qtt
