// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's windows in one of its languages, for as long as the test lasts.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "forms/Language.h"
#include "languages/ShippedLanguages.h"
#include "paths/ProgramFiles.h"

namespace qtt::test {

// The catalogues built beside the test programs, as they are beside the game.
inline std::string Catalogues() { return ExecutableFolder() + "/" + kCatalogueFolder; }

// Speaks `language` from construction to destruction; the empty text keeps English.
class Spoken {
public:
    explicit Spoken(const std::string& language) {
        if (language.empty()) return;
        const bool known = std::find(std::begin(kLanguages), std::end(kLanguages), language) !=
                           std::end(kLanguages);
        EXPECT_EQ(SpeakLanguage(Catalogues(), language), known) << language;
    }
    ~Spoken() { SpeakEnglish(); }
    Spoken(const Spoken&) = delete;
    Spoken& operator=(const Spoken&) = delete;
};

} // namespace qtt::test
