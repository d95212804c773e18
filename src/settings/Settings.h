// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace qtt {

// One value of the settings file: at most 254 characters, the empty text when the file, the
// section or the key is missing.
std::string ReadSetting(const std::string& section, const std::string& key,
                        const std::string& file);

// Sets one value of the settings file at once. A write that fails leaves the file as it was, but
// the choice holds for this run: reading that key of that file gives it back until a write of it
// lands. A missing folder of the
// file is made first (with any missing folders above it, mode 0700 as the XDG base directory
// rules ask), so a per-user settings folder appears on the first write.
void WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& file);

} // namespace qtt
