// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <array>
#include <string>
#include <vector>

#include "forms/Form.h"
#include "seat/Network.h"

namespace qtt::seat {

// Where the guest says which game to join: one found on the local network, or an address typed
// in, and the host's join code.
class JoinWindow : public Form {
public:
    JoinWindow();

    // Games of this game's version first, then the others, marked and not to be chosen; four at
    // a time, More games showing the next four.
    void ShowFound(const std::vector<FoundGame>& games);

    Label& heading = GetLabel("Label1", "foundHeading");
    Label& looking = GetLabel("Label2", "looking");
    TextBox& address = GetText("Text1", "address");
    TextBox& code = GetText("Text2", "code");
    CommandButton& join = GetButton("Command5", "join");
    CommandButton& cancel = GetButton("Command6", "cancel");
    Label& status = GetLabel("Label5", "status");
    std::array<CommandButton*, 4> games{
        &GetButton("Command1", "game1"), &GetButton("Command2", "game2"),
        &GetButton("Command3", "game3"), &GetButton("Command4", "game4")};
    CommandButton& moreGames = GetButton("Command7", "moreGames");

private:
    void ShowPage();

    std::vector<FoundGame> found_;
    std::size_t first_ = 0; // of found_, on the first game button
};

} // namespace qtt::seat
