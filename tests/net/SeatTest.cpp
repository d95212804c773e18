// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Host and guest over real TLS on the loopback: who gets in, who is turned away and why, and
// what the link then carries. Time that matters (pauses, stalls, silence) is turned by hand.
#include "SeatKit.h"
#include "net/Address.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qtt::net::test {
namespace {

// Lets guests join a listening host over real loopback sockets and checks the outcome from both
// ends: the guest's JoinResult and the lists TestHost fills. Sockets are awaited through WaitFor,
// while pauses and time limits run on manual clocks, so a test can stop one millisecond short of a
// limit and then cross it. The fixture gives each test a fresh listening host; the tests outside
// it set up their own listener, a server in the host's place, or none at all. A wrong code shuts
// the door for a while, so tests turn the host's clock before joining again.
class SeatTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.listener.Listen(0)); }

    JoinResult Join(const std::string& code, const GameIdentity& game = kGame) {
        return JoinLoopback(host.listener.Port(), code, guestClock, game);
    }

    TestHost host;
    // Apart from the host's clock, so each end's timers can be moved alone; as a fixture member it
    // outlives the links a test body holds.
    ManualScheduler guestClock;
};

TEST_F(SeatTest, RightCodeJoinsAndMessagesFlowBothWaysInOrder) {
    const std::string code = host.listener.Code();
    JoinResult guest = Join(code.substr(0, 3) + " " + code.substr(3)); // as the host shows it
    ASSERT_TRUE(guest.link) << guest.detail;
    ASSERT_EQ(host.seated.size(), 1u);
    Link& hostLink = *host.seated[0];
    EXPECT_EQ(hostLink.PeerAddress(), "127.0.0.1");
    EXPECT_EQ(guest.link->PeerAddress(), "127.0.0.1");
    LinkLog atHost;
    LinkLog atGuest;
    atHost.Watch(hostLink);
    atGuest.Watch(*guest.link);

    // The host sends the largest messages; a guest sends what a player does.
    std::vector<std::string> sent(300);
    for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = "move " + std::to_string(i);
    for (const std::string& message : sent) guest.link->Send(message);
    const std::vector<std::string> told{std::string(kMaxMessage, '\xA5'), "your turn",
                                        std::string(kMaxMessage, '\x5A')};
    for (const std::string& message : told) hostLink.Send(message);
    ASSERT_TRUE(WaitFor([&] {
        return atHost.messages.size() == sent.size() && atGuest.messages.size() == told.size();
    }));
    EXPECT_EQ(atHost.messages, sent);
    EXPECT_EQ(atGuest.messages, told);
    EXPECT_TRUE(atHost.closed.empty());
    EXPECT_TRUE(atGuest.closed.empty());
    // The wire carries the messages and then some: frames, records, the handshakes.
    EXPECT_GT(hostLink.BytesOnWire(), 2 * kMaxMessage + std::size_t{300} * 10);
}

TEST_F(SeatTest, WrongCodeIsToldToBothSides) {
    const JoinResult guest = Join(OtherCode(host.listener.Code()));
    // An empty `failure` equals no value, so a join that succeeded or timed out fails here too.
    EXPECT_EQ(guest.failure, JoinFailure::WrongCode) << guest.detail;
    EXPECT_EQ(host.wrongCodes, std::vector<std::string>{"127.0.0.1"});
    EXPECT_TRUE(host.seated.empty());
}

TEST_F(SeatTest, DoorStaysShutForTwoSecondsAfterAWrongCode) {
    const std::string code = host.listener.Code();
    ASSERT_EQ(Join(OtherCode(code)).failure, JoinFailure::WrongCode);
    host.clock.Advance(1999);
    const JoinResult early = Join(code);
    EXPECT_EQ(early.failure, JoinFailure::Paused) << early.detail;
    host.clock.Advance(1);
    EXPECT_TRUE(Join(code).link);
    EXPECT_EQ(host.wrongCodes.size(), 1u); // being told to wait is no wrong code
}

TEST_F(SeatTest, FiveWrongCodesMakeANewCodeAndTheOldOneFails) {
    const std::string old = host.listener.Code();
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(host.newCodes.empty());
        ASSERT_EQ(Join(OtherCode(old)).failure, JoinFailure::WrongCode) << "try " << i;
        host.clock.Advance(60000); // the longest pause
    }
    ASSERT_EQ(host.newCodes.size(), 1u);
    EXPECT_EQ(host.newCodes[0], host.listener.Code());
    EXPECT_NE(host.newCodes[0], old);
    EXPECT_EQ(Join(old).failure, JoinFailure::WrongCode);
    host.clock.Advance(60000);
    EXPECT_TRUE(Join(host.newCodes[0]).link);
}

// Past the five wrong codes that change the code, each further one from the place shuts the door
// to it twice as long, up to a minute.
TEST_F(SeatTest, PauseDoublesPastFiveWrongCodesFromThePlace) {
    const std::string code = host.listener.Code();
    const int pauses[] = {2000, 2000, 2000, 2000, 2000, 4000, 8000, 16000, 32000, 60000, 60000};
    for (const int pause : pauses) {
        ASSERT_EQ(Join(OtherCode(host.listener.Code())).failure, JoinFailure::WrongCode);
        host.clock.Advance(pause - 1);
        EXPECT_EQ(Join(host.listener.Code()).failure, JoinFailure::Paused) << pause;
        host.clock.Advance(1);
    }
    EXPECT_TRUE(Join(host.listener.Code()).link);
    EXPECT_NE(host.listener.Code(), code); // strangers' guesses renewed it
}

// A guest sent away knows the old code: it opens the door no more.
TEST_F(SeatTest, ARenewedCodeShutsOutTheOldOne) {
    const std::string old = host.listener.Code();
    ASSERT_TRUE(Join(old).link);
    host.listener.Vacate(true);
    host.listener.RenewCode();
    EXPECT_NE(host.listener.Code(), old);
    EXPECT_EQ(Join(old).failure, JoinFailure::WrongCode);
    host.clock.Advance(2000);
    EXPECT_TRUE(Join(host.listener.Code()).link);
    EXPECT_TRUE(host.newCodes.empty()); // the host made it: nobody needs telling
}

// A guest halfway through the handshake when the code changes cannot finish it with the old one.
TEST_F(SeatTest, ANewCodeEndsEveryHandshakeUnderWay) {
    RawGuest halfway(host.listener.Port());
    const std::optional<std::string> confirmation = halfway.Begin(host.listener.Code());
    ASSERT_TRUE(confirmation.has_value());
    host.listener.RenewCode();
    halfway.socket.write(QByteArray::fromStdString(Frame(confirmation.value_or(""))));
    EXPECT_TRUE(halfway.WaitGone());
    EXPECT_TRUE(host.seated.empty());
}

// One handshake at a time from one place: one that says nothing goes after 3 s, one that says
// hello and stalls after 10 s.
TEST_F(SeatTest, SecondGuestFromThePlaceIsBusyUntilTheFirstStallsOut) {
    RawGuest mute(host.listener.Port());
    ASSERT_TRUE(mute.WaitSecured()); // and says nothing
    EXPECT_EQ(Join(host.listener.Code()).failure, JoinFailure::Busy);
    host.clock.Advance(2999);
    EXPECT_EQ(mute.socket.state(), QAbstractSocket::ConnectedState);
    host.clock.Advance(1);
    EXPECT_TRUE(mute.WaitGone());

    RawGuest staller(host.listener.Port());
    ASSERT_TRUE(staller.Begin(host.listener.Code())); // and stops before its confirmation
    EXPECT_EQ(Join(host.listener.Code()).failure, JoinFailure::Busy);
    host.clock.Advance(9999);
    EXPECT_EQ(staller.socket.state(), QAbstractSocket::ConnectedState);
    host.clock.Advance(1);
    EXPECT_TRUE(staller.WaitGone());
    EXPECT_TRUE(Join(host.listener.Code()).link);
    EXPECT_TRUE(host.wrongCodes.empty());
}

TEST_F(SeatTest, OtherGameIsRefusedWithoutCountingAsAWrongCode) {
    const JoinResult other = Join(host.listener.Code(), GameIdentity{"quarn tac toe 2.9"});
    EXPECT_EQ(other.failure, JoinFailure::OtherGame) << other.detail;
    EXPECT_TRUE(host.wrongCodes.empty());
    EXPECT_TRUE(Join(host.listener.Code()).link); // no pause either
}

TEST_F(SeatTest, PlainTcpClientIsDroppedAndHarmsNoOne) {
    // The length 3 is given because the text holds a zero byte; without it the string would end
    // after H. This is a framed message sent outside TLS.
    const std::string cleartextHello = Frame(std::string("H\x00\x01", 3) + kGame.fingerprint);
    for (const std::string& said : {std::string("GET / HTTP/1.0\r\n\r\n"), cleartextHello}) {
        QTcpSocket plain;
        plain.connectToHost("127.0.0.1", host.listener.Port());
        ASSERT_TRUE(WaitFor([&] { return plain.state() == QAbstractSocket::ConnectedState; }));
        plain.write(said.data(), static_cast<qint64>(said.size()));
        EXPECT_TRUE(WaitFor([&] {
            plain.readAll();
            return plain.state() == QAbstractSocket::UnconnectedState;
        })) << said;
    }
    EXPECT_TRUE(Join(host.listener.Code()).link);
    EXPECT_TRUE(host.wrongCodes.empty());
}

// The two ends share no TLS version, so the connection fails before a code is ever tried, and the
// next guest can join without a pause.
TEST_F(SeatTest, GuestOfferingOnlyTls12IsDropped) {
    RawGuest old(host.listener.Port(), QSsl::TlsV1_2);
    EXPECT_TRUE(old.WaitGone());
    EXPECT_FALSE(old.socket.isEncrypted());
    EXPECT_TRUE(Join(host.listener.Code()).link);
}

// The code is right and every byte is passed on, yet the join fails: the guest's proof rests on
// the impostor's certificate and the host's on its own. At the host this counts as a wrong code.
TEST_F(SeatTest, ManInTheMiddleWithItsOwnCertificateLearnsNothing) {
    Impostor impostor(host.listener.Port());
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost, 0));
    const JoinResult guest = JoinLoopback(impostor.serverPort(), host.listener.Code(), guestClock);
    EXPECT_EQ(guest.failure, JoinFailure::WrongCode) << guest.detail;
    EXPECT_TRUE(host.seated.empty());
    EXPECT_EQ(host.wrongCodes.size(), 1u);
}

// A seated guest that sends what no guest sends loses its link, and the door stays open.
TEST_F(SeatTest, SeatedGuestThatSendsTooMuchLosesOnlyItsLink) {
    const struct {
        const char* what;
        QByteArray bytes;
        const char* why;
    } kCases[] = {
        {"an oversized frame", QByteArray("\x00\x01\x00\x01", 4) + QByteArray(1000, 'x'),
         "65537 bytes"},
        {"a flood of heartbeats", QByteArray(qsizetype{64} * 1024, '\0'),
         "more than a player does"},
        {"a flood of messages", QByteArray::fromStdString(Frame(std::string(60000, 'm'))),
         "more than a player does"},
    };
    for (const auto& c : kCases) {
        RawGuest rogue(host.listener.Port());
        ASSERT_TRUE(rogue.Join(host.listener.Code())) << c.what;
        ASSERT_TRUE(WaitFor([&] { return !host.seated.empty(); }));
        LinkLog atRogue;
        atRogue.Watch(*host.seated.back());
        rogue.socket.write(c.bytes);
        ASSERT_TRUE(WaitFor([&] { return !atRogue.closed.empty(); })) << c.what;
        EXPECT_NE(atRogue.closed[0].find(c.why), std::string::npos) << atRogue.closed[0];
        EXPECT_TRUE(atRogue.messages.empty()) << c.what;
        EXPECT_TRUE(rogue.WaitGone()) << c.what;
        host.seated.clear();
        host.listener.Vacate(true);
    }
    EXPECT_TRUE(Join(host.listener.Code()).link);
}

// A player's clicks and keys, a long game's worth at a brisk pace, stay well within the budget.
TEST_F(SeatTest, SeatedGuestPlayingBrisklyKeepsItsLink) {
    JoinResult guest = Join(host.listener.Code());
    ASSERT_TRUE(guest.link);
    LinkLog atHost;
    atHost.Watch(*host.seated[0]);
    const std::string click(24, 'c'); // larger than any one input the game sends
    for (int tenth = 0; tenth < 600; ++tenth) {
        for (int i = 0; i < 4; ++i) guest.link->Send(click); // 40 a second, every second
        host.clock.Advance(100);
        guestClock.Advance(100);
        ASSERT_TRUE(WaitFor(
            [&] { return atHost.messages.size() == static_cast<std::size_t>(4 * (tenth + 1)); }));
    }
    EXPECT_TRUE(atHost.closed.empty());
}

TEST_F(SeatTest, SilentGuestIsGoneAfterFifteenSeconds) {
    JoinResult guest = Join(host.listener.Code());
    ASSERT_TRUE(guest.link);
    LinkLog atHost;
    LinkLog atGuest;
    atHost.Watch(*host.seated[0]);
    atGuest.Watch(*guest.link);
    // Only the host's clock moves: it sends heartbeats, the guest's clock sends none.
    host.clock.Advance(14999);
    EXPECT_TRUE(atHost.closed.empty());
    host.clock.Advance(1);
    EXPECT_EQ(atHost.closed, std::vector<std::string>{"the other seat is gone"});
    ASSERT_TRUE(WaitFor([&] { return !atGuest.closed.empty(); }));
    EXPECT_EQ(atGuest.closed, std::vector<std::string>{"the other seat left"});
    EXPECT_TRUE(atGuest.messages.empty()); // the heartbeats it got were never messages
}

TEST_F(SeatTest, GuestThatClosesIsSeenLeavingByTheHost) {
    JoinResult guest = Join(host.listener.Code());
    ASSERT_TRUE(guest.link);
    LinkLog atHost;
    LinkLog atGuest;
    atHost.Watch(*host.seated[0]);
    atGuest.Watch(*guest.link);
    guest.link->Send("bye");
    // Closing right after sending must not lose the message: the host gets "bye" and then the
    // hang-up.
    guest.link->Close();
    ASSERT_TRUE(WaitFor([&] { return !atHost.closed.empty(); }));
    EXPECT_EQ(atHost.messages, std::vector<std::string>{"bye"});
    EXPECT_EQ(atHost.closed, std::vector<std::string>{"the other seat left"});
    // The end that closes is not told of its own doing.
    EXPECT_TRUE(atGuest.closed.empty());
}

// One guest in the seat: another with the code is refused, and the host hears of it, while the
// seated one plays on.
TEST_F(SeatTest, SecondGuestWithTheCodeIsRefusedWhileTheFirstPlays) {
    JoinResult first = Join(host.listener.Code());
    ASSERT_TRUE(first.link);
    const JoinResult second = Join(host.listener.Code());
    EXPECT_EQ(second.failure, JoinFailure::Taken) << second.detail;
    EXPECT_EQ(host.turnedAway, std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(host.seated.size(), 1u);
    EXPECT_TRUE(host.wrongCodes.empty());
    LinkLog atHost;
    atHost.Watch(*host.seated[0]);
    first.link->Send("still playing");
    ASSERT_TRUE(WaitFor([&] { return !atHost.messages.empty(); }));
    EXPECT_TRUE(atHost.closed.empty());
    // Once the seat is free, the code seats a guest again.
    host.listener.Vacate(true);
    EXPECT_TRUE(Join(host.listener.Code()).link);
}

// A guest whose link dropped comes back by what its first join proved: no code, even once
// strangers' wrong guesses have renewed it; and the host need not have seen the drop.
TEST_F(SeatTest, SeatedGuestComesBackByItsSeatKeyNotTheCode) {
    SeatConnector guest(kGame, &guestClock);
    const Address here{"127.0.0.1", host.listener.Port()};
    JoinResult first = Await(guest, [&] { guest.Join(here, host.listener.Code()); });
    ASSERT_TRUE(first.link);
    first.link.reset();
    host.listener.Vacate(false); // the host saw the link drop
    for (int i = 0; i < 5; ++i) {
        RawGuest stranger(host.listener.Port(), QSsl::TlsV1_3OrLater, kElsewhere);
        EXPECT_FALSE(stranger.Join(OtherCode(host.listener.Code())));
        host.clock.Advance(60000);
    }
    ASSERT_EQ(host.newCodes.size(), 1u);
    JoinResult back = Await(guest, [&] { guest.Rejoin(here); });
    ASSERT_TRUE(back.link) << back.detail;
    ASSERT_EQ(host.seated.size(), 2u); // reported again: the caller drops the dead end
    LinkLog atHost;
    atHost.Watch(*host.seated[1]);
    back.link->Send("back");
    ASSERT_TRUE(WaitFor([&] { return !atHost.messages.empty(); }));
    // And again, before the host has seen this link drop: the seat is this guest's.
    back.link.reset();
    EXPECT_TRUE(Await(guest, [&] { guest.Rejoin(here); }).link);
    EXPECT_EQ(host.seated.size(), 3u);
}

// The seat is kept for a guest that dropped until another sits down by the code, or until the
// host forgets it (the guest left, or was sent away).
TEST_F(SeatTest, ReturnIsRefusedOnceTheSeatIsNotKept) {
    for (const bool forget : {false, true}) {
        SeatConnector guest(kGame, &guestClock);
        const Address here{"127.0.0.1", host.listener.Port()};
        ASSERT_TRUE(Await(guest, [&] { guest.Join(here, host.listener.Code()); }).link);
        host.listener.Vacate(forget);
        if (!forget) {
            ASSERT_TRUE(Join(host.listener.Code()).link); // another guest sits down
        }
        const JoinResult back = Await(guest, [&] { guest.Rejoin(here); });
        EXPECT_EQ(back.failure, JoinFailure::SeatGone) << back.detail;
        // The connector keeps no pass after that.
        EXPECT_EQ(Await(guest, [&] { guest.Rejoin(here); }).failure, JoinFailure::SeatGone);
        host.listener.Vacate(true);
    }
    EXPECT_TRUE(host.wrongCodes.empty());
}

// A return goes to the certificate of the first join and nowhere else: whoever answers at the
// address instead hears no code and no proof.
TEST_F(SeatTest, ReturnToAnotherComputerStopsBeforeSayingAnything) {
    SeatConnector guest(kGame, &guestClock);
    ASSERT_TRUE(Await(guest, [&] {
                    guest.Join({"127.0.0.1", host.listener.Port()}, host.listener.Code());
                }).link);
    TestHost other;
    ASSERT_TRUE(other.listener.Listen(0));
    const JoinResult back =
        Await(guest, [&] { guest.Rejoin({"127.0.0.1", other.listener.Port()}); });
    EXPECT_EQ(back.failure, JoinFailure::NotTheHost) << back.detail;
    EXPECT_TRUE(other.seated.empty());
    EXPECT_TRUE(other.wrongCodes.empty());
    // Nor does a man in the middle get further.
    Impostor impostor(host.listener.Port());
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost, 0));
    EXPECT_EQ(Await(guest, [&] { guest.Rejoin({"127.0.0.1", impostor.serverPort()}); }).failure,
              JoinFailure::NotTheHost);
}

// Whoever answers at an address has one guess at the code per run of the key exchange: the
// guest gives one code to five runs at most.
TEST_F(SeatTest, GuestGivesACodeToFiveRunsAtMost) {
    SeatConnector guest(kGame, &guestClock);
    const Address here{"127.0.0.1", host.listener.Port()};
    const std::string wrong = OtherCode(host.listener.Code());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Await(guest, [&] { guest.Join(here, wrong); }).failure, JoinFailure::WrongCode);
        host.clock.Advance(60000);
    }
    const JoinResult sixth = Await(guest, [&] { guest.Join(here, wrong); });
    EXPECT_EQ(sixth.failure, JoinFailure::CodeSpent) << sixth.detail;
    EXPECT_EQ(host.wrongCodes.size(), 5u);
    // Another code is another matter.
    EXPECT_TRUE(Await(guest, [&] { guest.Join(here, host.listener.Code()); }).link);
}

TEST_F(SeatTest, CallbacksMayDestroyTheirOwners) {
    auto listener = std::make_unique<SeatListener>(kGame, &host.clock);
    ASSERT_TRUE(listener->Listen(0));
    std::unique_ptr<Link> atHost;
    listener->OnSeated = [&](std::unique_ptr<Link> link) {
        atHost = std::move(link);
        // This may destroy the very handler that is running, captures included, so the link is
        // moved out first and nothing follows.
        listener.reset();
    };
    auto guest = std::make_unique<SeatConnector>(kGame, &guestClock);
    std::unique_ptr<Link> atGuest;
    guest->OnJoined = [&](std::unique_ptr<Link> link) {
        atGuest = std::move(link);
        guest.reset();
    };
    guest->Join({"127.0.0.1", listener->Port()}, listener->Code());
    ASSERT_TRUE(WaitFor([&] { return atHost && atGuest; }));
    EXPECT_FALSE(listener);
    EXPECT_FALSE(guest);
    // The links outlive the listener and the connector that made them.
    LinkLog log;
    log.Watch(*atHost);
    atGuest->Send("hello");
    EXPECT_TRUE(WaitFor([&] { return !log.messages.empty(); }));
}

TEST_F(SeatTest, EveryAddressShownIsOneAGuestCanType) {
    for (const std::string& shown : host.listener.Addresses()) {
        const std::optional<Address> address = ParseAddress(shown);
        // A text that does not parse gives 0, which a listening port never is, so it fails as
        // well.
        EXPECT_EQ(address ? address->port : 0, host.listener.Port()) << shown;
    }
}

TEST(SeatListenerTest, RefusesATakenPortAndAFingerprintTooLongToSend) {
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::Any, 0));
    SeatListener listener(kGame);
    EXPECT_FALSE(listener.Listen(squatter.serverPort()));
    EXPECT_EQ(listener.Port(), 0);
    // One byte over the limit is refused and the limit itself, below, accepted.
    SeatListener verbose(GameIdentity{std::string(kMaxFingerprint + 1, 'f')});
    EXPECT_FALSE(verbose.Listen(0));
    EXPECT_TRUE(SeatListener(GameIdentity{std::string(kMaxFingerprint, 'f')}).Listen(0));
}

TEST(SeatConnectorTest, NoHostThereIsUnreachable) {
    std::uint16_t closedPort = 0;
    {
        // Closed at the end of this block, the server leaves a port number where nothing listens.
        QTcpServer briefly;
        ASSERT_TRUE(briefly.listen(QHostAddress::LocalHost, 0));
        closedPort = briefly.serverPort();
    }
    ManualScheduler clock;
    const JoinResult result = JoinLoopback(closedPort, "123456", clock);
    EXPECT_EQ(result.failure, JoinFailure::Unreachable) << result.detail;
}

TEST(SeatConnectorTest, ServerThatSpeaksNoTlsIsNoGame) {
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&other, &QTcpServer::newConnection, &other, [&other] {
        QTcpSocket* socket = other.nextPendingConnection();
        socket->write("SSH-2.0-something\r\n");
        // The text is no TLS record. Closing waits until it is written, so the guest gets an
        // answer, only not one it can use; hence Broken and not Unreachable.
        socket->disconnectFromHost();
    });
    ManualScheduler clock;
    const JoinResult result = JoinLoopback(other.serverPort(), "123456", clock);
    EXPECT_EQ(result.failure, JoinFailure::Broken) << result.detail;
}

TEST(SeatConnectorTest, HostOfferingOnlyTls12IsNoGame) {
    MuteTlsServer old(QSsl::TlsV1_2);
    ASSERT_TRUE(old.listen(QHostAddress::LocalHost, 0));
    ManualScheduler clock;
    const JoinResult result = JoinLoopback(old.serverPort(), "123456", clock);
    EXPECT_EQ(result.failure, JoinFailure::Broken) << result.detail;
}

TEST(SeatConnectorTest, ServerThatNeverAnswersIsGivenUpAfterTenSeconds) {
    QTcpServer mute; // accepts, and says nothing
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost, 0));
    ManualScheduler clock;
    // JoinLoopback would wait for the outcome before the clock could be turned, so the connector
    // is driven directly.
    SeatConnector guest(kGame, &clock);
    std::optional<JoinFailure> failure;
    guest.OnFailed = [&](JoinFailure why, const std::string&) { failure = why; };
    guest.Join({"127.0.0.1", mute.serverPort()}, "123456");
    // The connection must stand first, so that what runs out is the wait for TLS and not the one
    // for a port.
    ASSERT_TRUE(WaitFor([&] { return mute.hasPendingConnections(); }));
    clock.Advance(9999);
    EXPECT_FALSE(failure);
    clock.Advance(1);
    EXPECT_EQ(failure, JoinFailure::Unreachable);
}

TEST(SeatConnectorTest, CodeThatIsNoCodeFailsFromTheEventLoop) {
    ManualScheduler clock;
    SeatConnector guest(kGame, &clock);
    std::optional<JoinFailure> failure;
    guest.OnFailed = [&](JoinFailure why, const std::string&) { failure = why; };
    // Five digits are not a code. Nobody has to listen at the port, and the failure must come
    // later from the event loop, never from inside Join, so a caller is not called back before
    // Join returns.
    guest.Join({"127.0.0.1", kDefaultPort}, "12345");
    EXPECT_FALSE(failure);
    EXPECT_TRUE(WaitFor([&] { return failure.has_value(); }));
    EXPECT_EQ(failure, JoinFailure::WrongCode);
}

} // namespace
} // namespace qtt::net::test
