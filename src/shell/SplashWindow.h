// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "forms/Form.h"
#include "forms/Timer.h"

namespace qtt {

class MainWindow;

// What the splash window asks of the program around it: the main window it makes ready.
class SplashHost {
public:
    virtual ~SplashHost() = default;
    virtual MainWindow& Main() = 0;
};

// The window the program opens with: a picture and a progress line for about three seconds,
// while the attack settings are read and applied and the main window is made ready.
class SplashWindow : public Form {
public:
    // The window as designed, for a seat that builds it without this code.
    static WindowDesign Design();
    explicit SplashWindow(SplashHost& host);

    Label& progress = GetLabel("Label1", "progress");
    Timer loadingTimer{"Timer1"}; // runs the loading once the window is up

private:
    void Form_Load();
    void ShowLoading();
    void AddDot();

    SplashHost& host_;
    std::string dots_; // the progress line's dots so far
};

} // namespace qtt
