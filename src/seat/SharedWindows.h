// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Layout.h"

namespace qtt::seat {

// The windows both seats show, as designed, in the order the seats number them; and the one
// control that, at the guest's seat, leaves the game instead of acting on it (the Exit button).
struct SharedWindows {
    std::vector<WindowDesign> windows;
    std::string leaveWindow;
    std::string leaveControl;

    // The most a window of the game measures, outer size in twips: what its layout holds, with
    // room for what the game's code makes of it. No real game sends a size beyond.
    struct Size {
        double width, height;
    };
    Size Largest(std::uint8_t window) const;

    // The window's number, from its designer name; none for a window that is not shared.
    std::optional<std::uint8_t> Number(const std::string& name) const;
    // What both seats must have alike to play together: the wire's format (FormatSample) and
    // every layout.
    std::string Fingerprint() const;
    // The same over a given wire format, for a build that writes differently.
    std::string Fingerprint(std::string_view format) const;
};

} // namespace qtt::seat
