// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// CPace over ristretto255 with SHA-512 (draft-irtf-cfrg-cpace): the join code becomes a key
// only a seat that knows the code can share, and each try costs an attacker one connection.
// Octet strings are std::string; nothing here knows sockets.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace qtt::net::cpace {

inline constexpr std::size_t kPointBytes = 32;
inline constexpr std::size_t kScalarBytes = 32;
inline constexpr std::size_t kHashBytes = 64;  // SHA-512
inline constexpr std::size_t kHashBlock = 128; // SHA-512's input block, for the zero padding
inline constexpr std::string_view kDsi = "CPaceRistretto255";

// False when the library cannot start (no randomness); then nothing here may be used.
bool CryptoReady();

std::string Sha512(std::string_view bytes);
std::string Sha256(std::string_view bytes);
// HMAC-SHA-512 with a key of any length.
std::string HmacSha512(std::string_view key, std::string_view message);

// The length as LEB128, then the bytes.
std::string PrependLen(std::string_view data);
std::string LvCat(std::initializer_list<std::string_view> pieces);

std::string GeneratorString(std::string_view dsi, std::string_view prs, std::string_view ci,
                            std::string_view sid, std::size_t blockBytes);
// The encoded generator for this code, channel and session.
std::string Generator(std::string_view prs, std::string_view ci, std::string_view sid);
// scalar * point; nothing when the point does not decode or the product is the neutral element,
// which the other side must never be allowed to force.
std::optional<std::string> ScalarMultVfy(std::string_view scalar, std::string_view point);

std::string TranscriptIr(std::string_view ya, std::string_view ada, std::string_view yb,
                         std::string_view adb);
std::string IntermediateKey(std::string_view sid, std::string_view k, std::string_view transcript);
// The tag a side sends to prove it holds the key: over its own share and associated data.
std::string ConfirmationTag(std::string_view sid, std::string_view isk, std::string_view share,
                            std::string_view ad);

// One side of a run, initiator (A) or responder (B).
class Party {
public:
    enum class Role : unsigned char { Initiator, Responder };
    // A fresh random scalar unless one is given (the published vectors give theirs).
    Party(Role role, std::string_view prs, std::string_view ci, std::string sid, std::string ad,
          std::string scalar = {});
    ~Party();
    Party(const Party&) = delete;
    Party& operator=(const Party&) = delete;

    const std::string& Share() const { return share_; } // Ya or Yb
    // Takes the other side's share; false when it is no valid point (the run must stop).
    bool Receive(std::string_view peerShare, std::string_view peerAd);
    const std::string& Isk() const { return isk_; } // empty until Receive succeeded
    std::string OwnTag() const;
    // Compared in constant time.
    bool PeerTagMatches(std::string_view tag) const;

private:
    Role role_;
    std::string sid_;
    std::string ad_;
    std::string scalar_;
    std::string share_;
    std::string peerShare_;
    std::string peerAd_;
    std::string isk_;
};

} // namespace qtt::net::cpace
