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

// Sets one value of the settings file at once. A failed write is ignored: the game goes on with
// the choice made for this run, and the next read gives the old value. A missing folder of the
// file is made first (with any missing folders above it, mode 0700 as the XDG base directory
// rules ask), so a per-user settings folder appears on the first write.
void WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& file);

} // namespace qtt
