// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

namespace qtt::net {

// Bytes a TCP socket has had acknowledged and has received, as the kernel counts them, so TLS
// records and handshakes count too; nothing where the system does not tell.
std::optional<std::uint64_t> TcpBytesOnWire(int descriptor);

} // namespace qtt::net
