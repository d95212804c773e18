#pragma once

namespace qtt {

// The main window's outer size in twips with both panels hidden, and the sizes that uncover
// them: the virus panel below the board, the Planned Warfare panel to the right.
inline constexpr double kNormalWidth = 6150;
inline constexpr double kNormalHeight = 4020;
inline constexpr double kVirusPanelHeight = 5000;
inline constexpr double kWarfarePanelWidth = 8055;

// Each animation step moves an edge by one pixel and waits for the next clock step.
inline constexpr double kHeightStep = 10;
inline constexpr double kHeightStepWait = 1e-9;
inline constexpr double kWidthStep = 20;
inline constexpr double kWidthStepWait = 1e-15;

} // namespace qtt
