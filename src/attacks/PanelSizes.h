// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "forms/Slide.h"

namespace qtt {

// The main window's outer size in twips with both panels hidden, and the sizes that uncover
// them: the virus panel below the board, the Planned Warfare panel to the right.
inline constexpr double kNormalWidth = 6150;
inline constexpr double kNormalHeight = 4020;
inline constexpr double kVirusPanelHeight = 5000;
inline constexpr double kWarfarePanelWidth = 8055;

// Each step moves an edge by one pixel and waits for the next clock step. Opening tests its
// limit after each step and closing before, so that closing a closed panel never leaves the
// window a pixel short.
// clang-format off
inline constexpr Slide kVirusPanelOpening{SizeEdge::Height, 10, 1e-9, kVirusPanelHeight, LimitTest::AfterEachStep};
inline constexpr Slide kVirusPanelClosing{SizeEdge::Height, -10, 1e-9, kNormalHeight, LimitTest::BeforeEachStep};
inline constexpr Slide kWarfarePanelOpening{SizeEdge::Width, 20, 1e-15, kWarfarePanelWidth, LimitTest::AfterEachStep};
inline constexpr Slide kWarfarePanelClosing{SizeEdge::Width, -20, 1e-15, kNormalWidth, LimitTest::BeforeEachStep};
// clang-format on

} // namespace qtt
