// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <optional>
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

// Where a D-Bus address list leads first, when that is a local socket:
// "unix:path=/run/user/1000/bus" or "unix:abstract=/tmp/dbus-x" (escaped bytes as %xx, other keys
// such as the guid skipped). Other transports, or none, give no place: the toolkit is left to them.
struct BusSocket {
    std::string name;
    bool abstract = false;
};
std::optional<BusSocket> BusSocketOf(const char* addresses);

// How a session bus meets a first greeting: no bus there (the toolkit finds that out at once by
// itself), an answer, or silence within the time a bus has to answer (a stuck desktop session).
enum class BusReply : std::uint8_t { NoBus, Answers, Silent };
BusReply GreetBus(const BusSocket& bus, int budgetMs);

// Before the application object exists: a session bus that accepts and never answers would hold
// the first window back for as long as it is stuck (the accessibility bridge waits for it), so
// the game goes on without that bus, and without a screen reader, saying so.
void StepAroundAStuckSessionBus();

// The menu entry the package installs, quarn-tac-toe.desktop, without its ending.
inline constexpr const char* kDesktopEntry = "quarn-tac-toe";

// Names the program once the application object exists: X matches its windows to the menu
// entry by their class (the entry's StartupWMClass, the application's name), a Wayland dock or
// a portal by the application id, which is the entry's name.
void NameTheProgram();

} // namespace qtt
