#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qtt {

// The tick of the last event of a Standard MIDI File: where the piece ends. Empty when the
// bytes are not a well-formed file with at least one tick of music.
std::optional<std::int64_t> MidiEndTick(const std::vector<std::uint8_t>& bytes);

// Reads a whole file; empty when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);

} // namespace qtt
