// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/Settings.h"

#include "settings/PrivateProfile.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <sys/stat.h>
#include <tuple>

namespace qtt {

namespace {

// Room for 254 characters and the terminating NUL of the original buffer.
constexpr std::size_t kValueBuffer = 255;

// Makes the folder that will hold `file` when it is missing: one stat when it is there.
void MakeFolderFor(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos || slash == 0) return;
    const std::string folder = file.substr(0, slash);
    struct stat info{};
    if (::stat(folder.c_str(), &info) == 0 || errno != ENOENT) return;
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string level = folder.substr(0, end);
        if (::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) return;
        if (end == std::string::npos) return;
    }
}

// Where a value lives: the file, and the section and key in lower case, as names match whatever
// their ASCII case.
using SettingPlace = std::tuple<std::string, std::string, std::string>;

std::string Lower(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return name;
}

SettingPlace PlaceOf(const std::string& section, const std::string& key, const std::string& file) {
    return {file, Lower(section), Lower(key)};
}

// The choices whose writes failed, kept for the rest of the run; the settings are read and
// written on the game's one thread.
std::map<SettingPlace, std::string>& HeldChoices() {
    static std::map<SettingPlace, std::string> held;
    return held;
}

} // namespace

std::string ReadSetting(const std::string& section, const std::string& key,
                        const std::string& file) {
    const auto& held = HeldChoices();
    if (auto it = held.find(PlaceOf(section, key, file)); it != held.end())
        return it->second.substr(0, kValueBuffer - 1);
    return GetPrivateProfileString(section, key, "", kValueBuffer, file);
}

void WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& file) {
    MakeFolderFor(file);
    if (WritePrivateProfileString(section, key, value, file))
        HeldChoices().erase(PlaceOf(section, key, file));
    else
        HeldChoices().insert_or_assign(PlaceOf(section, key, file), value);
}

} // namespace qtt
