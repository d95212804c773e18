// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace qtt {

// Owns a file descriptor and closes it exactly once.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(FileHandle&& other) noexcept : fd_(other.Release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    int Release();
    // Unlike the destructor, tells whether the kernel accepted the close.
    bool Close();

private:
    int fd_ = -1;
};

// Opens an existing regular file for reading and fills `info` from it. A folder, a pipe or a
// device in the file's place gives a closed handle with errno EINVAL, so nobody ever blocks on
// a pipe or reads an endless device; nothing there at all gives errno ENOENT.
FileHandle OpenRegularFileForReading(const std::string& path, struct stat& info);

// read(2) and pread(2), retried when interrupted: the byte count, 0 at the end, -1 on error.
ssize_t ReadSome(int fd, char* buffer, std::size_t size);
ssize_t ReadSomeAt(int fd, char* buffer, std::size_t size, off_t offset);

// Reads exactly `size` bytes, going on after short reads; false on an error or an end first.
bool ReadAll(int fd, char* buffer, std::size_t size);
// The same with pread(2), from `offset` on.
bool ReadAllAt(int fd, char* buffer, std::size_t size, off_t offset);
// Everything up to the end; empty on an error or when there is more than `limit` bytes.
std::optional<std::vector<std::uint8_t>> ReadToEnd(int fd, std::size_t limit);

// Writes every byte, going on after short writes; false on the first error.
bool WriteAll(int fd, std::string_view bytes);
// The same with pwrite(2), from `offset` on.
bool WriteAllAt(int fd, std::string_view bytes, off_t offset);

} // namespace qtt
