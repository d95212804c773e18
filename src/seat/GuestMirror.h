// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "forms/Form.h"
#include "forms/MessageBox.h"
#include "seat/Mirrored.h"
#include "seat/SharedWindows.h"
#include "seat/Wire.h"

namespace qtt::seat {

// The most boxes a real game has open at once: each waits for its answer, and only a sequence
// running on under a box (a nested wait) opens another, so never more than the game has places
// that open one.
inline constexpr std::size_t kMaxOpenBoxes = 8;

// The guest's side of the mirror: the host's windows built from the same layouts, with none of
// their code. They change only as the host tells; what the guest's player does with them goes
// back to the host as input.
class GuestMirror {
public:
    struct Seat {
        std::function<void(const Input&)> send;
        std::function<void()> leave; // the Exit button or a close box
        std::function<void(bool playing)> music;
    };
    GuestMirror(SharedWindows shared, Seat seat);
    ~GuestMirror();

    // False when the message asks for something these windows do not have: the host is not
    // one to trust, and the link goes.
    bool Apply(const Message& message);
    // Every window taken away, as before the first snapshot.
    void Clear();

    Form* Window(std::uint8_t number) const;

private:
    bool Afford(const Message& message);
    bool Apply(const Change& change);
    bool ApplyToGame(const Change& change);
    bool ApplyToWindow(Form& form, const Change& change);
    bool ApplyToControl(Control& control, const Change& change);
    void Make(std::uint8_t number);
    void PassOnPlayersActs(Form& form, std::uint8_t number);
    void PassOnActs(Control& control, std::uint8_t number, std::uint8_t place);
    void Send(Input input);
    void Leave();

    SharedWindows shared_;
    Seat seat_;
    std::vector<std::unique_ptr<Form>> windows_;
    void Forget(std::uint8_t window);
    GuestKeeping keeping_;
    std::vector<std::unique_ptr<BoxAnsweredLater>> boxes_;
    // What building windows and boxes the host has paid for and not used (see Afford).
    std::size_t building_;
    const Control* lastMoved_ = nullptr;
    std::chrono::steady_clock::time_point lastMove_{};
};

} // namespace qtt::seat
