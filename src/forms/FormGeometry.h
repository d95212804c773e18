// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "forms/Layout.h"

namespace qtt {

// The fixed non-client frame of a window with a border and a caption bar, in pixels.
struct FrameSize {
    int left, top, right, bottom;
};

// The frame a border style adds to the client area, whatever frame the window manager draws.
FrameSize FrameOf(Border border);

} // namespace qtt
