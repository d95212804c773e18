// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which windowing platform the game asks for in X, Wayland and mixed sessions.
#include <QGuiApplication>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "shell/Platform.h"

namespace qtt::test {
namespace {

struct Session {
    const char* what;
    const char* chosen;
    const char* wayland;
    const char* x;
    const char* platform;
    bool warns;
};

// clang-format off
const Session kSessions[] = {
    // what,                                    QT_QPA_PLATFORM, WAYLAND_DISPLAY, DISPLAY, asks for,  warns
    {"plain X session",                         nullptr,         nullptr,         ":0",    "",        false},
    {"Wayland session with XWayland",           nullptr,         "wayland-0",     ":0",    "xcb",     false},
    {"Wayland alone",                           nullptr,         "wayland-0",     nullptr, "wayland", true},
    {"Wayland with an empty DISPLAY",           nullptr,         "wayland-0",     "",      "wayland", true},
    {"the player chose Wayland",                "wayland",       "wayland-0",     ":0",    "",        false},
    {"the player chose offscreen",              "offscreen",     nullptr,         nullptr, "",        false},
    {"an empty choice counts as none",          "",              "wayland-0",     ":0",    "xcb",     false},
    {"no display at all: the toolkit says why", nullptr,         nullptr,         nullptr, "",        false},
};
// clang-format on

TEST(PlatformChoice, FollowsTheSession) {
    for (const Session& s : kSessions) {
        const PlatformChoice choice = ChoosePlatform(s.chosen, s.wayland, s.x);
        EXPECT_EQ(choice.platform, s.platform) << s.what;
        EXPECT_EQ(!choice.warning.empty(), s.warns) << s.what;
        EXPECT_EQ(choice.warning.find('\n'), std::string::npos) << s.what;
    }
}

// The desktop finds the game's menu entry, and its icon, by either name the program gives.
TEST(ProgramNames, AreTheMenuEntrysNames) {
    const QString savedName = QGuiApplication::applicationName();
    NameTheProgram();
    const std::string entryName = QGuiApplication::desktopFileName().toStdString();
    const std::string className = QGuiApplication::applicationName().toStdString();
    QGuiApplication::setApplicationName(savedName);
    QGuiApplication::setDesktopFileName({});

    std::ifstream entry(std::string(QTT_PACKAGING_DIR) + "/" + entryName + ".desktop");
    ASSERT_TRUE(entry) << entryName << ".desktop is not the menu entry";
    std::stringstream text;
    text << entry.rdbuf();
    EXPECT_NE(text.str().find("\nStartupWMClass=" + className + "\n"), std::string::npos)
        << "X matches windows of the class " << className;
}

} // namespace
} // namespace qtt::test
