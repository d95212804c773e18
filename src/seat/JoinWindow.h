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

    void ShowFound(const std::vector<FoundGame>& games);

    Label& looking = GetLabel("Label2", "looking");
    TextBox& address = GetText("Text1", "address");
    TextBox& code = GetText("Text2", "code");
    CommandButton& join = GetButton("Command5", "join");
    CommandButton& cancel = GetButton("Command6", "cancel");
    Label& status = GetLabel("Label5", "status");
    std::array<CommandButton*, 4> games{
        &GetButton("Command1", "game1"), &GetButton("Command2", "game2"),
        &GetButton("Command3", "game3"), &GetButton("Command4", "game4")};

private:
    std::vector<FoundGame> found_;
};

} // namespace qtt::seat
