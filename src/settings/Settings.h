#pragma once

#include <string>

namespace qtt {

// One value of the settings file: at most 254 characters, the empty text when the file, the
// section or the key is missing.
std::string ReadSetting(const std::string& section, const std::string& key,
                        const std::string& file);

// Sets one value of the settings file at once. A failed write is ignored: the game goes on with
// the choice made for this run, and the next read gives the old value.
void WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& file);

} // namespace qtt
