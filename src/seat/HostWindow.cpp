// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seat/HostWindow.h"
#include "words/Words.h"

#include <algorithm>

namespace qtt::seat {
namespace {

const FormSpec kFormHost{.name = "FormHost",
                         //~ shown-in title bar
                         .caption = GAME_TEXT("FormHost", "quarn tac toe - hosting"),
                         .border = Border::FixedSingle,
                         .clientWidth = 4800,
                         .clientHeight = 3120,
                         .closeBox = false,
                         .minButton = true,
                         .showInTaskbar = true};

const FontSpec kCodeFont{.name = "MS Sans Serif", .points = 14, .bold = true};

// clang-format off
const ControlSpec kFormHostLayout[] = {
    // name, kind, parent, left, top, width, height, caption, properties
    {"codeLabel", Kind::Label, "", 120, 180, 1440, 255, GAME_TEXT("FormHost", "Join code:")},
    {"joinCode", Kind::Label, "", 1620, 90, 3060, 420, "", {.font = kCodeFont, .wordWrap = false}},
    {"addressesLabel", Kind::Label, "", 120, 660, 1440, 255, GAME_TEXT("FormHost", "Join at:")},
    {"addresses", Kind::Label, "", 1620, 660, 3060, 975, ""},
    {"port", Kind::Label, "", 1620, 1635, 3060, 255, ""},
    {"moreAddresses", Kind::CommandButton, "", 120, 1260, 1440, 345, GAME_TEXT("FormHost", "More addresses"), {.visible = false}},
    {"guestLabel", Kind::Label, "", 120, 1980, 1440, 255, GAME_TEXT("FormHost", "Other seat:")},
    {"guest", Kind::Label, "", 1620, 1980, 3060, 495, GAME_TEXT("FormHost", "Nobody has joined yet")},
    {"sendAway", Kind::CommandButton, "", 1620, 2580, 3060, 375, GAME_TEXT("FormHost", "Send the guest away"), {.enabled = false}},
};
// clang-format on

// The lines the address list has room for.
constexpr std::size_t kAddressLines = 5;

// "123456" reads as two groups of three, as people say it.
std::string Grouped(const std::string& code) {
    return code.size() == 6 ? code.substr(0, 3) + " " + code.substr(3) : code;
}

} // namespace

HostWindow::HostWindow() : Form(kFormHost, kFormHostLayout) {
    //~ read-by screen reader
    code.SetAccessibleName(GAME_TEXT("FormHost", "Join code"));
    guest.SetLive(true);
    SetTabOrder({&moreAddresses, &sendAway});
    moreAddresses.Click = [this] {
        firstAddress_ += kAddressLines;
        if (firstAddress_ >= addressList_.size()) firstAddress_ = 0;
        ShowAddressPage();
    };
}

void HostWindow::ShowCode(const std::string& digits) { code.SetCaption(Grouped(digits)); }

// The addresses as the guest types them, one a line (with the port where it is not the usual
// one), and the port below them for a guest that types a name instead.
void HostWindow::ShowAddresses(const std::vector<std::string>& list, std::uint16_t port) {
    addressList_ = list;
    port_ = port;
    if (firstAddress_ >= addressList_.size()) firstAddress_ = 0;
    ShowAddressPage();
}

void HostWindow::ShowAddressPage() {
    const std::size_t last = std::min(firstAddress_ + kAddressLines, addressList_.size());
    std::string lines;
    for (std::size_t i = firstAddress_; i < last; ++i)
        lines += (lines.empty() ? "" : "\n") + addressList_[i];
    addresses.SetCaption(lines);
    const bool paged = addressList_.size() > kAddressLines;
    moreAddresses.SetVisible(paged);
    const std::string port = std::to_string(port_);
    if (paged) {
        //~ shown-in port
        //~ longest-part 65535
        portLine.SetCaption(Phrase{GAME_TEXT("FormHost", "port %1, %2-%3 of %4"),
                                   {port, std::to_string(firstAddress_ + 1), std::to_string(last),
                                    std::to_string(addressList_.size())}});
    } else {
        //~ shown-in port
        //~ longest-part 65535
        portLine.SetCaption(Phrase{GAME_TEXT("FormHost", "port %1"), {port}});
    }
}

void HostWindow::ShowGuest(const std::string& from) {
    //~ shown-in guest
    //~ longest-part [fd77:1234:5678:9abc::2]
    guest.SetCaption(Phrase{GAME_TEXT("FormHost", "Joined from %1"), {from}});
    sendAway.SetEnabled(true);
}

void HostWindow::ShowGuestLeft() {
    //~ shown-in guest
    guest.SetCaption(GAME_TEXT("FormHost", "The other seat left"));
    sendAway.SetEnabled(false);
}

void HostWindow::ShowGuestSentAway() {
    //~ shown-in guest
    guest.SetCaption(GAME_TEXT("FormHost", "You sent the guest away"));
    sendAway.SetEnabled(false);
}

// The seated guest plays on; the host hears that another tried to take the seat.
void HostWindow::ShowTurnedAway(const std::string& guestFrom) {
    //~ shown-in guest
    //~ longest-part [fd77:1234:5678:9abc::2]
    guest.SetCaption(Phrase{GAME_TEXT("FormHost", "Joined from %1. Another guest was turned away"),
                            {guestFrom}});
}

void HostWindow::ShowWrongCode(const std::string& from) {
    //~ shown-in guest
    //~ longest-part [fd77:1234:5678:9abc::2]
    guest.SetCaption(Phrase{GAME_TEXT("FormHost", "A wrong code came from %1"), {from}});
}

} // namespace qtt::seat
