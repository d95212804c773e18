// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <string>

#include "seat/HostMirror.h"
#include "seat/Wire.h"

namespace qtt::seat {

// What something the guest did met at the host: Acted, or why the host did not act on it.
enum class Outcome : std::uint8_t {
    Acted,
    NoSuchWindow,
    WindowNotShown,
    BoxOpen,
    NoBox,
    NoSuchControl,
    ControlNotShown,
    ControlDisabled,
    NotForThisControl,
    NoCloseBox,
};

// Acts on what the guest's player did, exactly as the host's own mouse or keyboard would, once
// it has checked that the host's own player could have done it at this moment: the window is
// loaded and shown, no box waits for an answer (unless this is its answer), and the control is
// visible inside its window, enabled and of a kind that takes this. A close box closes only a
// window that has one, and never the one the guest leaves by: that is the guest's to leave.
Outcome ActOn(const Input& input, const HostMirror& windows);

} // namespace qtt::seat
