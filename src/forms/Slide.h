// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

#include "forms/Form.h"

namespace qtt {

// Which outer size of a window a slide changes.
enum class SizeEdge : std::uint8_t { Width, Height };

// When the limit is tested: before each step, so that a window already at its limit stays as it
// is, or after each step, so that the window always moves at least once.
enum class LimitTest : std::uint8_t { BeforeEachStep, AfterEachStep };

// A window growing or shrinking by a fixed step with a pause after each one, as the panels and
// the cut-scene do. The step count follows from the sizes read back, which are whole pixels.
struct Slide {
    SizeEdge edge;
    double step;  // twips a step: positive grows, negative shrinks
    double pause; // seconds after each step
    double limit; // growing goes on while below it, shrinking while above it
    LimitTest test;
    bool recentre = false; // centre the window on the screen after each step
};

void SlideWindow(Form& window, const Slide& slide);

} // namespace qtt
