// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/IniLineParser.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qtt::ini {

// Files are read in pieces of this size, whatever their length.
inline constexpr std::size_t kReadChunk = std::size_t{64} * 1024;

struct SearchTarget {
    std::string_view section;
    std::string_view key;
    std::size_t valueCap = 0; // longest value worth keeping
};

// One line of the file. Offsets count from the start of the file; the first line starts past a
// UTF-8 byte-order mark. A line ends at LF; a CR right before that LF belongs to the line break,
// any other CR is data.
struct LineInfo {
    std::uint64_t start = 0;
    std::uint64_t contentEnd = 0; // where the line break starts
    std::uint64_t end = 0;        // past the line break; equals contentEnd on an unbroken last line
    LineKind kind = LineKind::Blank;
    bool inWantedSection = false; // for a header: whether it opens a wanted section
    bool isWanted = false;        // a wanted header, or the wanted key in a wanted section
    bool endsWithCr = false;      // the content's last byte is a lone CR
    std::string value;            // of a wanted key line only

    std::uint64_t BreakLength() const { return end - contentEnd; }
};

// Called for each line in file order; returning false stops the scan.
using LineHandler = std::function<bool(const LineInfo&)>;

// Reads the file from its current position to its end one chunk at a time, so memory stays
// bounded whatever the file holds. Lines before the first header belong to no section.
// False when reading fails.
bool ScanLines(int fd, const SearchTarget& target, const LineHandler& onLine,
               std::size_t chunkSize = kReadChunk);

// The same scan over bytes in memory, handed to the splitter in pieces of `chunkSize` bytes as
// if they had been read from a file in such pieces (so that tests and fuzzers can cut a file
// anywhere without touching the disk). Never fails.
bool ScanBytes(std::string_view bytes, const SearchTarget& target, const LineHandler& onLine,
               std::size_t chunkSize = kReadChunk);

// The value of the first wanted key line in file order, across every section of the wanted
// name; nothing when there is none or the file cannot be read.
std::optional<std::string> FindValue(int fd, const SearchTarget& target,
                                     std::size_t chunkSize = kReadChunk);
std::optional<std::string> FindValueInBytes(std::string_view bytes, const SearchTarget& target,
                                            std::size_t chunkSize = kReadChunk);

} // namespace qtt::ini
