// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "words/Phrase.h"

namespace qtt {

// The game's catalogues are `tictac_<language>.qm` in this folder of the program's folder.
inline constexpr const char* kCatalogueFolder = "translations";

// The environment as the game reads it: a variable's value, or nullptr when it is not set.
using Environment = std::function<const char*(const char*)>;
// The player's languages as the desktop gives them, best first and as written ("de_AT.UTF-8",
// "C"): every entry of LANGUAGE, then LC_ALL, LC_MESSAGES and LANG.
std::vector<std::string> PlayersLanguages(const Environment& environment);
// Speaks the first of the player's languages that the game has a sound catalogue for, with Qt's
// own texts (the OK button) in the same language. English, "C" or "POSIX" before any of them:
// the game as written. Gives the language spoken ("de", "pt_BR"), or the empty text for English.
// Windows stay laid out left to right whatever a catalogue says.
std::string SpeakPlayersLanguage(const std::string& folder, const Environment& environment);
// The language the game speaks for a player who prefers these, best first ("de_AT.UTF-8",
// "pt-BR", "C"): the first that `speaks` takes, by its full name or by its language alone; the
// empty text (English) when English, "C" or "POSIX" comes first, or none is taken. A name the
// game does not know is passed over like one it has no catalogue for.
std::string ChooseLanguage(const std::vector<std::string>& preferred,
                           const std::function<bool(const std::string&)>& speaks);
// Speaks one language from its catalogue in `folder`; false, and English, when there is none.
bool SpeakLanguage(const std::string& folder, const std::string& language);
// Back to English: the catalogues are dropped.
void SpeakEnglish();

// What a player reads for an English text marked for the window `where`: its translation, or
// the text itself where the catalogue has none (numbers, marks, amounts).
std::string Shown(const char* where, const std::string& english);
std::string Shown(const char* where, const Phrase& phrase);

} // namespace qtt
