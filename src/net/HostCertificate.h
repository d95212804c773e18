// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace qtt::net {

// The host's TLS identity, made afresh for each listener and kept in memory only. Guests trust
// it through the join code alone, so it needs no authority and no name.
struct HostCertificate {
    std::string certificatePem;
    std::string privateKeyPem;
    std::string certificateDer;
};

// A self-signed certificate over a new P-256 key; nothing when OpenSSL fails.
std::optional<HostCertificate> MakeHostCertificate();

} // namespace qtt::net
