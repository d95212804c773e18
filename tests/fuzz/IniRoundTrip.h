#pragma once

#include <cstdint>
#include <string>

namespace qtt::fuzz {

// Lays `bytes` down as a settings file, reads a set of keys, writes one key chosen by `choice`
// and checks that:
// - the write succeeds and the key then reads back as written (cut to 254 characters);
// - every other key reads as it did before the write;
// - the file changed only by the key's own line, a new key line, or a new section at the end
//   (an unbroken last line may gain its line break), and no temporary file is left.
// Returns a description of the first fault, or the empty text.
std::string CheckRoundTrip(const std::string& bytes, std::uint64_t choice);

} // namespace qtt::fuzz
