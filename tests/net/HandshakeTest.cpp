// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The join's messages between the two state machines, with no socket between them.
#include "net/Handshake.h"
#include "net/Cpace.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace qtt::net::test {
namespace {

using GuestState = GuestHandshake::Step::State;
using HostState = HostHandshake::Step::State;

// Drives a guest and a host handshake against each other by handing each one's reply to the other,
// and checks where both end. Exchange runs the full conversation for the cases that should seat or
// refuse the guest; the other tests pass single messages by hand so they can alter, reorder or
// invent them. The guest speaks first with Hello, and the host is seated before the guest has
// joined.
const GameIdentity kGame{"quarn tac toe 3.0"};
const std::string kCertificate = cpace::Sha256("the host's certificate");

// Holds the last step of each side. The guest's stays at its default when the host does not answer
// the first message.
struct Outcome {
    GuestHandshake::Step guest;
    HostHandshake::Step host;
};

// Passes messages back and forth until one side stops answering or ends.
Outcome Exchange(GuestHandshake& guest, HostHandshake& host) {
    Outcome outcome;
    std::string toHost = guest.Hello();
    for (;;) {
        outcome.host = host.Receive(toHost);
        // A silent host ends the exchange, and the guest then keeps the step from its previous
        // message.
        if (outcome.host.reply.empty()) return outcome;
        // A refusal is a reply too, so the guest gets to read it before the loop ends.
        outcome.guest = guest.Receive(outcome.host.reply);
        if (outcome.guest.state != GuestState::Waiting || outcome.guest.reply.empty()) {
            return outcome;
        }
        toHost = outcome.guest.reply;
    }
}

class HandshakeTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(cpace::CryptoReady()); }
};

TEST_F(HandshakeTest, RightCodeSeatsTheGuest) {
    GuestHandshake guest(kGame, "123456", kCertificate);
    HostHandshake host(kGame, "123456", kCertificate);
    const Outcome outcome = Exchange(guest, host);
    EXPECT_EQ(outcome.host.state, HostState::Seated);
    EXPECT_EQ(outcome.guest.state, GuestState::Joined);
}

// The host refuses, and the guest reads its refusal as a failure of this kind.
struct Refused {
    const char* what;
    GameIdentity guestGame;
    std::string guestCode;
    std::string guestCertificate;
    HostState host;
    JoinFailure guest;
};

void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.what; }

class HandshakeRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(HandshakeRefusal, EndsOnBothSides) {
    // This fixture does not derive from HandshakeTest, so it has to make the check itself.
    ASSERT_TRUE(cpace::CryptoReady());
    const Refused& r = GetParam();
    GuestHandshake guest(r.guestGame, r.guestCode, r.guestCertificate);
    // The host is the same in every case; the parameters change the guest alone.
    HostHandshake host(kGame, "123456", kCertificate);
    const Outcome outcome = Exchange(guest, host);
    EXPECT_EQ(outcome.host.state, r.host);
    EXPECT_EQ(outcome.guest.state, GuestState::Failed);
    EXPECT_EQ(outcome.guest.failure, r.guest) << outcome.guest.detail;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, HandshakeRefusal, ::testing::Values(
    Refused{"WrongCode",           kGame,                  "123457", kCertificate,
            HostState::WrongCode,  JoinFailure::WrongCode},
    // A man in the middle shows the guest a certificate of its own.
    Refused{"OtherCertificate",    kGame,                  "123456", cpace::Sha256("another"),
            HostState::WrongCode,  JoinFailure::WrongCode},
    Refused{"OtherFingerprint",    {"quarn tac toe 3.1"},  "123456", kCertificate,
            HostState::OtherGame,  JoinFailure::OtherGame},
    Refused{"FingerprintPrefix",   {"quarn tac toe 3"},    "123456", kCertificate,
            HostState::OtherGame,  JoinFailure::OtherGame}),
    [](const auto& info) { return std::string(info.param.what); });
// clang-format on

TEST_F(HandshakeTest, HostRefusesAnotherProtocolVersion) {
    HostHandshake host(kGame, "123456", kCertificate);
    std::string hello = GuestHandshake(kGame, "123456", kCertificate).Hello();
    // Changes one byte of an otherwise good hello, so nothing else can be the cause of the
    // refusal.
    hello[2] = static_cast<char>(hello[2] + 1);
    EXPECT_EQ(host.Receive(hello).state, HostState::OtherGame);
}

TEST_F(HandshakeTest, GuestTellsEachRefusalApart) {
    // clang-format off
    const struct { Refusal refusal; JoinFailure failure; } kCases[] = {
        {Refusal::Busy,      JoinFailure::Busy},
        {Refusal::Paused,    JoinFailure::Paused},
        {Refusal::OtherGame, JoinFailure::OtherGame},
        {Refusal::WrongCode, JoinFailure::WrongCode},
        {Refusal::Taken,     JoinFailure::Taken},
        {Refusal::NoSeat,    JoinFailure::SeatGone},
    };
    // clang-format on
    for (const auto& c : kCases) {
        GuestHandshake guest(kGame, "123456", kCertificate);
        const GuestHandshake::Step step = guest.Receive(RefusalMessage(c.refusal));
        EXPECT_EQ(step.state, GuestState::Failed);
        EXPECT_EQ(step.failure, c.failure) << step.detail;
    }
    GuestHandshake guest(kGame, "123456", kCertificate);
    EXPECT_EQ(guest.Receive(std::string("R\x09", 2)).failure, JoinFailure::Broken);
}

TEST_F(HandshakeTest, GuestRefusesAHostThatCannotProveTheCode) {
    GuestHandshake guest(kGame, "123456", kCertificate);
    HostHandshake host(kGame, "123456", kCertificate);
    // The hello brings back the host's session, and the guest answers that with its share.
    GuestHandshake::Step step = guest.Receive(host.Receive(guest.Hello()).reply);
    // The share brings back the host's share, and the guest answers with its confirmation.
    step = guest.Receive(host.Receive(step.reply).reply);
    HostHandshake::Step confirmed = host.Receive(step.reply);
    ASSERT_EQ(confirmed.state, HostState::Seated);
    // Flipping one bit keeps the message's letter and length right, so the comparison of the tag
    // is what has to catch it.
    confirmed.reply.back() = static_cast<char>(confirmed.reply.back() ^ 1);
    step = guest.Receive(confirmed.reply);
    EXPECT_EQ(step.state, GuestState::Failed);
    // Not WrongCode: the host has already accepted the guest's confirmation by now.
    EXPECT_EQ(step.failure, JoinFailure::Broken);
}

TEST_F(HandshakeTest, HostDropsMessagesOutOfTurnOrMisshapen) {
    GuestHandshake guest(kGame, "123456", kCertificate);
    const std::string hello = guest.Hello();
    // A session message made by hand draws a real share from the guest without any host.
    const std::string share = guest.Receive("W" + std::string(kSidBytes, 's')).reply;
    ASSERT_EQ(share.size(), 1 + cpace::kPointBytes);
    // Has the right letter and length, so it gets as far as the check of the point itself.
    const std::string neutral = "S" + std::string(cpace::kPointBytes, '\0');
    // clang-format off
    const struct { const char* what; std::vector<std::string> messages; } kCases[] = {
        {"share before hello",   {share}},
        {"empty",                {""}},
        {"hello twice",          {hello, hello}},
        {"short share",          {hello, share.substr(0, 10)}},
        {"neutral point",        {hello, neutral}},
        {"confirmation early",   {hello, "C" + std::string(cpace::kHashBytes, 'c')}},
    };
    // clang-format on
    for (const auto& c : kCases) {
        HostHandshake host(kGame, "123456", kCertificate);
        HostHandshake::Step step;
        // The last step alone is judged; the messages before it bring the host to the state under
        // test.
        for (const std::string& message : c.messages) step = host.Receive(message);
        EXPECT_EQ(step.state, HostState::Broken) << c.what;
        // Unlike a refusal, a broken conversation gets no answer.
        EXPECT_TRUE(step.reply.empty()) << c.what;
    }
}

// Both sides hold the same seat key after a join by the code, and a return proves it without
// the code; a proof from another run, or another key, opens nothing.
TEST_F(HandshakeTest, SeatedGuestReturnsByTheSeatKey) {
    GuestHandshake guest(kGame, "123456", kCertificate);
    SeatState seat;
    HostHandshake host(kGame, "123456", kCertificate, &seat);
    const Outcome joined = Exchange(guest, host);
    ASSERT_EQ(joined.host.state, HostState::Seated);
    ASSERT_EQ(joined.guest.seatKey.size(), kSeatKeyBytes);
    EXPECT_EQ(joined.guest.seatKey, joined.host.seatKey);
    seat = {.taken = true, .key = joined.host.seatKey};

    // The code on the host's side has changed since: a return needs none.
    GuestHandshake back(kGame, SeatPass{kCertificate, joined.guest.seatKey});
    HostHandshake again(kGame, "999999", kCertificate, &seat);
    const Outcome returned = Exchange(back, again);
    EXPECT_EQ(returned.host.state, HostState::Returned);
    EXPECT_EQ(returned.guest.state, GuestState::Joined);
    EXPECT_FALSE(back.CodeGiven());

    GuestHandshake stranger(kGame, SeatPass{kCertificate, std::string(kSeatKeyBytes, 'k')});
    HostHandshake door(kGame, "999999", kCertificate, &seat);
    const Outcome refused = Exchange(stranger, door);
    EXPECT_EQ(refused.host.state, HostState::Refused);
    EXPECT_EQ(refused.guest.failure, JoinFailure::SeatGone);

    // A proof heard in one run is no proof in the next: each has its own sid.
    GuestHandshake replayed(kGame, SeatPass{kCertificate, joined.guest.seatKey});
    HostHandshake first(kGame, "999999", kCertificate, &seat);
    const std::string proof = replayed.Receive(first.Receive(replayed.Hello()).reply).reply;
    HostHandshake second(kGame, "999999", kCertificate, &seat);
    second.Receive(replayed.Hello());
    EXPECT_EQ(second.Receive(proof).state, HostState::Refused);
}

// A code join while a guest sits, or from a place that is pausing, is refused before the
// code is tried: it is no guess, and costs the host no key exchange.
TEST_F(HandshakeTest, CodeIsNotTriedWhileTheSeatIsTakenOrThePlacePauses) {
    const struct {
        SeatState seat;
        bool paused;
        JoinFailure failure;
    } kCases[] = {
        {{.taken = true, .key = std::string(kSeatKeyBytes, 'k')}, false, JoinFailure::Taken},
        {{}, true, JoinFailure::Paused},
    };
    for (const auto& c : kCases) {
        GuestHandshake guest(kGame, "123456", kCertificate);
        HostHandshake host(kGame, "123456", kCertificate, &c.seat, c.paused);
        const Outcome outcome = Exchange(guest, host);
        EXPECT_EQ(outcome.host.state, HostState::Refused);
        EXPECT_EQ(outcome.guest.failure, c.failure) << outcome.guest.detail;
        EXPECT_FALSE(guest.CodeGiven()); // no guess for whoever answered
    }
}

TEST_F(HandshakeTest, EachHostRunHasItsOwnSession) {
    HostHandshake first(kGame, "123456", kCertificate);
    HostHandshake second(kGame, "123456", kCertificate);
    const std::string hello = GuestHandshake(kGame, "123456", kCertificate).Hello();
    // Both hosts have the same game, code, certificate and hello, so the session each one picks is
    // what makes the replies differ.
    EXPECT_NE(first.Receive(hello).reply, second.Receive(hello).reply);
}

} // namespace
} // namespace qtt::net::test
