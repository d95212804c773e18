// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Onlooker.h"
#include "seat/SharedWindows.h"
#include "seat/Wire.h"

// What the mirror carries of a window and of a control, said once: each property's op, how the
// host reads it and how the guest shows it; of a control also the kinds that have it and when a
// snapshot tells it.
namespace qtt::seat {

// Where a snapshot tells a window's property: its size and place before its controls, how it
// stands and whether it shows after them.
enum class Pictured : std::uint8_t { BeforeControls, AfterControls };

struct WindowProperty {
    Op op;
    Pictured pictured;
    // At the host: the change's number, text or tab order as the window has them now.
    void (*read)(const Form& form, Change& change);
    // Whether a snapshot tells it: the window differs from what its layout builds.
    bool (*differs)(const Form& form);
    // At the guest: false for what no window of the game could be, the largest it can measure.
    bool (*show)(Form& form, const Change& change, SharedWindows::Size largest);
};
// Every property, in the order a snapshot tells them.
std::span<const WindowProperty> WindowProperties();
// nullptr for an op that is no window's property.
const WindowProperty* WindowPropertyOf(Op op);

// The op that carries what a window or control told.
Op OpOf(Seen what);

// How a kind of control takes a click at the guest's seat: never, only where the game listens
// (a label told Clickable), or always.
enum class Clicks : std::uint8_t { Never, WhereListened, Always };

// What a kind of control answers to, as the mouse and keyboard reach it: what the guest's
// copy sends and the host acts on.
struct Answers {
    Clicks click;
    bool keyPress, mouseMove;
};
Answers AnswersOf(Kind kind);

// What the guest keeps of the host's controls beyond what their widgets show, by window and
// control: options and boxes as the host has them, and what described labels' descriptions
// read now; and the way back to the host for a label that takes clicks.
struct GuestKeeping {
    using Place = std::pair<std::uint8_t, std::uint8_t>;
    std::map<Place, bool> values;
    std::map<Place, std::string> descriptions;
    std::function<void(const Input&)> send;
    void Forget(std::uint8_t window);
};

struct ControlProperty {
    Op op;
    bool flag; // its number is on or off, and nothing else
    bool (*has)(const Control& control);
    // At the host: the change's number and text as the control has them now.
    void (*read)(const Control& control, Change& change);
    // Whether a snapshot tells it: the control differs from what its layout builds.
    bool (*differs)(const Control& control);
    // At the guest, for a change whose flag is valid and whose control has it.
    void (*show)(Control& control, const Change& change, GuestKeeping& keeping);
};

// Every property, in the order a snapshot tells them.
std::span<const ControlProperty> ControlProperties();
// nullptr for an op that is no control's property.
const ControlProperty* ControlPropertyOf(Op op);

// Shows an option button or check box on or off without raising its Click: only the host's
// seat turns it.
void ShowValue(Control& control, bool on);

} // namespace qtt::seat
