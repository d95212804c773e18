// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paths/ProgramFiles.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace qtt {
namespace {

std::string& InstalledFolder() {
    static std::string folder;
    return folder;
}

} // namespace

void InstallProgramFolder(std::string folder) { InstalledFolder() = std::move(folder); }

std::string ProgramFolder() {
    if (!InstalledFolder().empty()) return InstalledFolder();
    return ExecutableFolder();
}

std::string ExecutableFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) return ".";
    const std::string executable(path, static_cast<std::size_t>(length));
    const std::size_t slash = executable.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : executable.substr(0, slash);
}

namespace {

std::string FileIn(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

} // namespace

std::string ProgramFile(const std::string& name) { return FileIn(ProgramFolder(), name); }

namespace {

// Whether this user may write `path` (for a folder: make files in it), by the effective ids,
// as opening would decide. A read-only filesystem says no too.
bool MayWrite(const std::string& path, int how) {
    return ::faccessat(AT_FDCWD, path.c_str(), how, AT_EACCESS) == 0;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') {
        return {};
    }
    return found->pw_dir;
}

// An XDG base folder: `variable` when it holds an absolute path, else `inHome` in the home
// folder.
std::string BaseFolder(const char* variable, const char* inHome) {
    const char* set = std::getenv(variable);
    if (set != nullptr && set[0] == '/') return set;
    const std::string home = HomeFolder();
    if (home.empty()) return {};
    return home.ends_with('/') ? home + inHome : home + "/" + inHome;
}

} // namespace

std::string UserConfigFolder() { return BaseFolder("XDG_CONFIG_HOME", ".config"); }

std::string UserCacheFolder() { return BaseFolder("XDG_CACHE_HOME", ".cache"); }

std::string SettingsPath() {
    const std::string folder = ProgramFolder();
    std::string beside = FileIn(folder, kSettingsFile);
    if (MayWrite(folder, W_OK | X_OK) || MayWrite(beside, W_OK)) return beside;
    const std::string config = UserConfigFolder();
    if (config.empty()) return beside;
    return config + "/" + kSettingsFolder + "/" + kSettingsFile;
}

} // namespace qtt
