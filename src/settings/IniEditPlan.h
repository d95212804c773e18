// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/IniScanner.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qtt::ini {

inline constexpr std::uint64_t kToEnd = std::numeric_limits<std::uint64_t>::max();

// One step of building the new file: copy a range of the old file, then write new text.
struct EditPiece {
    std::uint64_t copyFrom = 0;
    std::uint64_t copyTo = 0; // kToEnd: up to the end of the old file
    std::string text;
};

using EditPlan = std::vector<EditPiece>;

// Plans the new file that sets `key` of `section` to `value`, touching nothing else:
// - the first key line that a reader would find gets the new "key=value" in place, keeping its
//   own line break;
// - else the line goes directly after the last non-blank line (comments count) of the first
//   section of that name;
// - else the section header and the line are appended at the end of the file.
// Lines added use the file's own line break (that of its first line; LF for a file without
// any), and an unbroken last line gets one first. `fd` is the old file, or -1 when there is none.
// Nothing when the old file cannot be read.
std::optional<EditPlan> PlanKeyWrite(int fd, std::string_view section, std::string_view key,
                                     std::string_view value);
// The same plan for an old file held in memory, scanned in pieces of `chunkSize` bytes.
EditPlan PlanKeyWriteInBytes(std::string_view old, std::string_view section, std::string_view key,
                             std::string_view value, std::size_t chunkSize = kReadChunk);

// Writes the planned file to `out`, reading the old bytes from `fd` (-1 reads as empty).
bool WriteEditedFile(const EditPlan& plan, int fd, int out);
// The planned file built in memory from the old bytes; nothing when the plan copies past the
// end of `old`.
std::optional<std::string> EditedBytes(const EditPlan& plan, std::string_view old);

// The planned file as a change of the old one where it stands: the old bytes before `offset`
// stay, everything from `offset` on becomes `bytes`, and the file ends there. Only the part
// that changes is held in memory.
struct TailEdit {
    std::uint64_t offset = 0;
    std::string bytes;
};
std::optional<TailEdit> PlanTailInBytes(const EditPlan& plan, std::string_view old);

// Changes the old file `fd` (open for reading and writing) into the planned one where it stands:
// the new tail is written over the old, the file is cut to its new length and synced. The same
// inode, owner, mode and links stay, but a crash in the middle can leave a torn file: only for
// a file that cannot be replaced. The room for a longer file is reserved first where the
// filesystem can, so a full disk mostly fails before any byte changes.
bool RewriteInPlace(const EditPlan& plan, int fd);

} // namespace qtt::ini
