// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paths/FileHandle.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qtt {

// Keeps a descriptor in the hands of one handle at a time, and moves whole buffers through system
// calls that may stop short. Move assignment and Close both take the descriptor out through
// Release, which leaves -1 behind, so a second Close finds nothing to do. The reading loops build
// on ReadSome and ReadSomeAt, which retry when interrupted, while the writing loops retry by
// themselves. The variants that take an offset leave the descriptor's own file position alone.
FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.Release();
    }
    return *this;
}

FileHandle::~FileHandle() { Close(); }

int FileHandle::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

bool FileHandle::Close() {
    if (fd_ < 0) return true;
    // Linux releases the descriptor even when close reports an error, so no retry.
    return ::close(Release()) == 0;
}

FileHandle OpenRegularFileForReading(const std::string& path, struct stat& info) {
    // O_NONBLOCK keeps the open itself from waiting for a pipe's writer, before fstat can tell
    // what was opened; O_NOCTTY keeps a terminal from becoming the controlling one.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.IsOpen()) return file;
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        file.Close();
        // Set after Close, which may change errno itself.
        errno = EINVAL;
    }
    return file;
}

ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

ssize_t ReadSomeAt(int fd, char* buffer, std::size_t size, off_t offset) {
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, size, offset);
        if (n >= 0 || errno != EINTR) return n;
    }
}

bool ReadAll(int fd, char* buffer, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ReadSome(fd, buffer, size);
        if (n <= 0) return false;
        buffer += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadAllAt(int fd, char* buffer, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t n = ReadSomeAt(fd, buffer, size, offset);
        if (n <= 0) return false;
        buffer += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> ReadToEnd(int fd, std::size_t limit) {
    std::vector<std::uint8_t> bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ReadSome(fd, buffer, sizeof buffer);
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.insert(bytes.end(), buffer, buffer + n);
        // Checked after the append, so exactly `limit` bytes still pass, and the vector outgrows
        // the limit by one buffer at most.
        if (bytes.size() > limit) return std::nullopt;
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        // An interrupted write has taken nothing, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return true;
}

} // namespace qtt
