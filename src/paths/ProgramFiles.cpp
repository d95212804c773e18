#include "paths/ProgramFiles.h"

#include <climits>
#include <unistd.h>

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
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) return ".";
    const std::string executable(path, static_cast<std::size_t>(length));
    const std::size_t slash = executable.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : executable.substr(0, slash);
}

std::string ProgramFile(const std::string& name) {
    const std::string folder = ProgramFolder();
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string SettingsPath() { return ProgramFile(kSettingsFile); }

} // namespace qtt
