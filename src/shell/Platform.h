// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>

namespace qtt {

// The game places its windows itself (the shop beside the main window, centred windows, the
// cut-scene re-centred as it widens), which a native Wayland client may not do.
struct PlatformChoice {
    std::string platform; // the windowing platform to ask for; empty: leave it to the toolkit
    std::string warning;  // one line for the player, or empty
};

// Given the environment's QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY (null when unset): the
// player's own choice stands; a session that offers an X display beside Wayland gets the X
// display; Wayland alone is used natively, with a warning.
PlatformChoice ChoosePlatform(const char* chosen, const char* waylandDisplay, const char* xDisplay);

// Applies the choice for this process before the application object exists.
void ChoosePlatformFromEnvironment();

// The menu entry the package installs, quarn-tac-toe.desktop, without its ending.
inline constexpr const char* kDesktopEntry = "quarn-tac-toe";

// Names the program once the application object exists: X matches its windows to the menu
// entry by their class (the entry's StartupWMClass, the application's name), a Wayland dock or
// a portal by the application id, which is the entry's name.
void NameTheProgram();

} // namespace qtt
