#include "settings/AtomicFile.h"

#include "settings/FileHandle.h"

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

std::optional<TempFile> CreateTemp(const SplitPath& target) {
    const std::string stem = TempPrefix(target.name) + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        std::string path = Join(target.folder, stem + RandomHex());
        FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file.IsOpen()) return TempFile{std::move(file), std::move(path)};
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

bool FillAndSync(TempFile& temp, std::optional<mode_t> mode, const ContentWriter& write) {
    if (mode && ::fchmod(temp.file.Get(), *mode) != 0) return false;
    return write(temp.file.Get()) && ::fsync(temp.file.Get()) == 0 && temp.file.Close();
}

void SyncFolder(const std::string& folder) {
    FileHandle handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen()) ::fsync(handle.Get());
}

} // namespace

bool ReplaceFile(const std::string& path, std::optional<mode_t> mode, const ContentWriter& write) {
    const SplitPath target = Split(path);
    if (target.name.empty()) return false;
    RemoveStaleTemps(target);
    std::optional<TempFile> temp = CreateTemp(target);
    if (!temp) return false;
    if (!FillAndSync(*temp, mode, write) || ::rename(temp->path.c_str(), path.c_str()) != 0) {
        temp->file.Close();
        ::unlink(temp->path.c_str());
        return false;
    }
    SyncFolder(target.folder);
    return true;
}

} // namespace qtt
