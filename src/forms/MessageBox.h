// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>
#include <memory>
#include <string>

#include "words/Phrase.h"

namespace qtt {

// Message box styles: OK only with no icon, with a warning icon, with an information icon.
// Plain C++, so that the game's rules can name them without Qt.
enum MsgStyle { kPlain = 0, kWarning = 48, kInformation = 64 };

// A modal box with the text, the title (the program's title when empty) and one OK button, in
// the player's language: texts marked GAME_TEXT("MsgBox", ...).
void MsgBox(const std::string& text, int style = kPlain, const std::string& title = {});
void MsgBox(const Phrase& text, int style = kPlain, const std::string& title = {});

// Whether a box is open now: until it is answered, only its OK acts on the game.
bool BoxOpen();
// Answers the box on top as its OK button would; false when no real box is open.
bool AnswerBox();

// A box shown without waiting for its answer, above every window and holding them until it is
// answered: `answered` runs when OK is pressed (or the box closed); the box goes with the object.
class BoxAnsweredLater {
public:
    BoxAnsweredLater(const Phrase& text, int style, const Phrase& title,
                     std::function<void()> answered);
    ~BoxAnsweredLater();
    BoxAnsweredLater(const BoxAnsweredLater&) = delete;
    BoxAnsweredLater& operator=(const BoxAnsweredLater&) = delete;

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
