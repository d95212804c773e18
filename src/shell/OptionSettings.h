// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <array>
#include <functional>
#include <iterator>
#include <string>

namespace qtt {

// The game's options: the "Options" section of the settings file in the program's folder.
std::string ReadOption(const std::string& key);
void WriteOption(const std::string& key, const std::string& value);
// A switch is on only when its value is exactly "On"; any other value, or none, is off.
bool OptionOn(const std::string& key);

class CommandButton;
class MainWindow;

// The attacks the options can switch off: each one's switch, and its button on the main window.
struct AttackSwitch {
    const char* key;
    CommandButton& (*button)(MainWindow& main);
};
extern const AttackSwitch kAttackSwitches[3];
using AttackSwitches = std::array<bool, std::size(kAttackSwitches)>;
// Whether each attack is allowed, its switch read in turn; `afterEach` runs after each reading
// (the splash window's progress).
AttackSwitches ReadAttackSwitches(const std::function<void()>& afterEach = {});

} // namespace qtt
