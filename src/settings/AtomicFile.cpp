// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/AtomicFile.h"

#include "paths/FileHandle.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qtt {

namespace {

// Long file names are cut in the temporary name so that it stays within the name limit.
constexpr std::size_t kMaxNameInTemp = 64;
constexpr int kCreateAttempts = 16;

struct SplitPath {
    std::string folder;
    std::string name;
};

SplitPath Split(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

std::string TempPrefix(const std::string& name) {
    return "." + name.substr(0, kMaxNameInTemp) + ".tmp.";
}

// Uniqueness comes from O_EXCL; randomness only makes a clash unlikely.
std::string RandomHex() {
    std::uint32_t bits = 0;
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != sizeof bits) {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        bits = static_cast<std::uint32_t>(now.tv_nsec) ^ static_cast<std::uint32_t>(now.tv_sec);
    }
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(bits));
    return text;
}

// The process id in a temporary name of ours, or nothing when the name is not one of ours.
std::optional<pid_t> TempOwner(std::string_view entry, std::string_view prefix) {
    if (!entry.starts_with(prefix)) return std::nullopt;
    entry.remove_prefix(prefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), pid);
    if (error != std::errc() || pid <= 0) return std::nullopt;
    const std::string_view rest(end, static_cast<std::size_t>(entry.data() + entry.size() - end));
    const bool hexTail = rest.size() == 9 && rest.front() == '.' &&
                         rest.find_first_not_of("0123456789abcdef", 1) == std::string_view::npos;
    return hexTail ? std::optional<pid_t>(pid) : std::nullopt;
}

bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Temporary files whose writer died before renaming them.
void RemoveStaleTemps(const SplitPath& target) {
    DIR* folder = ::opendir(target.folder.c_str());
    if (folder == nullptr) return;
    const std::string prefix = TempPrefix(target.name);
    while (const dirent* entry = ::readdir(folder)) {
        const auto owner = TempOwner(entry->d_name, prefix);
        if (owner && *owner != ::getpid() && ProcessIsGone(*owner)) {
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
        }
    }
    ::closedir(folder);
}

struct TempFile {
    FileHandle file;
    std::string path;
};

// Creation errors that say the folder takes no new file from this user, whatever is tried.
bool IsRefusedFolder(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// The temporary file, or the reason none could be made.
struct Created {
    std::optional<TempFile> temp;
    ReplaceResult failure = ReplaceResult::Failed;
};

Created CreateTemp(const SplitPath& target) {
    const std::string stem = TempPrefix(target.name) + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        std::string path = Join(target.folder, stem + RandomHex());
        FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file.IsOpen()) return {TempFile{std::move(file), std::move(path)}};
        if (errno != EEXIST) {
            return {std::nullopt,
                    IsRefusedFolder(errno) ? ReplaceResult::CannotReplace : ReplaceResult::Failed};
        }
    }
    return {};
}

// The old owner and group first (a change of owner clears the set-id bits), then the old mode.
// An owner or group that this user may not give makes the replacement impossible.
ReplaceResult Keep(const TempFile& temp, const KeptAttributes& keep) {
    const int fd = temp.file.Get();
    struct stat info{};
    if (::fstat(fd, &info) != 0) return ReplaceResult::Failed;
    if ((info.st_uid != keep.owner || info.st_gid != keep.group) &&
        ::fchown(fd, keep.owner, keep.group) != 0) {
        return errno == EPERM ? ReplaceResult::CannotReplace : ReplaceResult::Failed;
    }
    return ::fchmod(fd, keep.mode) == 0 ? ReplaceResult::Replaced : ReplaceResult::Failed;
}

bool FillAndSync(TempFile& temp, const ContentWriter& write) {
    return write(temp.file.Get()) && ::fsync(temp.file.Get()) == 0 && temp.file.Close();
}

void SyncFolder(const std::string& folder) {
    FileHandle handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen()) ::fsync(handle.Get());
}

} // namespace

ReplaceResult ReplaceFile(const std::string& path, const std::optional<KeptAttributes>& keep,
                          const ContentWriter& write) {
    const SplitPath target = Split(path);
    if (target.name.empty()) return ReplaceResult::Failed;
    RemoveStaleTemps(target);
    Created created = CreateTemp(target);
    if (!created.temp) return created.failure;
    TempFile& temp = *created.temp;
    ReplaceResult result = keep ? Keep(temp, *keep) : ReplaceResult::Replaced;
    if (result == ReplaceResult::Replaced &&
        (!FillAndSync(temp, write) || ::rename(temp.path.c_str(), path.c_str()) != 0)) {
        result = ReplaceResult::Failed;
    }
    if (result != ReplaceResult::Replaced) {
        temp.file.Close();
        ::unlink(temp.path.c_str());
        return result;
    }
    SyncFolder(target.folder);
    return result;
}

} // namespace qtt
