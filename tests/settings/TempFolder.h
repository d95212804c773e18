// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace qtt::test {

// A fresh folder for one test, removed with everything in it at the end. It lies in the
// system's temporary folder, or in `base` when one is given.
class TempFolder {
public:
    explicit TempFolder(const std::string& base = {});
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // Names of everything in the folder, sorted.
    std::vector<std::string> Entries() const;

private:
    std::string path_;
};

// Whole-file helpers that keep every byte, NULs and CRs included.
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

// A folder in memory where the system has one, for tests that write thousands of files and
// care about their bytes, not about the disk.
std::string MemoryFolderOrDefault();

} // namespace qtt::test
