// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Platform.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "forms/Runtime.h"

namespace qtt {
namespace {

// Picks the windowing platform from three environment variables and passes the choice to Qt
// through QT_QPA_PLATFORM, which Qt reads when the application object is created. An empty
// variable counts as unset throughout.
bool Set(const char* value) { return value && *value; }

} // namespace

PlatformChoice ChoosePlatform(const char* chosen, const char* waylandDisplay,
                              const char* xDisplay) {
    if (Set(chosen) || !Set(waylandDisplay)) return {};
    // With both displays set, say wayland-0 and :0, the answer is xcb without a warning.
    if (Set(xDisplay)) return {"xcb", ""};
    return {"wayland", "quarn tac toe: this Wayland session offers no X display, so the game "
                       "cannot place its windows: the shop, the centring and the cut-scene are "
                       "placed by the compositor"};
}

void ChoosePlatformFromEnvironment() {
    const PlatformChoice choice = ChoosePlatform(
        std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
    // The final 1 overwrites: the variable may exist but be empty, and setenv would otherwise
    // leave it so.
    if (!choice.platform.empty()) setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
    if (!choice.warning.empty()) std::fprintf(stderr, "%s\n", choice.warning.c_str());
}

void NameTheProgram() {
    QGuiApplication::setApplicationName(kProgramTitle);
    QGuiApplication::setDesktopFileName(kDesktopEntry);
}

} // namespace qtt
