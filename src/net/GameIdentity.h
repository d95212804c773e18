// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace qtt::net {

// A fingerprint longer than this cannot be sent.
inline constexpr std::size_t kMaxFingerprint = 64;

// Which game a seat plays: two seats play together only when their fingerprints are the same,
// byte for byte. Opaque here; the caller makes it (its version, its rules' options).
struct GameIdentity {
    std::string fingerprint;
};

} // namespace qtt::net
