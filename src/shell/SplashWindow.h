#pragma once
#include "forms/Form.h"
#include "forms/Timer.h"

namespace qtt {

class App;

// The window the program opens with: a picture and a progress line for about three seconds,
// while the attack settings are read and applied and the main window is made ready.
class Form3 : public Form {
public:
    explicit Form3(App& app);

    Label& Label1 = GetLabel("Label1"); // the progress line
    Label& Label2 = GetLabel("Label2");
    Image& Image1 = GetImage("Image1");
    Timer Timer1{"Timer1"};

private:
    void Form_Load();
    void Timer1_Timer();

    App& app_;
};

} // namespace qtt
