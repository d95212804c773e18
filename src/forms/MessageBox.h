// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>

#include "forms/MessageStyle.h"
#include "words/Words.h"

namespace qtt {

// A modal box with the text, the title (the program's title when empty) and one OK button, in
// the player's language: texts marked GAME_TEXT("MsgBox", ...).
void MsgBox(const std::string& text, int style = kPlain, const std::string& title = {});
void MsgBox(const Phrase& text, int style = kPlain, const std::string& title = {});

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // The texts as the player reads them.
    virtual void Present(const std::string& text, int style, const std::string& title) = 0;
};
// Tests record the boxes instead of showing them; nullptr restores the real boxes.
void InstallPresenter(MessagePresenter* presenter);

// The text as a box shows it: a lone carriage return breaks the line too.
std::string DisplayText(const std::string& text);

} // namespace qtt
