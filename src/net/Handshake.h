// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the seats say inside TLS before the guest sits down, as two state machines that take a
// message and give the answer; the sockets are elsewhere. The guest always speaks first:
//
//   guest                                    host
//   Hello (version, fingerprint)   ->
//                                  <-        Welcome (sid)   or Refusal
//   Share (Ya)                     ->
//                                  <-        Share (Yb)
//   Confirmation (guest's tag)     ->
//                                  <-        Confirmation (host's tag)   or Refusal (wrong code)
//
// The guest proves the code first, so a guest that gives up halfway has learnt nothing about
// it, and the host knows the outcome of every try. The channel identifier holds the host
// certificate's SHA-256 as each side sees it: a man in the middle with a certificate of its
// own makes the tags differ.

#include "net/Cpace.h"
#include "net/GameIdentity.h"
#include "net/SeatConnector.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qtt::net {

inline constexpr std::uint16_t kProtocolVersion = 1;
inline constexpr std::size_t kSidBytes = 16;
// No handshake message is longer: the hello with the longest fingerprint.
inline constexpr std::size_t kMaxHandshakeMessage = 3 + kMaxFingerprint;

enum class Refusal : std::uint8_t { Busy = 1, Paused = 2, OtherGame = 3, WrongCode = 4 };
std::string RefusalMessage(Refusal why);

// CI: both roles and the certificate the guest saw.
std::string ChannelIdentifier(std::string_view hostCertificateSha256);

class GuestHandshake {
public:
    struct Step {
        enum class State : std::uint8_t { Waiting, Joined, Failed };
        State state = State::Waiting;
        std::string reply; // to send when not empty
        JoinFailure failure = JoinFailure::Broken;
        std::string detail;
    };

    GuestHandshake(GameIdentity game, std::string code, std::string_view hostCertificateSha256);
    ~GuestHandshake();
    GuestHandshake(const GuestHandshake&) = delete;
    GuestHandshake& operator=(const GuestHandshake&) = delete;

    std::string Hello() const;
    Step Receive(std::string_view message);

private:
    enum class Expect : std::uint8_t { Welcome, Share, Confirmation, Nothing };
    Step Fail(JoinFailure failure, std::string detail);

    GameIdentity game_;
    std::string code_;
    std::string ci_;
    Expect expect_ = Expect::Welcome;
    std::unique_ptr<cpace::Party> party_;
};

class HostHandshake {
public:
    struct Step {
        enum class State : std::uint8_t { Waiting, Seated, WrongCode, OtherGame, Broken };
        State state = State::Waiting;
        std::string reply; // to send when not empty
        std::string detail;
    };

    // A fresh random session identifier unless one is given.
    HostHandshake(GameIdentity game, std::string code, std::string_view certificateSha256,
                  std::string sid = {});
    ~HostHandshake();
    HostHandshake(const HostHandshake&) = delete;
    HostHandshake& operator=(const HostHandshake&) = delete;

    Step Receive(std::string_view message);

private:
    enum class Expect : std::uint8_t { Hello, Share, Confirmation, Nothing };
    Step Fail(Step::State state, std::string detail, std::string reply = {});

    GameIdentity game_;
    std::string code_;
    std::string ci_;
    std::string sid_;
    Expect expect_ = Expect::Hello;
    std::unique_ptr<cpace::Party> party_;
};

} // namespace qtt::net
