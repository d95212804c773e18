// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

namespace qtt::net {

// Bytes of the Ethernet frames a TCP socket's connection has put on the wire both ways, as the
// kernel counts its segments and their payload (TLS records, handshakes and bare
// acknowledgements included); nothing where the system does not tell.
std::optional<std::uint64_t> TcpBytesOnWire(int descriptor);

} // namespace qtt::net
