// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cmath>

#include "forms/Layout.h"

namespace qtt {

// 1440 twips to the inch at 96 pixels to the inch.
inline constexpr double kTwipsPerPixel = 15.0;

inline int ToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double ToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// Point sizes become pixel sizes at 96 dots per inch, whatever the screen reports, so texts
// keep fitting their twip-sized labels.
inline int FontPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

// The fixed non-client frame of a window with a border and a caption bar, in pixels.
struct FrameSize {
    int left, top, right, bottom;
};

// The frame a border style adds to the client area, whatever frame the window manager draws.
FrameSize FrameOf(Border border);

} // namespace qtt
