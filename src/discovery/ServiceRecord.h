// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace qtt::discovery {

// What a game's DNS-SD record holds besides its address: the service type, the instance name, and
// the protocol version in the TXT record ("v=3").
inline constexpr char kServiceType[] = "_quarntactoe._tcp";

// The name cut to the 63 bytes of a DNS label, never inside a UTF-8 character.
std::string InstanceName(std::string name);

// The TXT entry that announces a protocol version.
std::string VersionEntry(int version);

// The version a TXT record announces: its first "v" entry (keys ignore case, as in DNS-SD), or 0
// when it has none or the value is no whole number.
int VersionIn(const std::vector<std::string>& txt);

} // namespace qtt::discovery
