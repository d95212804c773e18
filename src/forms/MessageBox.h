// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>
#include <memory>
#include <string>

#include "forms/MessageStyle.h"
#include "words/Phrase.h"

namespace qtt {

// A modal box with the text, the title (the program's title when empty) and one OK button, in
// the player's language: texts marked GAME_TEXT("MsgBox", ...).
void MsgBox(const std::string& text, int style = kPlain, const std::string& title = {});
void MsgBox(const Phrase& text, int style = kPlain, const std::string& title = {});

// Whether a box is open now: until it is answered, only its OK acts on the game.
bool BoxOpen();
// Answers the box on top as its OK button would; false when no real box is open.
bool AnswerBox();

// A box shown without waiting for its answer: the game's box as a player at another seat sees
// it. `answered` runs when that player presses OK (or closes it); the box goes with the object.
class BoxShownElsewhere {
public:
    BoxShownElsewhere(const Phrase& text, int style, const Phrase& title,
                      std::function<void()> answered);
    ~BoxShownElsewhere();
    BoxShownElsewhere(const BoxShownElsewhere&) = delete;
    BoxShownElsewhere& operator=(const BoxShownElsewhere&) = delete;

private:
    struct Box;
    std::unique_ptr<Box> box_;
};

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
