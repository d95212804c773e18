// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

#include "words/Phrase.h"

namespace qtt {

class Form;
class Control;

// What a window shows or tells assistive technology that a player at another seat must see and
// hear too. Each is read back from the window or control it names, as it is now.
enum class Seen : std::uint8_t {
    // of a window
    Caption,
    Left,
    Top,
    Width,
    Height,
    Shown,
    Unloaded,
    State,
    Topmost,
    TabOrder,
    // of a control
    Enabled,
    Visible,
    LabelCaption, // a label's caption, announced
    QuietCaption, // a label's caption, only shown
    Value,
    Text,
    AccessibleName,
    AccessibleDescription,
    Description, // what a described label's description reads now
    Live,
    AccessibleHidden,
};

// Someone watching every change the game makes to what its players see and hear: a second seat
// at another computer. The game runs the same with or without one; without, nothing is told.
class Onlooker {
public:
    virtual ~Onlooker() = default;
    virtual void Made(const Form& form) = 0; // laid out afresh, before its code dresses it
    virtual void Gone(const Form& form) = 0;
    virtual void Saw(const Form& form, Seen what) = 0;
    virtual void Saw(const Control& control, Seen what) = 0;
    virtual void BoxOpened(const Phrase& text, int style, const Phrase& title) = 0;
    virtual void BoxClosed() = 0;
    virtual void Music(bool playing) = 0;
};

// nullptr, the usual game, takes the onlooker away.
void InstallOnlooker(Onlooker* onlooker);
Onlooker* TheOnlooker();

template <class T> void TellOnlooker(const T& seen, Seen what) {
    if (Onlooker* onlooker = TheOnlooker()) onlooker->Saw(seen, what);
}

} // namespace qtt
