// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qtt::discovery {

// What a game's DNS-SD record holds besides its address: the service type, the instance name, and
// the version of the seats' wire in the TXT record ("v=3"), so that a guest lists the games
// that would refuse it apart.
inline constexpr char kServiceType[] = "_quarntactoe._tcp";

// The name cut to the 63 bytes of a DNS label, never inside a UTF-8 character.
std::string InstanceName(std::string name);

// The TXT entry that announces the version of the seats' wire.
std::string VersionEntry(int version);

// The version a TXT record announces: its first "v" entry (keys ignore case, as in DNS-SD), or 0
// when it has none or the value is no whole number.
int VersionIn(const std::vector<std::string>& txt);

// An instance name from the network as a player may read it, on one line and in the order it is
// written: control characters (a line break among them) and line or paragraph separators become a
// space, marks that turn the direction of the text go, runs of spaces become one and none lead or
// trail; a byte that is no part of UTF-8 reads as U+FFFD. What a name may say cannot then move
// or hide what stands beside it.
std::string ReadableName(std::string_view name);

} // namespace qtt::discovery
