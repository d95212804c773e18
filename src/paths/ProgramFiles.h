// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>

namespace qtt {

// The files the game keeps in its own folder.
inline constexpr const char* kSettingsFile = "tictac.ini";
inline constexpr const char* kTuneFile = "tictac.mid";

// The program's folder, without a trailing separator ("/" for the root): the one tests gave the
// program (InstallProgramFolder), else the folder that holds the running executable; "." when
// the system does not tell.
std::string ProgramFolder();
// The folder that holds the running executable, whatever folder tests gave the program.
std::string ExecutableFolder();
// Tests give the program a folder of their own; the empty text restores the real one.
void InstallProgramFolder(std::string folder);

// A file in the program's folder, built afresh at each call.
std::string ProgramFile(const std::string& name);

// The folder under the user's configuration folder that holds the settings of an install
// whose program folder the user cannot write.
inline constexpr const char* kSettingsFolder = "quarn-tac-toe";

// The settings file, chosen afresh at each call (two or three system calls, no file made):
// - `tictac.ini` in the program's folder when this user may make files there, or when a
//   `tictac.ini` there is one that this user may write: a program folder of the user's own
//   keeps its file beside the executable, and an existing writable file is found where it is;
// - else `$XDG_CONFIG_HOME/quarn-tac-toe/tictac.ini`, `~/.config/quarn-tac-toe/tictac.ini`
//   when XDG_CONFIG_HOME is unset, empty or not an absolute path (an install for all users,
//   such as one into /usr, where each user keeps settings of their own);
// - `tictac.ini` in the program's folder after all when no home folder is known.
// The first write makes a missing settings folder (WriteSetting).
std::string SettingsPath();

// The user's configuration folder by the XDG base directory rules: XDG_CONFIG_HOME when it is
// an absolute path, else the home folder's ".config" (HOME, or the user database); the empty
// text when no home folder is known.
std::string UserConfigFolder();

// The user's cache folder by the same rules: XDG_CACHE_HOME, else the home folder's ".cache".
std::string UserCacheFolder();
// The folder under it that holds what the game keeps to start faster (the rendered tune).
inline constexpr const char* kCacheFolder = "quarn-tac-toe";

} // namespace qtt
