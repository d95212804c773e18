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

// The folder that holds the running executable, without a trailing separator ("/" for the
// root); "." when the system does not tell.
std::string ProgramFolder();
// Tests give the program a folder of their own; the empty text restores the real one.
void InstallProgramFolder(std::string folder);

// The settings file "tictac.ini" in the program's folder, built afresh at each call.
std::string SettingsPath();

} // namespace qtt
