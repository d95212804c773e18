// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/player/TuneCache.h"

#include "paths/FileHandle.h"
#include "paths/ProgramFiles.h"
#include "sound/common/RenderStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace qtt {

namespace {

constexpr char kMagic[8] = {'Q', 'T', 'T', 'T', 'U', 'N', 'E', '\0'};
// Version 2 keeps the frames' checksum: a file of version 1 is re-rendered once.
constexpr std::uint32_t kVersion = 2;
constexpr std::uint32_t kLongestKey = 4096;
constexpr int kHighestRate = 384000;
constexpr std::int64_t kFrameBytes = 2 * sizeof(std::int16_t);

// The file: this header, the key, then the frames from the first 8-byte boundary on.
struct Header {
    char magic[8];
    std::uint32_t version;
    std::int32_t sampleRate;
    std::int64_t frames;
    std::int64_t end;
    std::uint32_t keyBytes;
    std::uint32_t checksum; // CRC-32 of the frames' bytes
};

std::int64_t DataOffset(std::size_t keyBytes) {
    return static_cast<std::int64_t>((sizeof(Header) + keyBytes + 7) / 8 * 8);
}

// Whether `dataBytes` of frames are the frames the header claims, no more and no fewer, and
// no more than the game ever renders: a claim is never multiplied out before it is bounded.
bool HoldsExactly(std::int64_t dataBytes, const Header& header) {
    const std::int64_t longest = RenderedFramesBound(kLongestRenderedSeconds, header.sampleRate);
    return dataBytes >= 0 && header.frames <= longest && dataBytes % kFrameBytes == 0 &&
           dataBytes / kFrameBytes == header.frames;
}

// 64-bit FNV-1a: enough to tell tunes and SoundFonts apart, not a defence against anyone.
std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t hash = 14695981039346656037u) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211u;
    return hash;
}

// A file's samples can be overwritten behind an intact header (a bad disk, a stray write):
// noise or silence would then be played in every game.
std::uint32_t Checksum(const void* data, std::size_t size, std::uint32_t sum = 0) {
    return static_cast<std::uint32_t>(crc32_z(sum, static_cast<const Bytef*>(data), size));
}

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string CacheFolder() {
    const std::string base = UserCacheFolder();
    return base.empty() ? std::string() : base + "/" + kCacheFolder;
}

// Anyone else who could write the folder could put a tune of theirs in the player's game.
bool IsPrivateFolder(const std::string& folder) {
    struct stat status{};
    return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// A cache entry, only when it is a plain file of the player's own: a pipe, a device or a link
// in its place is never waited on or followed. -1 otherwise.
int OpenEntry(const std::string& path) {
    FileHandle file(
        ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat status{};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid())
        return -1;
    return file.Release();
}

// Makes the cache folder and the folders above it as the user's own; false when it cannot be.
bool MakeFolder(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    return IsPrivateFolder(folder);
}

bool ReadAt(int fd, void* to, std::size_t bytes, std::int64_t offset) {
    return ReadAllAt(fd, static_cast<char*>(to), bytes, offset);
}

bool WriteAt(int fd, const void* data, std::size_t bytes, std::int64_t offset) {
    return WriteAllAt(fd, std::string_view(static_cast<const char*>(data), bytes), offset);
}

// Whether the frames from `offset` to the file's end are those the header's checksum was
// made of. Read a block at a time: the tune is played from the file, not kept in memory.
bool FramesAreAsWritten(int fd, std::int64_t offset, std::int64_t bytes, std::uint32_t expected) {
    constexpr std::int64_t kBlock = std::int64_t{64} * 1024;
    std::vector<char> block(kBlock);
    std::uint32_t sum = Checksum(nullptr, 0);
    for (std::int64_t done = 0; done < bytes; done += kBlock) {
        const auto size = static_cast<std::size_t>(std::min(kBlock, bytes - done));
        if (!ReadAt(fd, block.data(), size, offset + done)) return false;
        sum = Checksum(block.data(), size, sum);
    }
    return sum == expected;
}

// A rendering in a file, read with plain reads: nothing of it is mapped into the game.
class FilePieceStore : public PieceStore {
public:
    FilePieceStore(int fd, std::int64_t dataOffset) : fd_(fd), dataOffset_(dataOffset) {}
    ~FilePieceStore() override { ::close(fd_); }
    FilePieceStore(const FilePieceStore&) = delete;
    FilePieceStore& operator=(const FilePieceStore&) = delete;

    bool Append(const std::int16_t*, std::int64_t) override { return false; }
    void Complete(std::int64_t) override {}

    void Read(std::int64_t frame, std::int64_t count, std::int16_t* to) const override {
        const auto bytes = static_cast<std::size_t>(count * kFrameBytes);
        // A file that fails under the game plays as silence rather than as noise.
        if (!ReadAt(fd_, to, bytes, dataOffset_ + frame * kFrameBytes)) std::memset(to, 0, bytes);
    }

protected:
    int fd_;
    std::int64_t dataOffset_;
};

// A rendering written into the cache as it comes: under a name of its own until it is whole,
// then put in place of any older file at once, so that no game ever finds half a tune.
class CachingPieceStore final : public FilePieceStore {
public:
    CachingPieceStore(int fd, std::string partPath, std::string path, std::string key,
                      int sampleRate)
        : FilePieceStore(fd, DataOffset(key.size())), partPath_(std::move(partPath)),
          path_(std::move(path)), key_(std::move(key)), sampleRate_(sampleRate) {}
    ~CachingPieceStore() override {
        if (!placed_) ::unlink(partPath_.c_str());
    }
    CachingPieceStore(const CachingPieceStore&) = delete;
    CachingPieceStore& operator=(const CachingPieceStore&) = delete;

    bool Append(const std::int16_t* frames, std::int64_t count) override {
        const auto bytes = static_cast<std::size_t>(count * kFrameBytes);
        if (!WriteAt(fd_, frames, bytes, dataOffset_ + frames_ * kFrameBytes)) return false;
        checksum_ = Checksum(frames, bytes, checksum_);
        frames_ += count;
        return true;
    }

    void Complete(std::int64_t end) override {
        Header header{};
        std::memcpy(header.magic, kMagic, sizeof kMagic);
        header.version = kVersion;
        header.sampleRate = sampleRate_;
        header.frames = frames_;
        header.end = end;
        header.keyBytes = static_cast<std::uint32_t>(key_.size());
        header.checksum = checksum_;
        placed_ = WriteAt(fd_, &header, sizeof header, 0) &&
                  WriteAt(fd_, key_.data(), key_.size(), sizeof header) &&
                  ::rename(partPath_.c_str(), path_.c_str()) == 0;
    }

private:
    std::string partPath_;
    std::string path_;
    std::string key_;
    int sampleRate_;
    std::int64_t frames_ = 0;
    std::uint32_t checksum_ = Checksum(nullptr, 0);
    bool placed_ = false;
};

// A rendering takes a second or so: a part file much older is what a game that was killed while
// rendering left behind.
void RemoveLeftovers(const std::string& path) {
    const auto folder = std::filesystem::path(path).parent_path();
    const std::string prefix = std::filesystem::path(path).filename().string() + ".part-";
    const auto before = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(10);
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code unused;
        if (entry->path().filename().string().starts_with(prefix) &&
            entry->last_write_time(unused) < before) {
            std::filesystem::remove(entry->path(), unused);
        }
    }
}

} // namespace

std::string RenderingKey(const std::vector<std::uint8_t>& midi, const std::string& soundFont) {
    struct stat status{};
    if (::stat(soundFont.c_str(), &status) != 0) return {};
    return "piece " + Hex(Hash(midi.data(), midi.size())) + " " + std::to_string(midi.size()) +
           "; soundfont " + soundFont + " " + std::to_string(status.st_size) + " " +
           std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec);
}

std::string CachedPiecePath(const std::string& key) {
    const std::string folder = CacheFolder();
    if (folder.empty()) return {};
    return folder + "/tune-" + Hex(Hash(key.data(), key.size())) + ".raw";
}

std::optional<CachedPiece> FindCachedPiece(const std::string& key) {
    const std::string path = CachedPiecePath(key);
    if (path.empty() || key.size() > kLongestKey) return std::nullopt;
    if (!IsPrivateFolder(path.substr(0, path.rfind('/')))) return std::nullopt;
    const int fd = OpenEntry(path);
    if (fd < 0) return std::nullopt;
    Header header{};
    std::string kept(key.size(), '\0');
    struct stat status{};
    const bool sound = ReadAt(fd, &header, sizeof header, 0) &&
                       std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 &&
                       header.version == kVersion && header.keyBytes == key.size() &&
                       ReadAt(fd, kept.data(), kept.size(), sizeof header) && kept == key &&
                       header.sampleRate > 0 && header.sampleRate <= kHighestRate &&
                       header.frames > 0 && header.end > 0 && header.end <= header.frames &&
                       ::fstat(fd, &status) == 0 &&
                       HoldsExactly(status.st_size - DataOffset(key.size()), header) &&
                       FramesAreAsWritten(fd, DataOffset(key.size()), header.frames * kFrameBytes,
                                          header.checksum);
    if (!sound) {
        ::close(fd);
        return std::nullopt;
    }
    return CachedPiece{std::make_unique<FilePieceStore>(fd, DataOffset(key.size())),
                       header.sampleRate, header.frames, header.end};
}

std::unique_ptr<PieceStore> NewCachedPieceStore(const std::string& key, int sampleRate) {
    const std::string path = CachedPiecePath(key);
    if (path.empty() || key.size() > kLongestKey) return nullptr;
    if (!MakeFolder(path.substr(0, path.rfind('/')))) return nullptr;
    RemoveLeftovers(path);
    std::string partPath = path + ".part-XXXXXX";
    const int fd = ::mkostemp(partPath.data(), O_CLOEXEC);
    if (fd < 0) return nullptr;
    return std::make_unique<CachingPieceStore>(fd, std::move(partPath), path, key, sampleRate);
}

} // namespace qtt
