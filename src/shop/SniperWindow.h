#pragma once
#include "forms/Form.h"
#include "forms/Timer.h"

namespace qtt {

// The Sniper's cut-scene: the rifleman fires three flashes, then the window widens to both
// sides to uncover the target that was hit, and closes itself.
class Form5 : public Form {
public:
    Form5();

    Image& Image1 = GetImage("Image1"); // the night scene
    Image& Image2 = GetImage("Image2"); // the target after the shot
    Image& Image3 = GetImage("Image3"); // the muzzle flash
    Timer Timer1{"Timer1"};

private:
    void Form_Load();
    void Timer1_Timer();
};

} // namespace qtt
