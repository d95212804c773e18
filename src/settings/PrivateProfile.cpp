#include "settings/PrivateProfile.h"

#include "settings/AtomicFile.h"
#include "settings/FileHandle.h"
#include "settings/IniEditPlan.h"
#include "settings/IniLineParser.h"
#include "settings/IniScanner.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

namespace qtt {

namespace {

std::string CutToBuffer(const std::string& text, std::size_t size) {
    return text.substr(0, size == 0 ? 0 : size - 1);
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

bool IsWritableName(std::string_view name) {
    return !name.empty() && !ini::IsBlank(name.front()) && !ini::IsBlank(name.back()) &&
           !HasLineBreak(name);
}

bool IsWritableSection(std::string_view section) {
    return IsWritableName(section) && section.find(']') == section.npos;
}

bool IsWritableKey(std::string_view key) {
    // A key starting like a header or a comment would not read back as a key.
    return IsWritableName(key) && key.find('=') == key.npos &&
           std::string_view("[;#").find(key.front()) == std::string_view::npos;
}

// The file that a write really replaces: the target of a symbolic link, else the path itself.
std::string ResolveLink(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

} // namespace

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::size_t size,
                                    const std::string& file) {
    struct stat info {};
    const FileHandle handle = OpenRegularFileForReading(file, info);
    if (!handle.IsOpen()) return CutToBuffer(defaultValue, size);
    const std::size_t cap = size == 0 ? 0 : size - 1;
    const auto value = ini::FindValue(handle.Get(), {section, key, cap});
    return value ? *value : CutToBuffer(defaultValue, size);
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file) {
    if (!IsWritableSection(section) || !IsWritableKey(key) || HasLineBreak(value)) return false;
    const std::string path = ResolveLink(file);
    struct stat info {};
    const FileHandle old = OpenRegularFileForReading(path, info);
    if (!old.IsOpen() && errno != ENOENT) return false;
    const auto plan = ini::PlanKeyWrite(old.Get(), section, key, value);
    if (!plan) return false;
    std::optional<mode_t> mode;
    if (old.IsOpen()) mode = info.st_mode & 07777;
    return ReplaceFile(
        path, mode, [&plan, &old](int out) { return ini::WriteEditedFile(*plan, old.Get(), out); });
}

} // namespace qtt
