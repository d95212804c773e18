#include "Settings.h"

#include "PrivateProfile.h"

#include <climits>
#include <unistd.h>

namespace qtt {

namespace {

// Room for 254 characters and the terminating NUL of the original buffer.
constexpr std::size_t kValueBuffer = 255;

std::string& InstalledFolder() {
    static std::string folder;
    return folder;
}

} // namespace

std::string ReadSetting(const std::string& section, const std::string& key,
                        const std::string& file) {
    return GetPrivateProfileString(section, key, "", kValueBuffer, file);
}

void WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& file) {
    WritePrivateProfileString(section, key, value, file);
}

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

std::string SettingsPath() {
    return ProgramFolder() + "/" + "tictac.ini";
}

} // namespace qtt
