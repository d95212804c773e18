// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>
#include <vector>

#include "forms/Form.h"

namespace qtt::seat {

// The host's own small window beside the game, never shown to the guest: the code to join
// with, where to join, who has joined, and a way to send them away.
class HostWindow : public Form {
public:
    HostWindow();

    void ShowCode(const std::string& code);
    // Five at a time, More addresses showing the next five.
    void ShowAddresses(const std::vector<std::string>& addresses, std::uint16_t port);
    void ShowGuest(const std::string& from);
    void ShowGuestLeft();
    void ShowGuestSentAway();
    void ShowTurnedAway(const std::string& guestFrom);
    void ShowWrongCode(const std::string& from);

    Label& code = GetLabel("joinCode", "joinCode");
    Label& addresses = GetLabel("addresses", "addresses");
    Label& portLine = GetLabel("port", "port");
    Label& guest = GetLabel("guest", "guest");
    CommandButton& sendAway = GetButton("sendAway", "sendAway");
    CommandButton& moreAddresses = GetButton("moreAddresses", "moreAddresses");

private:
    void ShowAddressPage();

    std::vector<std::string> addressList_;
    std::uint16_t port_ = 0;
    std::size_t firstAddress_ = 0; // of addressList_, on the first line
};

} // namespace qtt::seat
