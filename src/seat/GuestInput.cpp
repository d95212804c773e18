// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seat/GuestInput.h"

#include "forms/Form.h"
#include "forms/MessageBox.h"

namespace qtt::seat {
namespace {

// What each kind of control answers to, as the mouse and keyboard reach it.
struct Takes {
    Kind kind;
    bool click, keyPress, mouseMove;
};
// clang-format off
constexpr Takes kTakes[] = {
    {Kind::Label,         true,  false, true},
    {Kind::Image,         true,  false, true},
    {Kind::CommandButton, true,  false, false},
    {Kind::OptionButton,  true,  true,  true},
    {Kind::CheckBox,      true,  false, false},
    {Kind::Frame,         false, false, false},
    {Kind::Shape,         false, false, false},
    {Kind::TextBox,       false, false, false},
};
// clang-format on

bool Takes(const Control& control, Act act) {
    for (const auto& takes : kTakes) {
        if (takes.kind != control.ControlKind()) continue;
        if (act == Act::Click) {
            // A label the game does not listen to is no target: nothing would happen locally.
            const bool label =
                control.ControlKind() == Kind::Label || control.ControlKind() == Kind::Image;
            return takes.click && (!label || control.Click);
        }
        if (act == Act::KeyPress) return takes.keyPress;
        if (act == Act::MouseMove) return takes.mouseMove;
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

} // namespace

Refusal ActOn(const Input& input, const HostMirror& windows) {
    if (input.act == Act::AnswerBox) return AnswerBox() ? Refusal::Acted : Refusal::NoBox;
    Form* form = windows.Window(input.window);
    if (!form) return Refusal::NoSuchWindow;
    if (!form->Loaded() || !form->IsVisible() || form->State() == WindowState::Minimised)
        return Refusal::WindowNotShown;
    if (BoxOpen()) return Refusal::BoxOpen;
    if (input.act == Act::Close) {
        const SharedWindows& shared = windows.Shared();
        if (!shared.windows[input.window].form.closeBox || form->Name() == shared.leaveWindow)
            return Refusal::NoCloseBox;
        form->Close();
        return Refusal::Acted;
    }
    if (input.act == Act::Key) {
        if (input.key < 0 || input.key > 255) return Refusal::NotForThisControl;
        if (form->KeyDown) form->KeyDown(StrokeOf(input));
        return Refusal::Acted;
    }
    const auto& controls = form->Controls();
    if (input.control >= controls.size()) return Refusal::NoSuchControl;
    Control& control = *controls[input.control];
    if (!control.ShownInWindow()) return Refusal::ControlNotShown;
    if (!control.Enabled()) return Refusal::ControlDisabled;
    if (!Takes(control, input.act)) return Refusal::NotForThisControl;
    switch (input.act) {
    case Act::Click: control.Press(); break;
    case Act::KeyPress:
        if (input.key < 1 || input.key > 255) return Refusal::NotForThisControl;
        control.RaiseKeyPress(input.key);
        break;
    case Act::MouseMove: control.RaiseMouseMove(); break;
    default: return Refusal::NotForThisControl;
    }
    return Refusal::Acted;
}

} // namespace qtt::seat
