#pragma once
#include <string>

namespace qtt {

// The files the game keeps in its own folder.
inline constexpr const char* kSettingsFile = "tictac.ini";
inline constexpr const char* kTuneFile = "tictac.mid";
inline constexpr const char* kMusicModuleFile = "libqtt_music.so";

// The folder that holds the running executable, without a trailing separator ("/" for the
// root); "." when the system does not tell.
std::string ProgramFolder();
// Tests give the program a folder of their own; the empty text restores the real one.
void InstallProgramFolder(std::string folder);

// A file in the program's folder, built afresh at each call.
std::string ProgramFile(const std::string& name);

// The settings file, built afresh at each call.
std::string SettingsPath();

} // namespace qtt
