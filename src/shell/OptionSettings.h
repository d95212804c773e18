// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>

namespace qtt {

// The game's options: the "Options" section of the settings file in the program's folder.
std::string ReadOption(const std::string& key);
void WriteOption(const std::string& key, const std::string& value);
// A switch is on only when its value is exactly "On"; any other value, or none, is off.
bool OptionOn(const std::string& key);

// The attacks the options can switch off: each one's switch, and its button on the main window
// by the button's name in the window's layout.
struct AttackSwitch {
    const char* key;
    const char* button;
};
inline constexpr AttackSwitch kAttackSwitches[] = {
    {"Random", "Command5"},
    {"Squerpes", "Command6"},
    {"Planned", "Command8"},
};

} // namespace qtt
