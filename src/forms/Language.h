// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "words/Words.h"

namespace qtt {

// The game's catalogues are `tictac_<language>.qm` in this folder of the program's folder.
inline constexpr const char* kCatalogueFolder = "translations";

// Speaks the first of the player's languages, as the desktop gives them (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), that the game has a catalogue for, with Qt's own texts (the OK button) in
// the same language. English, "C" or "POSIX" before any of them: the game as written. Gives the
// language spoken ("de", "pt_BR"), or the empty text for English. Windows stay laid out left to
// right whatever a catalogue says.
std::string SpeakPlayersLanguage(const std::string& folder);
// The language the game speaks for a player who prefers these, best first, as Qt names them
// ("de-DE", "pt-BR", "C"): the first that has a catalogue, by its full name or by its language
// alone; the empty text (English) when English, "C" or "POSIX" comes first, or none has one.
std::string ChooseLanguage(const std::vector<std::string>& preferred,
                           const std::function<bool(const std::string&)>& hasCatalogue);
// Speaks one language from its catalogue in `folder`; false, and English, when there is none.
bool SpeakLanguage(const std::string& folder, const std::string& language);
// Back to English: the catalogues are dropped.
void SpeakEnglish();

// What a player reads for an English text marked for the window `where`: its translation, or
// the text itself where the catalogue has none (numbers, marks, amounts).
std::string Shown(const char* where, const std::string& english);
std::string Shown(const char* where, const Phrase& phrase);

} // namespace qtt
