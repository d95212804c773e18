#pragma once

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

// Writes the planned file to `out`, reading the old bytes from `fd` (-1 reads as empty).
bool WriteEditedFile(const EditPlan& plan, int fd, int out);

} // namespace qtt::ini
