// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/OptionSettings.h"

#include "paths/ProgramFiles.h"
#include "settings/Settings.h"
#include "shell/MainWindow.h"

namespace qtt {
namespace {

// Keeps every option as text under this one section name, which reading and writing share so that
// a saved value is found again. The table of attack switches ties each saved key to a button of
// the main window, and its order is the order of the results in AttackSwitches.
constexpr const char* kSection = "Options";

} // namespace

// clang-format off
const AttackSwitch kAttackSwitches[3] = {
    {"Random",   [](MainWindow& main) -> CommandButton& { return main.killRandomSquare; }},
    {"Squerpes", [](MainWindow& main) -> CommandButton& { return main.squerpesSimplex; }},
    {"Planned",  [](MainWindow& main) -> CommandButton& { return main.plannedWarfare; }},
};
// clang-format on

std::string ReadOption(const std::string& key) {
    return ReadSetting(kSection, key, SettingsPath());
}

void WriteOption(const std::string& key, const std::string& value) {
    WriteSetting(kSection, key, value, SettingsPath());
}

bool OptionOn(const std::string& key) { return ReadOption(key) == "On"; }

AttackSwitches ReadAttackSwitches(const std::function<void()>& afterEach) {
    AttackSwitches allowed{};
    for (std::size_t i = 0; i < allowed.size(); ++i) {
        allowed[i] = OptionOn(kAttackSwitches[i].key);
        // The default callback is empty, and calling an empty std::function throws, so callers
        // without one depend on this test.
        if (afterEach) afterEach();
    }
    return allowed;
}

} // namespace qtt
