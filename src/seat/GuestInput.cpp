// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seat/GuestInput.h"

#include "forms/Form.h"
#include "forms/MessageBox.h"
#include "seat/Mirrored.h"

namespace qtt::seat {
namespace {

bool Takes(const Control& control, Act act) {
    const Answers answers = AnswersOf(control.ControlKind());
    switch (act) {
    // A label the game does not listen to is no target: nothing would happen locally.
    case Act::Click:
        return answers.click == Clicks::Always ||
               (answers.click == Clicks::WhereListened && control.Click);
    case Act::KeyPress: return answers.keyPress;
    case Act::MouseMove: return answers.mouseMove;
    case Act::Key:
    case Act::AnswerBox:
    case Act::Close: return false; // of a window or the game, not a control
    }
    return false;
}

KeyStroke StrokeOf(const Input& input) {
    return KeyStroke{.key = input.key,
                     .shift = input.shift,
                     .control = input.ctrl,
                     .alt = input.alt,
                     .keypad = input.keypad,
                     .repeat = input.repeat};
}

// A click, a key press or the pointer's move on a control of a window the host's player could
// reach now.
Outcome ActOnControl(const Input& input, Control& control) {
    if (!control.ShownInWindow()) return Outcome::ControlNotShown;
    if (!control.Enabled()) return Outcome::ControlDisabled;
    if (!Takes(control, input.act)) return Outcome::NotForThisControl;
    if (input.act == Act::Click) {
        control.Press();
    } else if (input.act == Act::KeyPress) {
        if (input.key < 1 || input.key > 255) return Outcome::NotForThisControl;
        control.RaiseKeyPress(input.key);
    } else {
        control.RaiseMouseMove();
    }
    return Outcome::Acted;
}

// A close box, a key or a control's act, in a window the host's player could reach now.
Outcome ActInWindow(const Input& input, Form& form, const SharedWindows& shared) {
    if (input.act == Act::Close) {
        if (!shared.windows[input.window].form.closeBox || form.Name() == shared.leaveWindow)
            return Outcome::NoCloseBox;
        form.Close();
        return Outcome::Acted;
    }
    if (input.act == Act::Key) {
        if (input.key < 0 || input.key > 255) return Outcome::NotForThisControl;
        if (form.KeyDown) form.KeyDown(StrokeOf(input));
        return Outcome::Acted;
    }
    const auto& controls = form.Controls();
    if (input.control >= controls.size()) return Outcome::NoSuchControl;
    return ActOnControl(input, *controls[input.control]);
}

} // namespace

Outcome ActOn(const Input& input, const HostMirror& windows) {
    if (input.act == Act::AnswerBox) return AnswerBox() ? Outcome::Acted : Outcome::NoBox;
    Form* form = windows.Window(input.window);
    if (!form) return Outcome::NoSuchWindow;
    if (!form->Loaded() || !form->IsVisible() || form->State() == WindowState::Minimised)
        return Outcome::WindowNotShown;
    if (BoxOpen()) return Outcome::BoxOpen;
    return ActInWindow(input, *form, windows.Shared());
}

} // namespace qtt::seat
