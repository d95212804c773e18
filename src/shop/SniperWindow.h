// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "forms/Form.h"
#include "forms/Timer.h"

namespace qtt {

// The Sniper's cut-scene: the rifleman fires three flashes, then the window widens to both
// sides to uncover the target that was hit, and closes itself.
class SniperWindow : public Form {
public:
    // The window as designed, for a seat that builds it without this code.
    static WindowDesign Design();
    SniperWindow();

    Image& muzzleFlash = GetImage("Image3", "muzzleFlash");
    Timer sceneTimer{"Timer1"}; // plays the scene once the window is up

private:
    void Form_Load();
    void PlayScene();
};

} // namespace qtt
