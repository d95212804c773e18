// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seat/JoinWindow.h"
#include "words/Words.h"

namespace qtt::seat {
namespace {

const FormSpec kFormJoin{.name = "FormJoin",
                         //~ shown-in title bar
                         .caption = GAME_TEXT("FormJoin", "quarn tac toe - join a game"),
                         .border = Border::FixedSingle,
                         .clientWidth = 4800,
                         .clientHeight = 4080,
                         .closeBox = true,
                         .minButton = true,
                         .showInTaskbar = true};

const Props kHiddenGame{.visible = false};

// clang-format off
const ControlSpec kFormJoinLayout[] = {
    // name, kind, parent, left, top, width, height, caption, properties
    {"Label1", Kind::Label, "", 120, 120, 4560, 255, GAME_TEXT("FormJoin", "Games on this network:")},
    {"Label2", Kind::Label, "", 240, 420, 4440, 255, GAME_TEXT("FormJoin", "Looking for games...")},
    {"Command1", Kind::CommandButton, "", 240, 420, 4440, 345, "", kHiddenGame},
    {"Command2", Kind::CommandButton, "", 240, 795, 4440, 345, "", kHiddenGame},
    {"Command3", Kind::CommandButton, "", 240, 1170, 4440, 345, "", kHiddenGame},
    {"Command4", Kind::CommandButton, "", 240, 1545, 4440, 345, "", kHiddenGame},
    {"Label3", Kind::Label, "", 120, 2100, 1320, 255, GAME_TEXT("FormJoin", "Address:")},
    {"Text1", Kind::TextBox, "", 1500, 2040, 3180, 345, ""},
    {"Label4", Kind::Label, "", 120, 2580, 1320, 255, GAME_TEXT("FormJoin", "Join code:")},
    {"Text2", Kind::TextBox, "", 1500, 2520, 3180, 345, ""},
    {"Command5", Kind::CommandButton, "", 1500, 3000, 1530, 375, GAME_TEXT("FormJoin", "Join"), {.isDefault = true}},
    {"Command6", Kind::CommandButton, "", 3150, 3000, 1530, 375, GAME_TEXT("FormJoin", "Cancel")},
    {"Label5", Kind::Label, "", 120, 3480, 4560, 495, ""},
};
// clang-format on

} // namespace

JoinWindow::JoinWindow() : Form(kFormJoin, kFormJoinLayout) {
    //~ read-by screen reader
    address.SetAccessibleName(GAME_TEXT("FormJoin", "Address"));
    //~ read-by screen reader
    code.SetAccessibleName(GAME_TEXT("FormJoin", "Join code"));
    status.SetLive(true);
    // It tells of a lost link over the host's windows, which stay on top: so does it.
    MakeTopmost(*this);
    SetTabOrder({games[0], games[1], games[2], games[3], &address, &code, &join, &cancel});
    address.SetFocus();
    for (std::size_t i = 0; i < games.size(); ++i)
        games[i]->Click = [this, i] {
            if (i >= found_.size()) return;
            address.SetText(found_[i].address);
            code.SetFocus();
        };
}

void JoinWindow::ShowFound(const std::vector<FoundGame>& found) {
    found_.assign(found.begin(), found.begin() + std::min(found.size(), games.size()));
    for (std::size_t i = 0; i < games.size(); ++i) {
        CommandButton& button = *games[i];
        button.SetVisible(i < found_.size());
        if (i < found_.size()) {
            //~ read-by screen reader
            button.SetAccessibleName(Phrase{GAME_TEXT("FormJoin", "Join %1 at %2"),
                                            {found_[i].name, found_[i].address}});
            button.SetCaption(found_[i].name + "  (" + found_[i].address + ")");
        }
    }
    looking.SetVisible(found_.empty());
}

} // namespace qtt::seat
