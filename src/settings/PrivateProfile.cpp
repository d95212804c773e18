// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/PrivateProfile.h"

#include "paths/FileHandle.h"
#include "settings/AtomicFile.h"
#include "settings/IniEditPlan.h"
#include "settings/IniLineParser.h"
#include "settings/IniScanner.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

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

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The kernel's rule for links in a folder that everybody may write and whose sticky bit keeps
// each file its owner's (/tmp, a shared program folder): such a link is followed only when it
// is this user's or the folder owner's, so that nobody can plant one there to make another
// player's game write where it points. Following links by hand would pass that rule by.
bool MayFollow(const std::string& link, const struct stat& linkInfo) {
    if (linkInfo.st_uid == ::geteuid()) return true;
    struct stat folder{};
    if (::stat(FolderOf(link).c_str(), &folder) != 0) return false;
    constexpr mode_t kSharedFolder = S_ISVTX | S_IWOTH;
    return (folder.st_mode & kSharedFolder) != kSharedFolder || folder.st_uid == linkInfo.st_uid;
}

// The file that a write really changes: the end of a chain of symbolic links, else the path
// itself. The link's own target text is followed, so a link to a file not made yet leads to
// where that file will be made. A loop is left as it is; opening it then fails. Nothing when a
// link on the way may not be followed.
std::optional<std::string> ResolveLink(std::string path) {
    constexpr int kMaxHops = 40; // the kernel's own limit
    for (int hop = 0; hop < kMaxHops; ++hop) {
        struct stat info{};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        if (!MayFollow(path, info)) return std::nullopt;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof target) return path;
        std::string next(target, static_cast<std::size_t>(n));
        if (next.front() != '/') {
            const std::size_t slash = path.rfind('/');
            if (slash != std::string::npos) next = path.substr(0, slash + 1) + next;
        }
        path = std::move(next);
    }
    return path;
}

// The old file opened for reading and writing: the kernel, asked by opening, says whether this
// user may write it (permission bits, ACLs, an immutable file, a read-only filesystem alike).
// Something other than a regular file in its place is never opened (a device could act on an
// open) and gives errno EINVAL; nothing there gives ENOENT.
FileHandle OpenOldFileForWriting(const std::string& path, struct stat& info) {
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        errno = EINVAL;
        return FileHandle();
    }
    FileHandle file(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.IsOpen() && (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))) {
        file.Close();
        errno = EINVAL;
    }
    return file;
}

} // namespace

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::size_t size,
                                    const std::string& file) {
    struct stat info{};
    const FileHandle handle = OpenRegularFileForReading(file, info);
    if (!handle.IsOpen()) return CutToBuffer(defaultValue, size);
    const std::size_t cap = size == 0 ? 0 : size - 1;
    const auto value = ini::FindValue(handle.Get(), {section, key, cap});
    return value ? *value : CutToBuffer(defaultValue, size);
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file) {
    if (!IsWritableSection(section) || !IsWritableKey(key) || HasLineBreak(value)) return false;
    const auto resolved = ResolveLink(file);
    if (!resolved) return false; // a link planted by another user
    const std::string& path = *resolved;
    struct stat info{};
    const FileHandle old = OpenOldFileForWriting(path, info);
    if (!old.IsOpen() && errno != ENOENT) return false; // a file this user may not write
    const auto plan = ini::PlanKeyWrite(old.Get(), section, key, value);
    if (!plan) return false;
    const auto write = [&plan, &old](int out) {
        return ini::WriteEditedFile(*plan, old.Get(), out);
    };
    if (!old.IsOpen()) return ReplaceFile(path, std::nullopt, write) == ReplaceResult::Replaced;
    // A file with other names is changed where it is, so that every name still shows it.
    if (info.st_nlink > 1) return ini::RewriteInPlace(*plan, old.Get());
    const KeptAttributes keep{info.st_mode & 07777, info.st_uid, info.st_gid};
    switch (ReplaceFile(path, keep, write)) {
    case ReplaceResult::Replaced: return true;
    case ReplaceResult::CannotReplace: return ini::RewriteInPlace(*plan, old.Get());
    case ReplaceResult::Failed: break;
    }
    return false;
}

} // namespace qtt
