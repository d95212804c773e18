// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace qtt::test {

namespace fs = std::filesystem;

// Gives a test a folder of its own and moves whole files in and out of it. The constructor has
// mkdtemp create the folder under a unique name, and the destructor removes it. Set-up failures
// throw, so a test does not carry on without its folder or files.
TempFolder::TempFolder(const std::string& base) {
    const fs::path folder = base.empty() ? fs::temp_directory_path() : fs::path(base);
    std::string pattern = (folder / "qtt-settings-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the real
    // name.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Errors are collected here because an exception leaving a destructor would end the program.
    std::error_code ignored;
    // Tests may leave a read-only folder behind; give it back its write bit before removing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator promises no order, and tests compare the result with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    // An empty file sets failbit on `bytes`, but str() still returns an empty string.
    bytes << in.rdbuf();
    return bytes.str();
}

std::string MemoryFolderOrDefault() {
    std::error_code error;
    return fs::is_directory("/dev/shm", error) ? "/dev/shm" : "";
}

} // namespace qtt::test
