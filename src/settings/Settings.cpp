// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/Settings.h"

#include "settings/PrivateProfile.h"

#include <cerrno>
#include <sys/stat.h>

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

} // namespace

std::string ReadSetting(const std::string& section, const std::string& key,
                        const std::string& file) {
    return GetPrivateProfileString(section, key, "", kValueBuffer, file);
}

void WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& file) {
    MakeFolderFor(file);
    WritePrivateProfileString(section, key, value, file);
}

} // namespace qtt
