// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the seats say inside TLS before the guest sits down, as two state machines that take a
// message and give the answer; the sockets are elsewhere. The guest always speaks first, and
// comes in by the code the first time:
//
//   guest                                    host
//   Hello (version, fingerprint)   ->
//                                  <-        Welcome (sid)   or Refusal
//   Share (Ya)                     ->
//                                  <-        Share (Yb)   or Refusal (taken, pausing)
//   Confirmation (guest's tag)     ->
//                                  <-        Confirmation (host's tag)   or Refusal (wrong code)
//
// The guest proves the code first, so a guest that gives up halfway has learnt nothing about
// it, and the host knows the outcome of every try. The channel identifier holds the host
// certificate's SHA-256 as each side sees it: a man in the middle with a certificate of its
// own makes the tags differ. Both sides then derive a seat key from the run's key; it never
// crosses the wire. A seated guest whose link dropped comes back by that key instead of the
// code, to the certificate it saw the first time and no other:
//
//   Hello (version, fingerprint)   ->
//                                  <-        Welcome (sid)   or Refusal
//   Back (guest's proof)           ->
//                                  <-        Back (host's proof)   or Refusal (no seat)
//
// Each proof is an HMAC under the seat key of its side's name and the sid, so a proof heard
// once opens no other run. A code join is refused while a guest sits in the seat; a return
// takes the seat from the guest's own dead link.

#include "net/Cpace.h"
#include "net/Link.h"
#include "net/SeatConnector.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qtt::net {

// The hello's own version: a guest and a host that disagree on it never seat each other.
inline constexpr std::uint16_t kHandshakeVersion = 2;
inline constexpr std::size_t kSidBytes = 16;
inline constexpr std::size_t kSeatKeyBytes = 32;
// No handshake message is longer: the hello with the longest fingerprint.
inline constexpr std::size_t kMaxHandshakeMessage = 3 + kMaxFingerprint;

enum class Refusal : std::uint8_t {
    Busy = 1,      // the host is letting another guest from there in
    Paused = 2,    // a wrong code came from there a moment ago
    OtherGame = 3, // another version of the game
    WrongCode = 4,
    Taken = 5,  // a guest sits in the seat
    NoSeat = 6, // the host keeps no seat for this guest
};
std::string RefusalMessage(Refusal why);

// CI: both roles and the certificate the guest saw.
std::string ChannelIdentifier(std::string_view hostCertificateSha256);

// What a seated guest keeps to come back by: the host's certificate and the seat key.
struct SeatPass {
    std::string certificateSha256;
    std::string key;
};

// The second seat as the host's door keeps it: whether a guest sits in it, and the key its
// guest proved at its first join (empty when no guest may come back).
struct SeatState {
    bool taken = false;
    std::string key;
};

class GuestHandshake {
public:
    struct Step {
        enum class State : std::uint8_t { Waiting, Joined, Failed };
        State state = State::Waiting;
        std::string reply; // to send when not empty
        JoinFailure failure = JoinFailure::Broken;
        std::string detail;
        std::string seatKey; // once joined
    };

    // A first join, by the code.
    GuestHandshake(GameIdentity game, std::string code, std::string_view hostCertificateSha256);
    // A return, by the pass from the first join; the caller has checked the certificate.
    GuestHandshake(GameIdentity game, SeatPass pass);
    ~GuestHandshake();
    GuestHandshake(const GuestHandshake&) = delete;
    GuestHandshake& operator=(const GuestHandshake&) = delete;

    std::string Hello() const;
    Step Receive(std::string_view message);
    // The guest's tag has gone out: whoever answered may test one guess of the code against it.
    bool CodeGiven() const { return codeGiven_; }

private:
    enum class Expect : std::uint8_t { Welcome, Share, Confirmation, Back, Nothing };
    Step Fail(JoinFailure failure, std::string detail);
    Step Welcomed(std::string_view sid);

    GameIdentity game_;
    std::string code_;
    std::string ci_;
    std::string seatKey_; // for a return
    std::string sid_;
    bool codeGiven_ = false;
    Expect expect_ = Expect::Welcome;
    std::unique_ptr<cpace::Party> party_;
};

class HostHandshake {
public:
    struct Step {
        enum class State : std::uint8_t {
            Waiting,
            Seated,   // by the code
            Returned, // by the seat key
            WrongCode,
            OtherGame,
            Refused, // taken, pausing, no seat: no try at the code
            Broken,
        };
        State state = State::Waiting;
        std::string reply; // to send when not empty
        std::string detail;
        Refusal refusal = Refusal::Busy; // when refused
        std::string seatKey;             // when seated
    };

    // `seat` is the door's, read as the guest says how it comes in; while `paused` a code is
    // not tried. A fresh random session identifier unless one is given.
    HostHandshake(GameIdentity game, std::string code, std::string_view certificateSha256,
                  const SeatState* seat = nullptr, bool paused = false, std::string sid = {});
    ~HostHandshake();
    HostHandshake(const HostHandshake&) = delete;
    HostHandshake& operator=(const HostHandshake&) = delete;

    Step Receive(std::string_view message);

private:
    enum class Expect : std::uint8_t {
        Hello,
        Entry,
        Confirmation,
        Nothing
    }; // Entry: a share or a return
    Step Fail(Step::State state, std::string detail, std::string reply = {});
    Step Refuse(Refusal why, std::string detail);
    Step CodeOffered(std::string_view share);
    Step Back(std::string_view proof);

    GameIdentity game_;
    std::string code_;
    std::string ci_;
    const SeatState* seat_;
    bool paused_;
    std::string sid_;
    Expect expect_ = Expect::Hello;
    std::unique_ptr<cpace::Party> party_;
};

} // namespace qtt::net
