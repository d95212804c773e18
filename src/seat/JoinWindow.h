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

    Label& heading = GetLabel("foundHeading", "foundHeading");
    Label& looking = GetLabel("looking", "looking");
    TextBox& address = GetText("address", "address");
    TextBox& code = GetText("code", "code");
    CommandButton& join = GetButton("join", "join");
    CommandButton& cancel = GetButton("cancel", "cancel");
    Label& status = GetLabel("status", "status");
    std::array<CommandButton*, 4> games{&GetButton("game1", "game1"), &GetButton("game2", "game2"),
                                        &GetButton("game3", "game3"), &GetButton("game4", "game4")};
    CommandButton& moreGames = GetButton("moreGames", "moreGames");

private:
    void ShowPage();

    std::vector<FoundGame> found_;
    std::size_t first_ = 0; // of found_, on the first game button
};

} // namespace qtt::seat
